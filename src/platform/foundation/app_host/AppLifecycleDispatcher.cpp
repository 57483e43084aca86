/*
 * Keeps lifecycle handlers sorted and calls them in that order or in reverse. All dispatches go
 * through `Walk`, which marks the dispatcher as busy while it visits the handlers. Adds and
 * removals that arrive in that time are queued, and `Walk` applies them once the visits are done.
 */
#include "platform/foundation/app_host/AppLifecycleDispatcher.h"

#include <algorithm>

#include "platform/foundation/AggregateError.h"

namespace yard {
namespace {

using Descriptor = IAppLifecycleDispatcher::Descriptor;

// Layer 100 comes before layer 0 whatever their orders; within one layer, order -1 comes before
// order 5.
bool ComesFirst(const Descriptor& a, const Descriptor& b) {
    return a->Layer() != b->Layer() ? a->Layer() > b->Layer() : a->Order() < b->Order();
}

} // namespace

void AppLifecycleDispatcher::Add(Descriptor descriptor) {
    const IAppLifecycleHandler& handler = Required(Required(descriptor).Handler());
    if (_isInProgress) {
        _queuedAdds.push_back(std::move(descriptor));
    } else if (!Contains(handler)) {
        // The upper bound places a newcomer behind those of equal layer and order, so ties keep
        // the order in which they were added.
        _descriptors.insert(std::ranges::upper_bound(_descriptors, descriptor, ComesFirst), descriptor);
    }
}

void AppLifecycleDispatcher::Remove(const Descriptor& descriptor) {
    if (_isInProgress) {
        _queuedRemovals.push_back(descriptor);
    } else {
        std::erase(_descriptors, descriptor);
    }
}

bool AppLifecycleDispatcher::Contains(const Descriptor& descriptor) const {
    return std::ranges::count(_descriptors, descriptor) > 0;
}

Descriptor AppLifecycleDispatcher::TryGetDescriptor(const IAppLifecycleHandler& handler) const {
    const auto describes = [&handler](const Descriptor& each) { return each->Handler().get() == &handler; };
    const auto found = std::ranges::find_if(_descriptors, describes);
    return found == _descriptors.end() ? nullptr : *found;
}

void AppLifecycleDispatcher::DispatchForward(Notification notification) {
    Walk(Direction::Forward, [notification](IAppLifecycleHandler& handler) { (handler.*notification)(); });
}

void AppLifecycleDispatcher::DispatchBackward(Notification notification) {
    Walk(Direction::Backward, [notification](IAppLifecycleHandler& handler) { (handler.*notification)(); });
}

void AppLifecycleDispatcher::DispatchBackwardSafely(Notification notification,
                                                    std::vector<std::exception_ptr>& errors) {
    // Errors are caught around each handler, so one that throws does not keep the rest from being
    // notified.
    Walk(Direction::Backward,
         [&](IAppLifecycleHandler& handler) { CollectError(errors, [&] { (handler.*notification)(); }); });
}

void AppLifecycleDispatcher::Walk(Direction direction, FunctionRef<void(IAppLifecycleHandler&)> visit) {
    std::vector<Descriptor> route = _descriptors;
    // Only the copy is reversed; the sorted list must stay as it is for later inserts. Ties are
    // reversed too.
    if (direction == Direction::Backward) std::ranges::reverse(route);
    _isInProgress = true;
    for (const Descriptor& descriptor : route) visit(*descriptor->Handler());
    // Cleared before the queues are replayed, or `Remove` and `Add` would just queue the changes
    // again.
    _isInProgress = false;

    // Removals go first, so a handler that was removed and added again under a new descriptor is
    // not turned down as a duplicate.
    for (const Descriptor& descriptor : std::exchange(_queuedRemovals, {})) Remove(descriptor);
    for (const Descriptor& descriptor : std::exchange(_queuedAdds, {})) Add(descriptor);
}

Descriptor AppLifecycleDispatcherExtensions::Add(IAppLifecycleDispatcher& dispatcher,
                                                 std::shared_ptr<IAppLifecycleHandler> handler, AppHostLayer layer,
                                                 int order) {
    const auto descriptor = std::make_shared<AppLifecycleHandlerDescriptor>(std::move(handler), layer, order);
    dispatcher.Add(descriptor);
    // Also returned when the handler was already registered; `AppLifecycleDispatcher` does not
    // keep the new descriptor then, and removing by it erases nothing.
    return descriptor;
}

} // namespace yard

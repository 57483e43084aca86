/*
 * Keeps one shared set of subscriptions and delivers events to it. A scope adds to the same set
 * and also notes its own tokens, so that disposing it can take them out again. One recursive mutex
 * guards the set and the tokens, which lets a scope call into the set with the lock already held.
 */
#include "framework/ioc/EventAggregator.h"

#include <algorithm>

namespace yard {
namespace {

using Descriptor = ISubscribersCollection::Descriptor;

/// Returns the set's own copy.
Descriptor Insert(std::vector<Descriptor>& set, const Descriptor& descriptor) {
    // Compared by `Equals`, since each subscribe call wraps its subscriber in a new descriptor and
    // pointers would never match.
    const auto equal = std::ranges::find_if(set, [&](const Descriptor& held) { return held->Equals(*descriptor); });
    return equal != set.end() ? *equal : set.emplace_back(descriptor);
}

bool Erase(std::vector<Descriptor>& set, const Descriptor& descriptor) {
    return std::erase_if(set, [&](const Descriptor& held) { return held->Equals(*descriptor); }) > 0;
}

} // namespace

class EventAggregator::Scope final : public IEventAggregatorScope {
public:
    explicit Scope(std::shared_ptr<Subscribers> subscribers) : _subscribers(std::move(subscribers)) {}

    int SubscribersCount() const override {
        const std::lock_guard lock(_subscribers->mutex);
        return static_cast<int>(_tokens.size());
    }

    void Dispose() override {
        const std::lock_guard lock(_subscribers->mutex);
        // The list is emptied first, so a second call finds nothing to do. Equal subscriptions are
        // a single entry in the shared set, so this ends one for whoever else added it.
        for (const Descriptor& token : std::exchange(_tokens, {})) _subscribers->Remove(token);
    }

private:
    Descriptor Add(const Descriptor& descriptor) override {
        const std::lock_guard lock(_subscribers->mutex);
        // Keeps the descriptor that the shared set returns, so scopes with an equal subscription
        // hold the same token.
        return descriptor ? Insert(_tokens, _subscribers->Add(descriptor)) : nullptr;
    }

    bool Remove(const Descriptor& descriptor) override {
        const std::lock_guard lock(_subscribers->mutex);
        // Null is tested because `Erase` reads through it. The shared set is asked even if this
        // scope never held the token, and its answer is the result.
        if (descriptor) Erase(_tokens, descriptor);
        return _subscribers->Remove(descriptor);
    }

    // Keeps the mutex and the set alive when the aggregator goes first.
    const std::shared_ptr<Subscribers> _subscribers;
    std::vector<Descriptor> _tokens;
};

int EventAggregator::SubscribersCount() const {
    const std::lock_guard lock(_subscribers->mutex);
    return static_cast<int>(_subscribers->all.size());
}

std::shared_ptr<IEventAggregatorScope> EventAggregator::CreateScope() {
    return std::make_shared<Scope>(_subscribers);
}

Descriptor EventAggregator::Subscribers::Add(const Descriptor& descriptor) {
    const std::lock_guard lock(mutex);
    return descriptor ? Insert(all, descriptor) : nullptr;
}

bool EventAggregator::Subscribers::Remove(const Descriptor& descriptor) {
    const std::lock_guard lock(mutex);
    return descriptor && Erase(all, descriptor);
}

Task<> EventAggregator::Publish(const PublishedEvent& event) {
    std::vector<Task<>> unsettled;
    {
        const std::lock_guard lock(_subscribers->mutex);
        // Loops over a copy, as a handler may subscribe or unsubscribe on this thread while it
        // runs. One removed during the round still gets this event; one added waits for the next.
        for (const Descriptor& subscriber : std::vector(_subscribers->all)) {
            if (!subscriber->HandlesEvent(event)) continue;
            Task<> task = subscriber->PublishEventAsync(event);
            // If two of three handlers finish at once, only the third task is waited for.
            if (task.Status() != TaskStatus::Succeeded) unsettled.push_back(std::move(task));
        }
    }
    // Coroutines belong to the main thread, so none is started unless there is something to wait for.
    return unsettled.empty() ? Task<>() : WhenAll(std::move(unsettled));
}

} // namespace yard

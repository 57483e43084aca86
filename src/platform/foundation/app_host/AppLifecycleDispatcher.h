#pragma once

#include <vector>

#include "engine/core/FunctionRef.h"
#include "platform/foundation/app_host/AppHostContracts.h"

namespace yard {

class AppLifecycleHandlerDescriptor final : public IAppLifecycleHandlerDescriptor {
public:
    AppLifecycleHandlerDescriptor(std::shared_ptr<IAppLifecycleHandler> handler, AppHostLayer layer, int order)
        : _handler(std::move(handler)), _layer(layer), _order(order) {}

    const std::shared_ptr<IAppLifecycleHandler>& Handler() const override { return _handler; }
    AppHostLayer Layer() const override { return _layer; }
    int Order() const override { return _order; }

private:
    std::shared_ptr<IAppLifecycleHandler> _handler;
    AppHostLayer _layer;
    int _order;
};

class AppLifecycleDispatcher final : public IAppLifecycleDispatcher {
public:
    using Notification = void (IAppLifecycleHandler::*)();
    using IAppLifecycleDispatcher::Contains;
    using IAppLifecycleDispatcher::Remove;

    int Count() const override { return static_cast<int>(_descriptors.size()); }
    void Add(Descriptor descriptor) override;
    void Remove(const Descriptor& descriptor) override;
    bool Contains(const Descriptor& descriptor) const override;
    Descriptor TryGetDescriptor(const IAppLifecycleHandler& handler) const override;

    /// A handler that throws ends these two, and changes then stay queued until a later dispatch completes.
    void DispatchForward(Notification notification);
    void DispatchBackward(Notification notification);
    /// Reaches every handler, appending their errors to `errors`.
    void DispatchBackwardSafely(Notification notification, std::vector<std::exception_ptr>& errors);

private:
    enum class Direction { Forward, Backward };

    void Walk(Direction direction, FunctionRef<void(IAppLifecycleHandler&)> visit);

    /// Always in forward order.
    std::vector<Descriptor> _descriptors;
    std::vector<Descriptor> _queuedAdds;
    std::vector<Descriptor> _queuedRemovals;
    bool _isInProgress = false;
};

namespace AppLifecycleDispatcherExtensions {

IAppLifecycleDispatcher::Descriptor Add(IAppLifecycleDispatcher& dispatcher,
                                        std::shared_ptr<IAppLifecycleHandler> handler,
                                        AppHostLayer layer = AppHostLayer::Application, int order = 0);

} // namespace AppLifecycleDispatcherExtensions
} // namespace yard

#pragma once

#include <memory>
#include <typeindex>

#include "engine/async/Task.h"

namespace yard {

class IAppHost;
class IAppHostBuilder;
class IEventAggregator;
class IServiceContainer;
class IStorageService;

/// Higher layers start, launch and resume first; they pause and quit last.
enum class AppHostLayer {
    Application = 0,
    PreApplication = 10,
    PostInternal = 90,
    Internal = 100,
    Default = Application
};

class IAppLifecycleHandler {
public:
    virtual ~IAppLifecycleHandler() = default;

    /// Always followed by a resume.
    virtual void OnAppLaunch() = 0;
    virtual void OnAppResume() = 0;
    virtual void OnAppPause() = 0;
    /// Always preceded by a pause.
    virtual void OnAppQuit() = 0;
};

class IAppLifecycleHandlerDescriptor {
public:
    virtual ~IAppLifecycleHandlerDescriptor() = default;

    virtual const std::shared_ptr<IAppLifecycleHandler>& Handler() const = 0;
    virtual AppHostLayer Layer() const = 0;
    /// Within a layer, lower comes first.
    virtual int Order() const = 0;
};

/// The lifecycle handlers of a host, each at most once. Changes made during a dispatch wait for its end, and the
/// queries do not see them before that.
class IAppLifecycleDispatcher {
public:
    using Descriptor = std::shared_ptr<IAppLifecycleHandlerDescriptor>;

    virtual ~IAppLifecycleDispatcher() = default;

    virtual int Count() const = 0;
    virtual void Add(Descriptor descriptor) = 0;
    virtual void Remove(const Descriptor& descriptor) = 0;
    virtual bool Contains(const Descriptor& descriptor) const = 0;
    /// Null when the handler is not there.
    virtual Descriptor TryGetDescriptor(const IAppLifecycleHandler& handler) const = 0;

    void Remove(const IAppLifecycleHandler& handler) { Remove(TryGetDescriptor(handler)); }
    bool Contains(const IAppLifecycleHandler& handler) const { return TryGetDescriptor(handler) != nullptr; }
};

/// Adds a service to a host. Within a layer, all plug-ins are configured before any of them runs.
class IAppHostPlugin {
public:
    virtual ~IAppHostPlugin() = default;

    virtual AppHostLayer Layer() const = 0;
    virtual void Setup(IAppHostBuilder& builder) = 0;
    virtual Task<> ConfigureAsync(IAppHost& host) = 0;
    virtual Task<> RunAsync(IAppHost& host) = 0;
};

/// A small app shell: it starts its plug-ins and then tells its handlers of launch, resume, pause and quit.
class IAppHost {
public:
    virtual ~IAppHost() = default;

    virtual IServiceContainer& ServiceContainer() const = 0;
    virtual IEventAggregator& EventAggregator() const = 0;
    virtual IAppLifecycleDispatcher& AppLifecycleDispatcher() const = 0;
    /// Throws `InvalidOperationError` until the storage plug-in has been configured.
    virtual IStorageService& StorageService() = 0;
    /// The first error of a plug-in fails the task, and the host does not launch.
    virtual Task<> RunAsync() = 0;
};

class IAppHostBuilder {
public:
    virtual ~IAppHostBuilder() = default;

    virtual IServiceContainer& ServiceContainer() = 0;
    /// Throws `InvalidOperationError` once something is registered in the present container.
    virtual IAppHostBuilder& SetServiceContainer(std::shared_ptr<IServiceContainer> container) = 0;
    /// These two ignore null.
    virtual IAppHostBuilder& AddAppLifecycleHandler(std::shared_ptr<IAppLifecycleHandler> handler) = 0;
    virtual IAppHostBuilder& AddPlugin(std::shared_ptr<IAppHostPlugin> plugin) = 0;
    /// The plug-in of exactly that class, or null.
    virtual std::shared_ptr<IAppHostPlugin> GetPlugin(std::type_index pluginType) const = 0;
    virtual std::shared_ptr<IAppHost> Build() = 0;

    template <typename Plugin>
    std::shared_ptr<Plugin> GetPlugin() const {
        return std::dynamic_pointer_cast<Plugin>(GetPlugin(typeid(Plugin)));
    }
};

} // namespace yard

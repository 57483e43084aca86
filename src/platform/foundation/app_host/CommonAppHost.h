#pragma once

#include "engine/scene/Component.h"
#include "host/runtime/HostValue.h"
#include "platform/LockedEvent.h"
#include "platform/foundation/app_host/AppHostPluginsHub.h"
#include "platform/foundation/app_host/AppLifecycleDispatcher.h"

namespace yard {

class CommonAppHost;

/// Keeps a running host alive and passes the app's lifecycle on to it.
class CommonAppHostBehaviour final : public Component {
public:
    std::shared_ptr<CommonAppHost> host;

private:
    void OnVisibility(bool visible) override;
    void OnDestroy() override;
};

/// What a builder hands to the host it builds.
struct AppHostParts {
    std::shared_ptr<IServiceContainer> serviceContainer;
    std::shared_ptr<IEventAggregator> eventAggregator;
    std::shared_ptr<AppLifecycleDispatcher> dispatcher = std::make_shared<AppLifecycleDispatcher>();
    std::shared_ptr<AppHostPluginsHub> plugins = std::make_shared<AppHostPluginsHub>();
};

/// Must be owned by a `std::shared_ptr`. It registers itself in its container as the `IAppHost`.
class CommonAppHost : public IAppHost, public Object, public std::enable_shared_from_this<CommonAppHost> {
public:
    explicit CommonAppHost(AppHostParts parts);
    CommonAppHost(const CommonAppHost&) = delete;

    /// Launch and resume are raised after the handlers have heard of them, pause and quit before.
    LockedEvent<> AppLaunch;
    LockedEvent<> AppResume;
    LockedEvent<> AppPause;
    LockedEvent<> AppQuit;

    IServiceContainer& ServiceContainer() const override { return *_parts.serviceContainer; }
    IEventAggregator& EventAggregator() const override { return *_parts.eventAggregator; }
    IAppLifecycleDispatcher& AppLifecycleDispatcher() const override { return *_parts.dispatcher; }
    IStorageService& StorageService() override;
    Task<> RunAsync() override;

    /// These do nothing before the launch.
    void ProcessResume();
    void ProcessPause();
    /// Pauses, tells everyone and detaches; only then throws an `AggregateError` for the handlers that failed.
    void ProcessQuit();

protected:
    /// The platform's own part of the start, before the plug-ins.
    virtual Task<> RunAsyncImpl() = 0;
    virtual void OnAppLaunch() { AppLaunch.RaiseUnguarded(); }
    virtual void OnAppResume() { AppResume.RaiseUnguarded(); }
    virtual void OnAppPause() { AppPause.RaiseUnguarded(); }
    virtual void OnAppQuit() { AppQuit.RaiseUnguarded(); }

private:
    void CreateSceneObject();
    void ProcessLaunch();

    AppHostParts _parts;
    Ref<CommonAppHostBehaviour> _behaviour;
    std::shared_ptr<IStorageService> _storageService;
    bool _isLaunched = false;
    bool _isPaused = true;
};

/// Also starts the foundation's library on the phone's side.
class CommonAppHostAndroid final : public CommonAppHost {
public:
    using CommonAppHost::CommonAppHost;

private:
    Task<> RunAsyncImpl() override;

    HostObjectPtr _libraryHost;
};

class CommonAppHostDummy final : public CommonAppHost {
public:
    using CommonAppHost::CommonAppHost;

private:
    Task<> RunAsyncImpl() override { return {}; }
};

} // namespace yard

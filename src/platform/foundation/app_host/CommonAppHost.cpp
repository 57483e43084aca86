#include "platform/foundation/app_host/CommonAppHost.h"

#include "engine/scene/Scenes.h"
#include "framework/ioc/ServiceFluentDescriptor.h"
#include "framework/ioc/ServiceProviderExtension.h"
#include "host/runtime/HostRuntime.h"
#include "platform/foundation/AggregateError.h"
#include "platform/foundation/app_host/AppHost.h"
#include "platform/foundation/storage/StorageService.h"

namespace yard {

void CommonAppHostBehaviour::OnVisibility(bool visible) {
    if (host) visible ? host->ProcessResume() : host->ProcessPause();
}

void CommonAppHostBehaviour::OnDestroy() {
    if (host) host->ProcessQuit();
}

CommonAppHost::CommonAppHost(AppHostParts parts) : _parts(std::move(parts)) {
    ServiceFluentDescriptorExtensions::CreateService<CommonAppHost>(*_parts.serviceContainer, Unowned(this))
        .BindTo<IAppHost>(ServiceBindingOptions::Exclusive)
        .AsSingleton();
}

IStorageService& CommonAppHost::StorageService() {
    if (!_storageService) {
        _storageService = ServiceProviderExtension::GetRequiredService<IStorageService>(ServiceContainer());
    }
    return *_storageService;
}

Task<> CommonAppHost::RunAsync() {
    AppHost::AttachAppHost(shared_from_this());
    CreateSceneObject();
    co_await RunAsyncImpl();
    const std::vector<AppHostPluginsHub::Chunk> chunks = _parts.plugins->Chunks();
    for (const AppHostPluginsHub::Chunk& chunk : chunks) {
        for (const AppHostPluginPtr& plugin : chunk.Plugins()) co_await plugin->ConfigureAsync(*this);
        for (const AppHostPluginPtr& plugin : chunk.Plugins()) co_await plugin->RunAsync(*this);
    }
    ProcessLaunch();
}

void CommonAppHost::CreateSceneObject() {
    SceneObject& object = SceneObject::Create("OrreryAppHost");
    _behaviour = object.AddComponent<CommonAppHostBehaviour>();
    _behaviour->host = shared_from_this();
    Scenes::KeepAcrossLoads(object);
}

void CommonAppHost::ProcessLaunch() {
    if (std::exchange(_isLaunched, true)) return;
    _parts.dispatcher->DispatchForward(&IAppLifecycleHandler::OnAppLaunch);
    OnAppLaunch();
    ProcessResume();
}

void CommonAppHost::ProcessResume() {
    if (!_isLaunched || !std::exchange(_isPaused, false)) return;
    _parts.dispatcher->DispatchForward(&IAppLifecycleHandler::OnAppResume);
    OnAppResume();
}

void CommonAppHost::ProcessPause() {
    if (!_isLaunched || std::exchange(_isPaused, true)) return;
    OnAppPause();
    _parts.dispatcher->DispatchBackward(&IAppLifecycleHandler::OnAppPause);
}

void CommonAppHost::ProcessQuit() {
    if (!_isLaunched) return;
    const auto keepAlive = shared_from_this();
    ProcessPause();

    std::vector<std::exception_ptr> errors;
    CollectError(errors, [this] { OnAppQuit(); });
    _parts.dispatcher->DispatchBackwardSafely(&IAppLifecycleHandler::OnAppQuit, errors);
    _isLaunched = false;
    AppHost::DetachAppHost(*this);
    if (!errors.empty()) throw AggregateError(std::move(errors));
}

Task<> CommonAppHostAndroid::RunAsyncImpl() {
    _libraryHost = HostRuntime::OpenClass("org.orrery.foundation.apphost.AppHost");
    _libraryHost->Call("run");
    return {};
}

} // namespace yard

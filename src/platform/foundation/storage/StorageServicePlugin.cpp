/*
 * Registers the storage service with the host's container, then hooks it to the app's lifecycle
 * and starts it with the plugin's configuration. ConfigureAsync has to come before RunAsync, which
 * requires the service to be registered.
 */
#include "platform/foundation/storage/StorageServicePlugin.h"

#include "framework/ioc/ServiceDescriptor.h"
#include "framework/ioc/ServiceProviderExtension.h"
#include "platform/foundation/app_host/AppLifecycleDispatcher.h"

namespace yard {
namespace {

constexpr int kLifecycleOrder = -1000;

} // namespace

Task<> StorageServicePlugin::ConfigureAsync(IAppHost& host) {
    ServiceDescriptorExtensions::AddSingletonService<StorageServiceAndroid, IStorageService>(
        host.ServiceContainer(), ServiceBindingOptions::Exclusive);
    return {};
}

Task<> StorageServicePlugin::RunAsync(IAppHost& host) {
    // IStorageService has neither the lifecycle handlers nor RunAsync, so the registered class
    // must derive from StorageServiceBase.
    const auto service = std::dynamic_pointer_cast<StorageServiceBase>(
        ServiceProviderExtension::GetRequiredService<IStorageService>(host.ServiceContainer()));
    AppLifecycleDispatcherExtensions::Add(host.AppLifecycleDispatcher(), service, Layer(), kLifecycleOrder);
    return service->RunAsync(_config);
}

IAppHostBuilder& StorageServicePluginExtension::AddStorageService(IAppHostBuilder& builder) {
    return builder.AddPlugin(std::make_shared<StorageServicePlugin>());
}

IAppHostBuilder& StorageServicePluginExtension::ConfigureStorageService(
    IAppHostBuilder& builder, FunctionRef<void(StorageServiceConfig&)> action) {
    // The action has to run before RunAsync, which hands the service its own copies of the two
    // pointers.
    if (const auto plugin = builder.GetPlugin<StorageServicePlugin>()) action(plugin->Config());
    return builder;
}

} // namespace yard

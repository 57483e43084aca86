#pragma once

#include "platform/foundation/storage/StorageService.h"

namespace yard {

/// Installs the storage service in an app host, so early that it saves after the app's own pause handlers have run.
class StorageServicePlugin final : public IAppHostPlugin {
public:
    StorageServiceConfig& Config() { return _config; }

    AppHostLayer Layer() const override { return AppHostLayer::PostInternal; }
    void Setup(IAppHostBuilder&) override {}
    Task<> ConfigureAsync(IAppHost& host) override;
    Task<> RunAsync(IAppHost& host) override;

private:
    StorageServiceConfig _config;
};

namespace StorageServicePluginExtension {

IAppHostBuilder& AddStorageService(IAppHostBuilder& builder);
/// Does nothing for a builder without the storage service.
IAppHostBuilder& ConfigureStorageService(IAppHostBuilder& builder, FunctionRef<void(StorageServiceConfig&)> action);

} // namespace StorageServicePluginExtension
} // namespace yard

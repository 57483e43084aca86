#pragma once

#include "platform/foundation/app_host/AppHostContracts.h"
#include "platform/foundation/storage/DataSourceFactory.h"
#include "platform/foundation/storage/DataSourceHub.h"

namespace yard {

/// The app host's owner of stored data.
class IStorageService {
public:
    virtual ~IStorageService() = default;

    /// Both are null until the service runs.
    virtual std::shared_ptr<IDataSourceHub> DataSources() const = 0;
    virtual std::shared_ptr<IDataSourceFactory> DataSourceFactory() const = 0;
    /// Throws `NotImplementedError` for a scope that has no folder.
    virtual std::filesystem::path GetScopeLocation(StorageScope scope) const = 0;
};

/// That of `AppHost::Instance`. Throws `InvalidOperationError` when no host is running.
IStorageService& RunningStorageService();

struct StorageServiceConfig {
    const std::shared_ptr<IDataSourceHub> DataSources = std::make_shared<DataSourceHub>();
    std::shared_ptr<IDataSourceFactory> DataSourceFactory = std::make_shared<yard::DataSourceFactory>();
};

/// Saves every open data source whenever the app pauses, and so also when it quits.
class StorageServiceBase : public IStorageService, public IAppLifecycleHandler {
public:
    static constexpr const char* RoamingDirectory = "Roaming";
    static constexpr const char* LocalDirectory = "Local";
    static constexpr const char* CacheDirectory = "Cache";

    static std::filesystem::path GetScopeDefaultLocation(const std::filesystem::path& rootPath, StorageScope scope);

    std::shared_ptr<IDataSourceHub> DataSources() const override { return _dataSources; }
    std::shared_ptr<IDataSourceFactory> DataSourceFactory() const override { return _dataSourceFactory; }
    virtual Task<> RunAsync(const StorageServiceConfig& config);

    void OnAppLaunch() override {}
    void OnAppResume() override {}
    void OnAppPause() override;
    void OnAppQuit() override {}

private:
    std::shared_ptr<IDataSourceHub> _dataSources;
    std::shared_ptr<IDataSourceFactory> _dataSourceFactory;
};

/// Asks the foundation's library on the phone's side for its folders, once each.
class StorageServiceAndroid final : public StorageServiceBase {
public:
    std::filesystem::path GetScopeLocation(StorageScope scope) const override;

private:
    mutable std::filesystem::path _internalStoragePath;
    mutable std::filesystem::path _cacheStoragePath;
};

/// Uses the engine's own folders.
class StorageServiceGeneric final : public StorageServiceBase {
public:
    std::filesystem::path GetScopeLocation(StorageScope scope) const override;
};

} // namespace yard

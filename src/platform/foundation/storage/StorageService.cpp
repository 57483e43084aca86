/*
 * Works out the folder of each storage scope and saves the open data sources when the app pauses.
 * Code without a host at hand reaches the service through RunningStorageService. The hub and the
 * factory arrive with RunAsync, and OnAppPause copes with coming before it. Both platform classes
 * take the cache folder straight from the system and leave the other scopes to
 * GetScopeDefaultLocation.
 */
#include "platform/foundation/storage/StorageService.h"

#include <fmt/format.h>

#include "engine/scene/Engine.h"
#include "framework/helpers/Errors.h"
#include "host/runtime/HostRuntime.h"
#include "host/system/HostSystem.h"
#include "platform/foundation/app_host/AppHost.h"

namespace yard {
namespace {

namespace fs = std::filesystem;

const fs::path& FetchOnce(fs::path& folder, std::string_view method) {
    // An empty path means not asked yet, so an empty answer is asked for again on the next call.
    if (folder.empty()) {
        folder = HostRuntime::OpenClass("org.orrery.foundation.storage.StorageService")->Call(method).As<std::string>();
    }
    return folder;
}

} // namespace

IStorageService& RunningStorageService() {
    const std::shared_ptr<IAppHost> host = AppHost::Instance();
    if (!host) throw InvalidOperationError("No application host is running.");
    return host->StorageService();
}

// Undefined ends in the throw. With a root of /data, Local gives /data/Local.
fs::path StorageServiceBase::GetScopeDefaultLocation(const fs::path& rootPath, StorageScope scope) {
    switch (scope) {
        case StorageScope::Roaming: return rootPath / RoamingDirectory;
        case StorageScope::Local: return rootPath / LocalDirectory;
        case StorageScope::Cache: return rootPath / CacheDirectory;
        default: throw NotImplementedError(fmt::format("Storage scope {} has no location.", static_cast<int>(scope)));
    }
}

Task<> StorageServiceBase::RunAsync(const StorageServiceConfig& config) {
    _dataSources = config.DataSources;
    _dataSourceFactory = config.DataSourceFactory;
    return {};
}

void StorageServiceBase::OnAppPause() {
    if (_dataSources) _dataSources->SaveAll();
}

fs::path StorageServiceAndroid::GetScopeLocation(StorageScope scope) const {
    // No Cache directory is appended here, unlike in GetScopeDefaultLocation.
    if (scope == StorageScope::Cache) return FetchOnce(_cacheStoragePath, "getCacheStoragePath");
    return GetScopeDefaultLocation(FetchOnce(_internalStoragePath, "getInternalStoragePath"), scope);
}

fs::path StorageServiceGeneric::GetScopeLocation(StorageScope scope) const {
    if (scope == StorageScope::Cache) return HostSystem::CacheFolder();
    return GetScopeDefaultLocation(Engine::Config().dataFolder, scope);
}

} // namespace yard

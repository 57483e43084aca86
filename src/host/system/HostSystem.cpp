/*
 * Finds the shipped content among the configured asset folders, keeps random ids in the data
 * folder and opens web addresses. An id is made at its first request and read back from then on.
 * `OpenUrl` checks the address, starts the system's opener unless the run is simulated, and raises
 * `urlOpened` either way.
 */
#include "host/system/HostSystem.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <thread>

#include "engine/async/Workers.h"
#include "engine/io/Identity.h"
#include "engine/io/KeyValueStore.h"
#include "engine/net/WebAddress.h"
#include "engine/scene/Engine.h"

namespace yard {
namespace {

constexpr const char* kStreamingAssetsName = "StreamingAssets";

// Both ids share one file under different keys, so they are made independently. Saving at once
// lets the next call, which opens the store anew, find the id.
std::string InstallationGuid(std::string_view key) {
    KeyValueStore store(Engine::Config().dataFolder / "device.json");
    if (store.GetString(key).empty()) {
        store.SetString(key, NewGuid());
        store.Save();
    }
    return store.GetString(key);
}

/// The address goes to the opener as one argument; no shell ever sees it.
void LaunchBrowser(std::string url) {
    // A local string, because `posix_spawnp` takes its arguments as pointers to writable
    // characters; `url` is taken by value for the same reason.
    std::string opener = "xdg-open";
    char* const arguments[] = {opener.data(), url.data(), nullptr};
    pid_t child = 0;
    if (posix_spawnp(&child, opener.c_str(), nullptr, nullptr, arguments, environ) != 0) {
        Log::Warning("No browser could be started for {}", url);
        return;
    }
    // A child that has ended stays a zombie until it is waited for. The wait blocks, so it gets a
    // thread of its own.
    std::thread([child] { waitpid(child, nullptr, 0); }).detach();
}

} // namespace

HostSystem::HostSystem() : autoRotation(HostSettings::Current().autoRotation) {}

HostSystem& HostSystem::Current() {
    return PerRun<HostSystem>();
}

std::filesystem::path HostSystem::StreamingAssetsFolder() {
    return PackageFolder() / kStreamingAssetsName;
}

std::filesystem::path HostSystem::PackageFolder() {
    const auto& folders = Engine::Config().assetFolders;
    for (const std::filesystem::path& folder : folders) {
        // The first folder that holds the streaming assets wins. If none does, the last configured
        // folder is used, and with no folders at all the path is empty.
        if (std::filesystem::is_directory(folder / kStreamingAssetsName)) return folder;
    }
    return folders.empty() ? std::filesystem::path() : folders.back();
}

std::filesystem::path HostSystem::CacheFolder() {
    return Engine::Config().dataFolder / "cache";
}

std::string HostSystem::UniqueDeviceId() {
    return InstallationGuid("deviceId");
}

std::string HostSystem::AdvertisingId() {
    return InstallationGuid("advertisingId");
}

bool HostSystem::RequestAdvertisingId(AdvertisingIdCallback callback) const {
    if (!offersAdvertisingIdRequest) return false;
    // Posted instead of called directly, so the caller has its `true` before the callback runs.
    MainThread::Post([callback = std::move(callback)] { callback(AdvertisingId(), false, ""); });
    return true;
}

void HostSystem::OpenUrl(const std::string& url) {
    if (!IsWebAddress(url)) return;
    if (!Engine::Config().simulated) LaunchBrowser(url);
    urlOpened(url);
}

} // namespace yard

/*
 * Supplies the device's identifiers and system version. RequestDeviceId looks in the run's cache,
 * then in storage, and at last hashes the host's identifier and saves the result; the asynchronous
 * form reads the cache which that call filled.
 */
#include "platform/device/DeviceInfo.h"

#include "engine/core/PerRun.h"
#include "engine/core/Strings.h"
#include "framework/state/StorageUtility.h"
#include "host/runtime/HostRuntime.h"
#include "host/system/HostSystem.h"
#include "platform/device/HashUtilities.h"
#include "platform/http/TaskExtensions.h"

namespace yard {
namespace {

struct DeviceIdCache {
    std::string deviceId;
};

} // namespace

std::string DeviceInfo::UUID() {
    return HostSystem::UniqueDeviceId();
}

std::string DeviceInfo::OperationSystemVersion() {
    return HostRuntime::OpenClass("android.os.Build$VERSION")->Field("RELEASE").As<std::string>();
}

void DeviceInfo::RequestDeviceId(const std::function<void(const std::string&)>& callback) {
    // A reference into the cache, so the assignments below fill it for later calls.
    std::string& deviceId = PerRun<DeviceIdCache>().deviceId;
    if (deviceId.empty()) deviceId = StorageUtility::Instance().Load(DeviceIdKey);
    if (deviceId.empty()) {
        // Lower-casing first makes the digest independent of the letter case in which the host
        // writes its identifier.
        deviceId = HashUtilities::Sha1Hash(strings::ToLower(UUID()), DeviceIdHashSalt);
        StorageUtility::Instance().Save(DeviceIdKey, deviceId);
    }
    if (callback) callback(deviceId);
}

Task<std::string> DeviceInfo::RequestDeviceIdAsync(int delay) {
    RequestDeviceId(nullptr);
    while (PerRun<DeviceIdCache>().deviceId.empty()) co_await TaskExtensions::Delay(delay);
    co_return PerRun<DeviceIdCache>().deviceId;
}

} // namespace yard

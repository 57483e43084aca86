/*
 * Enters the platform layer's types in the registry and, separately, touches the parts that have
 * to exist before the game runs. Neither function calls the other.
 */
#include "platform/Platform.h"

#include "engine/reflect/TypeRegistry.h"
#include "host/HostSettings.h"
#include "host/runtime/HostRuntime.h"
#include "platform/assets/GUIDMapper.h"
#include "platform/device/AdvertisingIdentifierService.h"
#include "platform/device/CheckServerTimeService.h"
#include "platform/device/InAppUpdateChecker.h"
#include "platform/game_services/GpgsManager.h"
#include "platform/localization/LocalizationManager.h"
#include "platform/native/AndroidAutoRotationLock.h"
#include "platform/native/SystemPopupService.h"
#include "platform/native/TargetSettings.h"
#include "platform/native/WuxActivity.h"
#include "platform/native/WuxAndroidJavaSingletone.h"
#include "platform/native/WuxApplicationStateRegister.h"

namespace yard {

void RegisterPlatformTypes(TypeRegistry& registry) {
    registry.Add<AdvertisingIdentifierService, CheckServerTimeService, SystemPopupService, InAppUpdateChecker,
                 AndroidAutoRotationLockService>();
    registry.Add<HostSettings, TargetSettings, WuxGPGSSettings, InAppUpdateAbTestData>();
    registry.Add<AndroidAutoRotationLock, LocalizationManager>();
}

void StartPlatform() {
    // The results of these calls are dropped; they are made here so that the first use falls on
    // the main thread.
    HostRuntime::Current();
    PluginClassTable::Current();
    WuxActivity::OnChangeVisibleState();
    WuxApplicationStateRegister::OnApplicationEnteredBackground();
    // An AssetLink looks its GUID up through this mapper once and keeps the answer, so the map has
    // to be read before any link is asked for its path.
    GUIDMapper::RuntimeInitialize();
}

} // namespace yard

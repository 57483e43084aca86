/*
 * Fetches each A/B record from the A/B-test service once, at construction, and keeps it for the
 * header's getters to hand out.
 */
#include "shell/ads/KelpAbTestService.h"

#include "framework/abstraction/IAbTestService.h"
#include "framework/ioc/Services.h"
#include "platform/device/InAppUpdateAbTestData.h"
#include "shell/ads/KelpAbTestData.h"

namespace yard {

KelpAbTestService::KelpAbTestService() {
    // Required stops construction when there is no service yet, so this object has to be made
    // after it.
    IAbTestService& service = Required(Services::AbTestService());
    _remoteAvailability = service.GetTestData<RemoteAvailabilityAbTestData>();
    _inAppUpdate = service.GetTestData<InAppUpdateAbTestData>();
    _sampling = service.GetTestData<KelpSamplingAbTestData>();
    _inGameAdvertising = service.GetTestData<InGameAdvertisingAbTestData>();
    _forPlacements = service.GetTestData<KelpInterstitialForPlacementsTestData>();
    _forGameState = service.GetTestData<KelpInterstitialForGameStateTestData>();
}

} // namespace yard

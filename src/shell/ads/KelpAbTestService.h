/*
 * Holds a shared pointer to each A/B record the game reads and hands the records out as const
 * references. The constructor fills the pointers and the getters only dereference them, so nothing
 * is looked up after construction.
 */
#pragma once

#include "engine/reflect/TypeInfo.h"

namespace yard {

// Declarations are enough here, since the class only stores pointers and returns references; code
// that reads a field must include the header that defines the record.
struct InAppUpdateAbTestData;
struct InGameAdvertisingAbTestData;
struct KelpInterstitialForGameStateTestData;
struct KelpInterstitialForPlacementsTestData;
struct KelpSamplingAbTestData;
struct RemoteAvailabilityAbTestData;

/// Typed access to the game's A/B data. It can be made only once the A/B-test service is ready.
class KelpAbTestService {
public:
    KelpAbTestService();

    // The reference stays good only while something, normally this object, shares ownership of the
    // record.
    const RemoteAvailabilityAbTestData& RemoteAvailabilityTestData() const { return *_remoteAvailability; }
    const InAppUpdateAbTestData& InAppUpdateTestData() const { return *_inAppUpdate; }
    const KelpSamplingAbTestData& SamplingTestData() const { return *_sampling; }
    const InGameAdvertisingAbTestData& InGameAdvertisingTestData() const { return *_inGameAdvertising; }
    const KelpInterstitialForPlacementsTestData& InterstitialForPlacementsTestData() const { return *_forPlacements; }
    const KelpInterstitialForGameStateTestData& InterstitialForGameStateTestData() const { return *_forGameState; }

private:
    std::shared_ptr<RemoteAvailabilityAbTestData> _remoteAvailability;
    std::shared_ptr<InAppUpdateAbTestData> _inAppUpdate;
    std::shared_ptr<KelpSamplingAbTestData> _sampling;
    std::shared_ptr<InGameAdvertisingAbTestData> _inGameAdvertising;
    std::shared_ptr<KelpInterstitialForPlacementsTestData> _forPlacements;
    std::shared_ptr<KelpInterstitialForGameStateTestData> _forGameState;
};

} // namespace yard

#pragma once

#include "ads_analytics/ads/AdvertisingAbTestData.h"
#include "framework/abstraction/AbTestRecords.h"

namespace yard {

// The game's remotely tunable values, with their defaults.

struct InGameAdvertisingAbTestData : IInGameAdvertisingAbTestData {
    /// While this is off the game asks for no interstitial at all.
    bool isInGameInterstitialAvailable = false;
    bool isNeedShowInterstitialAfterTutorialWindow = true;
    bool isNeedShowInterstitialAfterSaveObject = true;
    bool isNeedShowInterstitialAfterReturnToMenu = true;
    bool isNeedShowInterstitialAfterMapChanged = true;
    bool isNeedShowInterstitialAfterWeaponSpawned = true;
    /// Every so many events ask for an interstitial; 0 is never and -1 always.
    int interstitialPerSceneCleaning = 3;
    int interstitialPerUndo = 4;
    int interstitialPerWeaponSpawned = 4;

    InGameAdvertisingAbTestData();
    static void Describe(TypeBuilder<InGameAdvertisingAbTestData>& type);
};

struct KelpInterstitialForGameStateTestData : IInterstitialForGameStateAbTestData {
    static void Describe(TypeBuilder<KelpInterstitialForGameStateTestData>& type);
};

struct KelpInterstitialForPlacementsTestData : IInterstitialForPlacementsAbTestData {
    static void Describe(TypeBuilder<KelpInterstitialForPlacementsTestData>& type);
};

/// Samples the advert funnel for the analytics service too. It counts only while "RequiredAbDataStorage" does not list
/// its base, because the first record that fits is the one that is read.
struct KelpSamplingAbTestData : ModulesSamplingAbTestData {
    KelpSamplingAbTestData();
    static void Describe(TypeBuilder<KelpSamplingAbTestData>& type);
};

/// A pattern for the game's next record.
struct InGameAbTestData : virtual IAbTestData {
    float testData = 2;
    bool testBool = false;

    static void Describe(TypeBuilder<InGameAbTestData>& type);
};

} // namespace yard

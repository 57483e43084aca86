/*
 * Holds the tuning records that AdvertisingManager looks for by type with dynamic casts: one for
 * general limits, one for game states and one for single placements. The interfaces inherit
 * IAdvertisingAbTestData virtually, so one record can implement several of them and still have a
 * single base. The Default structs change inherited values in their constructors.
 */
#pragma once

#include "engine/core/OrderedMap.h"
#include "engine/reflect/TypeInfo.h"
#include "framework/abstraction/IAdvertisingManager.h"

namespace yard {

// The A/B records that tune advertising. A game derives its own and sets its defaults in their constructors.

struct IInGameAdvertisingAbTestData : virtual IAdvertisingAbTestData {
    OrderedMap<AdModule, float> advertisingAvailabilityEventInfo{
        {AdModule::RewardedVideo, 10.0f}, {AdModule::Interstitial, 15.0f}, {AdModule::Banner, 5.0f}};
    /// The player's level must be above these.
    int minLevelForBannerShowing = 0;
    // The comparison is strict: with 5 here, level 5 is refused and level 6 passes.
    int minLevelForInterstitialShowing = 0;
    /// In seconds.
    float delayBetweenInterstitials = 30;
    // Compared with the idle time of InactivityTimer; reaching the value exactly is enough.
    float delayBetweenInactivityInterstitials = 60;
    bool isNeedShowInactivityInterstitial = false;
    std::vector<std::string> maxWaterfallKeywords;

    static void Describe(TypeBuilder<IInGameAdvertisingAbTestData>& type);
};

// Flags for moments in the game. The predefined parameters and placements that read them are
// registered only when such a record is supplied.
struct IInterstitialForGameStateAbTestData : virtual IAdvertisingAbTestData {
    bool isNeedShowInterstitialBeforeResult = false;
    bool isNeedShowInterstitialAfterResult = false;
    bool isNeedShowInterstitialAfterBackground = false;
    bool isNeedShowInterstitialAfterSegment = false;
    bool isNeedShowInGameRestartInterstitial = false;

    static void Describe(TypeBuilder<IInterstitialForGameStateAbTestData>& type);
};

struct IInterstitialForPlacementsAbTestData : virtual IAdvertisingAbTestData {
    bool isNeedShowSettingsOpenInterstitials = false;
    bool isNeedShowSettingsCloseInterstitials = false;
    bool isNeedShowGalleryOpenInterstitials = false;
    bool isNeedShowGalleryCloseInterstitials = false;
    bool isNeedShow9ChestInterstitial = false;

    static void Describe(TypeBuilder<IInterstitialForPlacementsAbTestData>& type);
};

struct DefaultAdvertisingTestData : IInGameAdvertisingAbTestData {
    // Assigned in the body because an inherited member can't stand in the initializer list.
    DefaultAdvertisingTestData() { isNeedShowInactivityInterstitial = true; }
    static void Describe(TypeBuilder<DefaultAdvertisingTestData>& type);
};

struct DefaultInterstitialForGameStateTestData : IInterstitialForGameStateAbTestData {
    DefaultInterstitialForGameStateTestData();
    static void Describe(TypeBuilder<DefaultInterstitialForGameStateTestData>& type);
};

struct DefaultInterstitialForPlacementsTestData : IInterstitialForPlacementsAbTestData {
    DefaultInterstitialForPlacementsTestData() { isNeedShow9ChestInterstitial = true; }
    static void Describe(TypeBuilder<DefaultInterstitialForPlacementsTestData>& type);
};

} // namespace yard

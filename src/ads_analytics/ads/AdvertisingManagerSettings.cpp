/*
 * Supplies the facts and settings that advert decisions rest on. The first part fetches the
 * statistics and privacy services on first use, caches them and turns their events into the
 * advertising module's own. The second picks the rewarded video state for a placement and level
 * from a fixed main list followed by a repeating loop. The rest names the test data fields for
 * reflection and sets default flags.
 */
#include "ads_analytics/ads/AdvertisingManagerSettings.h"

#include "ads_analytics/ads/AdvertisingAbTestData.h"
#include "engine/reflect/TypeBuilder.h"
#include "framework/abstraction/IStatisticsManager.h"
#include "framework/abstraction/Privacy.h"
#include "framework/helpers/Errors.h"
#include "framework/ioc/EventDispatcher.h"
#include "framework/ioc/FrameworkEvents.h"
#include "framework/ioc/Services.h"

namespace yard {

// Gives -1 when there is no statistics manager. That value is not a usable level:
// GetPlacementSettings throws for it.
int AdsNecessaryInfoServiceImplementation::CurrentPlayerLevel() {
    const auto statistics = StatisticsManager();
    return statistics ? statistics->CurrentLevelNumber() : -1;
}

std::shared_ptr<IStatisticsManager> AdsNecessaryInfoServiceImplementation::StatisticsManager() {
    // A null result isn't kept, so the next call asks Services again. Subscribing inside this
    // branch ties the handler to the one successful lookup; outside it, each call would add
    // another. Level changes go unheard until this method has succeeded once.
    if (!_statisticsManager) {
        _statisticsManager = Services::StatisticsManager();
        if (_statisticsManager) {
            _statisticsManager->OnCurrentLevelChanged += {this, &AdsNecessaryInfoServiceImplementation::OnLevelChanged};
        }
    }
    return _statisticsManager;
}

void AdsNecessaryInfoServiceImplementation::OnLevelChanged(int) {
    // The manager's own answer counts, not the reported value.
    OnPlayerLevelUpdate(CurrentPlayerLevel());
}

// Works like StatisticsManager: it retries until a manager is found, then subscribes once. Until
// that happens, a deletion event doesn't reach OnPersonalDataDeletingDetect through this object.
std::shared_ptr<IPrivacyManager> AdsNecessaryInfoServiceImplementation::PrivacyManager() {
    if (!_privacyManager) {
        _privacyManager = Services::PrivacyManager();
        if (_privacyManager) {
            _deletionSubscription = EventDispatcher::Subscribe<PrivacyPersonalDataDeletingDetected>(
                {this, [this](const PrivacyPersonalDataDeletingDetected&) { OnPersonalDataDeletingDetect(); }});
        }
    }
    return _privacyManager;
}

// Levels count from 1 and walk through rewardedMain once, then cycle through rewardedLoop. With
// three main entries and two loop entries, level 3 takes the last main entry, levels 4 and 5 take
// the two loop entries, and level 6 starts the loop again.
RewardedVideoPlacementSettings AdsRewardedVideoPlacementsController::GetPlacementSettings(const std::string& placement,
                                                                                          int level) const {
    if (!IsValidPlacement(placement)) throw ArgumentError("Placement " + placement + " is not valid");
    // Level 0 would index rewardedMain at -1 below, so levels under 1 are rejected first.
    if (level <= 0) throw ArgumentError("Not valid level for " + placement);
    const AbTestRvSettings& settings = _remoteRewardsSettings.at(placement);
    const auto mainLength = static_cast<int>(settings.rewardedMain.size());
    // The reward is filled in before the state is chosen, so a result of None still carries
    // rewardValue.
    RewardedVideoPlacementSettings result{.reward = settings.rewardValue};
    if (level <= mainLength) {
        result.showAdsState = settings.rewardedMain[level - 1];
    } else if (settings.rewardedLoop.empty()) {
        // Without a loop, levels past the main list get None. Testing for this first also keeps
        // the modulo below from dividing by zero.
        result.showAdsState = RewardedVideoShowingAdsState::None;
    } else {
        const auto loopLength = static_cast<int>(settings.rewardedLoop.size());
        // For level 6 with a main length of 3 and a loop length of 2, (6 - 3 - 1) % 2 gives index
        // 0. An empty main list works too: level 1 gives index 0.
        result.showAdsState = settings.rewardedLoop[(level - mainLength - 1) % loopLength];
    }
    return result;
}

// Checks just that an entry exists. A placement whose two lists are both empty is still valid and
// yields None.
bool AdsRewardedVideoPlacementsController::IsValidPlacement(const std::string& placement) const {
    return _remoteRewardsSettings.contains(placement);
}

// The text keys are separate from the member names, so renaming a member leaves its key unchanged.
// A field added to the struct isn't described until it gets a line here.
void IInGameAdvertisingAbTestData::Describe(TypeBuilder<IInGameAdvertisingAbTestData>& type) {
    type.Field("advertisingAvailabilityEventInfo", &IInGameAdvertisingAbTestData::advertisingAvailabilityEventInfo);
    type.Field("minLevelForBannerShowing", &IInGameAdvertisingAbTestData::minLevelForBannerShowing);
    type.Field("minLevelForInterstitialShowing", &IInGameAdvertisingAbTestData::minLevelForInterstitialShowing);
    type.Field("delayBetweenInterstitials", &IInGameAdvertisingAbTestData::delayBetweenInterstitials);
    type.Field("delayBetweenInactivityInterstitials",
               &IInGameAdvertisingAbTestData::delayBetweenInactivityInterstitials);
    type.Field("isNeedShowInactivityInterstitial", &IInGameAdvertisingAbTestData::isNeedShowInactivityInterstitial);
    type.Field("maxWaterfallKeywords", &IInGameAdvertisingAbTestData::maxWaterfallKeywords);
}

void IInterstitialForGameStateAbTestData::Describe(TypeBuilder<IInterstitialForGameStateAbTestData>& type) {
    using Data = IInterstitialForGameStateAbTestData;
    type.Field("isNeedShowInterstitialBeforeResult", &Data::isNeedShowInterstitialBeforeResult);
    type.Field("isNeedShowInterstitialAfterResult", &Data::isNeedShowInterstitialAfterResult);
    type.Field("isNeedShowInterstitialAfterBackground", &Data::isNeedShowInterstitialAfterBackground);
    type.Field("isNeedShowInterstitialAfterSegment", &Data::isNeedShowInterstitialAfterSegment);
    type.Field("isNeedShowInGameRestartInterstitial", &Data::isNeedShowInGameRestartInterstitial);
}

void IInterstitialForPlacementsAbTestData::Describe(TypeBuilder<IInterstitialForPlacementsAbTestData>& type) {
    using Data = IInterstitialForPlacementsAbTestData;
    type.Field("isNeedShowSettingsOpenInterstitials", &Data::isNeedShowSettingsOpenInterstitials);
    type.Field("isNeedShowSettingsCloseInterstitials", &Data::isNeedShowSettingsCloseInterstitials);
    type.Field("isNeedShowGalleryOpenInterstitials", &Data::isNeedShowGalleryOpenInterstitials);
    type.Field("isNeedShowGalleryCloseInterstitials", &Data::isNeedShowGalleryCloseInterstitials);
    type.Field("isNeedShow9ChestInterstitial", &Data::isNeedShow9ChestInterstitial);
}

// Adds no fields of its own; the base's description covers them.
void DefaultAdvertisingTestData::Describe(TypeBuilder<DefaultAdvertisingTestData>& type) {
    type.Base<IInGameAdvertisingAbTestData>();
}

// The flags belong to the base, so they are assigned in the body: a constructor's initializer list
// can't name inherited members. The after-result and in-game restart flags keep the values the
// base gives them.
DefaultInterstitialForGameStateTestData::DefaultInterstitialForGameStateTestData() {
    isNeedShowInterstitialBeforeResult = true;
    isNeedShowInterstitialAfterBackground = true;
    isNeedShowInterstitialAfterSegment = true;
}

void DefaultInterstitialForGameStateTestData::Describe(TypeBuilder<DefaultInterstitialForGameStateTestData>& type) {
    type.Base<IInterstitialForGameStateAbTestData>();
}

// Unlike the game state defaults, this type has no constructor here that switches flags on; it
// just passes on the base's fields.
void DefaultInterstitialForPlacementsTestData::Describe(TypeBuilder<DefaultInterstitialForPlacementsTestData>& type) {
    type.Base<IInterstitialForPlacementsAbTestData>();
}

} // namespace yard

/*
 * Decides whether a request for an advert reaches the advertising manager. A counted request first
 * passes the period test in TryShowCountedInterstitial and then goes on to TryShowAdByModule,
 * which asks LetsThrough and forwards the request under the placement's enum name. Placements
 * announces those same names, so both must keep using EnumName.
 */
#include "shell/ads/KelpAdvertisingManager.h"

#include "engine/reflect/TypeBuilder.h"
#include "framework/ioc/Services.h"
#include "shell/ads/KelpAbTestData.h"
#include "shell/ads/KelpAbTestService.h"

namespace yard {

// Keeps a reference and a plain pointer, so the A/B service and the advertising manager must both
// outlive this object.
KelpAdvertisingManager::KelpAdvertisingManager(const KelpAbTestService& abTestService)
    : _abTestService(abTestService), _advertisingManager(&Required(Services::AdvertisingManager())) {}

void KelpAdvertisingManager::Describe(TypeBuilder<KelpAdvertisingManager>& type) {
    type.Constructor<const KelpAbTestService&>();
}

std::vector<AdPlacementModel> KelpAdvertisingManager::Placements() {
    using enum CustomAdPlacementType;
    std::vector<AdPlacementModel> placements;
    for (const auto placement :
         {BuddyRecover, ClearAll, UndoAction, ChangeMap, BuyItem, Tutorial, MainMenu, SaveObject, Scene, CheatPanel}) {
        // A placement added to the list above becomes an interstitial unless it is named here too.
        const bool isRewarded = placement == BuddyRecover || placement == BuyItem;
        placements.emplace_back(isRewarded ? AdModule::RewardedVideo : AdModule::Interstitial, EnumName(placement),
                                AdPlacementType::DefaultPlacement, std::vector<std::string>(), nullptr);
    }
    return placements;
}

bool KelpAdvertisingManager::LetsThrough(AdModule module, CustomAdPlacementType placement) const {
    const InGameAdvertisingAbTestData& data = _abTestService.InGameAdvertisingTestData();
    // This switch outranks the placement switches below but leaves other modules alone: a rewarded
    // video for BuyItem passes even while it is off.
    if (module == AdModule::Interstitial && !data.isInGameInterstitialAvailable) return false;
    switch (placement) {
        case CustomAdPlacementType::ChangeMap: return data.isNeedShowInterstitialAfterMapChanged;
        case CustomAdPlacementType::Tutorial: return data.isNeedShowInterstitialAfterTutorialWindow;
        case CustomAdPlacementType::SaveObject: return data.isNeedShowInterstitialAfterSaveObject;
        case CustomAdPlacementType::MainMenu: return data.isNeedShowInterstitialAfterReturnToMenu;
        default: return true;
    }
}

void KelpAdvertisingManager::TryShowAdByModule(AdModule module, CustomAdPlacementType placement,
                                               ResultCallback callback) {
    if (LetsThrough(module, placement))
        _advertisingManager->TryShowAdByModule(module, EnumName(placement), std::move(callback));
}

void KelpAdvertisingManager::TryShowCountedInterstitial(CustomAdPlacementType placement, int count, int period) {
    // Period 0 is ruled out before the remainder is taken, because dividing by it is undefined.
    // With period 3, counts 3 and 6 ask while 4 and 5 don't; LetsThrough can still drop the
    // request.
    if (period == -1 || (period != 0 && count % period == 0)) TryShowAdByModule(AdModule::Interstitial, placement);
}

} // namespace yard

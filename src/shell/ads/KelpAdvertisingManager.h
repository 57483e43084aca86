#pragma once

#include "framework/abstraction/IAdvertisingManager.h"
#include "shell/ads/CustomAdPlacementType.h"

namespace yard {

class KelpAbTestService;

/// The game's gate in front of the advertising manager: it drops the interstitials that the A/B data switches off.
/// It can be made only once the start-up queue has finished.
class KelpAdvertisingManager {
public:
    using ResultCallback = IAdvertisingManager::ResultCallback;

    explicit KelpAdvertisingManager(const KelpAbTestService& abTestService);
    static void Describe(TypeBuilder<KelpAdvertisingManager>& type);

    /// The game's placements, as the advertising manager is told of them.
    static std::vector<AdPlacementModel> Placements();

    /// A request that the gate drops never calls back.
    void TryShowAdByModule(AdModule module, CustomAdPlacementType placement, ResultCallback callback = {});
    /// The counter rule: asks for an interstitial on every `period`th event; never for 0, always for -1.
    /// `count` includes the present event.
    void TryShowCountedInterstitial(CustomAdPlacementType placement, int count, int period);

    // These go straight through.
    void TryHideAdByModule(AdModule module, ResultCallback callback = {}) {
        _advertisingManager->TryHideAdByModule(module, std::move(callback));
    }
    bool IsAdModuleByPlacementAvailable(AdModule module, const std::string& placement,
                                        const IAdvertisingManager::RefusalCallback& callback = {}) {
        return _advertisingManager->IsAdModuleByPlacementAvailable(module, placement, callback);
    }
    RewardedVideoPlacementSettings GetPlacementSettings(const std::string& placement) {
        return _advertisingManager->GetPlacementSettings(placement);
    }
    void LockAd(AdModule module, const std::string& reason) { _advertisingManager->LockAd(module, reason); }
    void UnlockAd(AdModule module, const std::string& reason) { _advertisingManager->UnlockAd(module, reason); }
    void CreateInactivityTimer(std::function<bool()> condition) {
        _advertisingManager->CreateInactivityTimer(std::move(condition));
    }

private:
    bool LetsThrough(AdModule module, CustomAdPlacementType placement) const;

    const KelpAbTestService& _abTestService;
    IAdvertisingManager* _advertisingManager;
};

} // namespace yard

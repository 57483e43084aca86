#pragma once

#include <map>

#include "engine/core/Object.h"
#include "framework/abstraction/IAdvertisingManager.h"
#include "framework/ioc/EventDescriptors.h"

namespace yard {

class IPrivacyManager;
class IStatisticsManager;

/// What the game gives the advertising manager. Registered in Services before start-up.
class AdvertisingManagerSettings final : public IAdvertisingManagerSettings {
public:
    const AdServiceList& AdServices() const override { return _adServices; }
    void SetAdServices(AdServiceList services) override { _adServices = std::move(services); }
    std::shared_ptr<IAdvertisingNecessaryInfo> AdvertisingInfo() const override { return _advertisingInfo; }
    void SetAdvertisingInfo(std::shared_ptr<IAdvertisingNecessaryInfo> info) override {
        _advertisingInfo = std::move(info);
    }
    const AdTestDataList& AbTestData() const override { return _abTestData; }
    void SetAbTestData(AdTestDataList data) override { _abTestData = std::move(data); }
    const std::vector<AdAvailabilityParameter>& AdAvailabilityParameters() const override { return _parameters; }
    void SetAdAvailabilityParameters(std::vector<AdAvailabilityParameter> parameters) override {
        _parameters = std::move(parameters);
    }
    const std::vector<AdPlacementModel>& AdvertisingPlacements() const override { return _placements; }
    void SetAdvertisingPlacements(std::vector<AdPlacementModel> placements) override {
        _placements = std::move(placements);
    }
    bool ShouldSendMarketingOptimizationEvents() const override { return _shouldSendMarketingOptimizationEvents; }
    void SetShouldSendMarketingOptimizationEvents(bool shouldSend) override {
        _shouldSendMarketingOptimizationEvents = shouldSend;
    }

private:
    AdServiceList _adServices;
    std::shared_ptr<IAdvertisingNecessaryInfo> _advertisingInfo;
    AdTestDataList _abTestData;
    std::vector<AdAvailabilityParameter> _parameters;
    std::vector<AdPlacementModel> _placements;
    bool _shouldSendMarketingOptimizationEvents = false;
};

/// The player's level from the statistics manager, or -1 while there is none.
class AdsNecessaryInfoServiceImplementation final : public Object, public IAdvertisingNecessaryInfo {
public:
    bool IsPersonalDataDeleted() override { return false; }
    int CurrentPlayerLevel() override;
    /// Looked up on first use; from then on a deletion of the player's data is passed on.
    std::shared_ptr<IPrivacyManager> PrivacyManager();

private:
    std::shared_ptr<IStatisticsManager> StatisticsManager();
    void OnLevelChanged(int level);

    std::shared_ptr<IStatisticsManager> _statisticsManager;
    std::shared_ptr<IPrivacyManager> _privacyManager;
    SubscriptionToken _deletionSubscription;
};

/// The rewarded settings of each placement, level by level.
class AdsRewardedVideoPlacementsController {
public:
    explicit AdsRewardedVideoPlacementsController(std::map<std::string, AbTestRvSettings> remoteRewardsSettings = {})
        : _remoteRewardsSettings(std::move(remoteRewardsSettings)) {}

    static AbTestRvSettings DefaultRewardSettings() { return {}; }
    /// Throws ArgumentError for an unknown placement or a level below 1.
    RewardedVideoPlacementSettings GetPlacementSettings(const std::string& placement, int level) const;
    bool IsValidPlacement(const std::string& placement) const;

private:
    std::map<std::string, AbTestRvSettings> _remoteRewardsSettings;
};

} // namespace yard

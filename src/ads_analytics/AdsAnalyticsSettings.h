#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/abstraction/IAdvertisingManager.h"

namespace yard {

/// What the game adds to the settings of adverts, analytics and A/B tests.
struct AdsAnalyticsSetup {
    /// The records that tune adverts; there must be at least one.
    AdTestDataList advertisingAbTestData;
    /// The game's own placements, each built on a placement of the advertising manager.
    std::vector<AdPlacementModel> placements;
    /// The game's A/B records, after those that the service modules require.
    std::vector<std::shared_ptr<IAbTestData>> abTestData;
    std::string projectName;
};

/// Makes the settings of the advertising manager (the mediation as its one service), of analytics (the analytics
/// service first, attribution second) and of the A/B service, and registers them in Services in that order, where
/// the start-up services look for them.
void RegisterAdsAnalyticsSettings(AdsAnalyticsSetup setup);

} // namespace yard

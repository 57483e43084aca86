/*
 * Builds the game's advertising, analytics and A/B test settings and registers them in one call.
 * The placements come from a fixed table, while the test records are fresh objects, three of which
 * are shared between two lists. RootInitializer calls this before it starts the service queue.
 */
#include "shell/startup/ServiceSettings.h"

#include "ads_analytics/AdsAnalyticsSettings.h"
#include "ads_analytics/reporting/AdRevenueTracker.h"
#include "framework/abstraction/AbTestRecords.h"
#include "platform/device/InAppUpdateAbTestData.h"
#include "shell/ads/CustomAdPlacementType.h"
#include "shell/ads/KelpAbTestData.h"

namespace yard {
namespace {

constexpr std::string_view kProjectName = "kelp";
constexpr std::string_view kBasePlacement = "Default";

/// The game's placements in the order in which the advertising manager builds them: the main menu's before saving.
std::vector<AdPlacementModel> GamePlacements() {
    using enum CustomAdPlacementType;
    // Each row ties a placement to the kind of ad it shows. The order of rows is kept in the
    // resulting list, so a new row's position matters.
    constexpr std::pair<CustomAdPlacementType, AdModule> kPlacements[] = {
        {BuddyRecover, AdModule::RewardedVideo}, {ClearAll, AdModule::Interstitial},
        {UndoAction, AdModule::Interstitial},    {ChangeMap, AdModule::Interstitial},
        {BuyItem, AdModule::RewardedVideo},      {Tutorial, AdModule::Interstitial},
        {MainMenu, AdModule::Interstitial},      {SaveObject, AdModule::Interstitial},
        {Scene, AdModule::Interstitial},         {CheatPanel, AdModule::Interstitial},
    };
    std::vector<AdPlacementModel> placements;
    for (const auto& [placement, module] : kPlacements) {
        // The placement's name is the enumerator's own name: the first row becomes a rewarded
        // video called "BuddyRecover" on the base placement "Default". Renaming an enumerator
        // therefore renames its placement.
        placements.emplace_back(module, EnumName(placement), std::string(kBasePlacement), std::vector<std::string>{},
                                PlacementCheck{});
    }
    return placements;
}

} // namespace

void RegisterServiceSettings() {
    // The A/B service fills these very objects from the manifest before the game reads them.
    auto inGameAdvertising = std::make_shared<InGameAdvertisingAbTestData>();
    // This record and its two neighbours go into both lists below as the same shared objects.
    // Separate copies would leave the advertising side with values that the A/B service never
    // filled.
    auto forPlacements = std::make_shared<KelpInterstitialForPlacementsTestData>();
    auto forGameState = std::make_shared<KelpInterstitialForGameStateTestData>();
    RegisterAdsAnalyticsSettings({
        .advertisingAbTestData = {inGameAdvertising, forPlacements, forGameState},
        .placements = GamePlacements(),
        .abTestData = {std::make_shared<RemoteAvailabilityAbTestData>(), std::make_shared<InAppUpdateAbTestData>(),
                       std::make_shared<KelpSamplingAbTestData>(), inGameAdvertising, forPlacements, forGameState,
                       std::make_shared<AdRevenueAbTestData>()},
        .projectName = std::string(kProjectName),
    });
}

} // namespace yard

/*
 * Checks how a placement decides whether its advert may show. Named parameters are kept per module
 * in a library, a placement combines some of them with an optional checker and a base placement,
 * and a controller finds placements by module and name. Add() registers parameters that note their
 * name in asked, so a test sees both the order of the checks and where they stop. The builder test
 * joins library and controller and covers names that neither of them knows.
 */
#include "ads_analytics/AdsTest.h"
#include "ads_analytics/ads/AdPlacements.h"
#include "framework/helpers/Errors.h"

namespace yard {
namespace {

using testing::ElementsAre;

// Lower numbers run first, so this goes ahead of the default priority 0 and kLast goes behind it.
constexpr int kFirst = std::numeric_limits<int>::min() + 2;
constexpr int kLast = std::numeric_limits<int>::max();

class PlacementsTest : public AdsTest {
protected:
    // Returns the pointer that the library now gives out for this name. Adding the same module and
    // name again replaces the entry. The check copies name and answer because it is run after this
    // call has returned.
    AdParameterPtr Add(AdModule module, const std::string& name, bool answer, int priority = 0) {
        parameters.Add({module, name,
                        [this, name, answer](const std::string&) {
                            asked.push_back(name);
                            return answer;
                        },
                        priority});
        return parameters.GetAdAvailabilityParameter(module, name);
    }

    AdAvailabilityParametersLib parameters;
    AdPlacementsController placements;
    std::vector<std::string> asked;
};

TEST_F(PlacementsTest, ParametersRunByPriorityAndTheFirstRefusalStops) {
    const auto last = Add(AdModule::Interstitial, "Default", true, kLast);
    const auto gate = Add(AdModule::Interstitial, "Gate", true);
    const auto first = Add(AdModule::Interstitial, "DataExists", false, kFirst);
    // Listed in the reverse of their priorities, so that only sorting can put "DataExists" first.
    // It refuses, and the other two are never asked.
    const AdPlacementSpec placement(AdModule::Interstitial, "Menu", {last, gate, first}, nullptr);
    EXPECT_FALSE(placement.IsAvailable());
    EXPECT_THAT(asked, ElementsAre("DataExists"));
    // With no parameters and no checker there is nothing to refuse, so the placement is available.
    EXPECT_TRUE(AdPlacementSpec(AdModule::Banner, "Bare", {}, nullptr).IsAvailable());
}

TEST_F(PlacementsTest, ADerivedPlacementRunsBothCheckersAndNeedsBoth) {
    const AdPlacementSpec base(AdModule::Interstitial, "Default", {Add(AdModule::Interstitial, "Gate", true)},
                               [this](const std::string&) {
                                   asked.push_back("base checker");
                                   return true;
                               });
    // Has no parameters of its own, so the "Gate" in the list below comes from the base.
    const AdPlacementSpec derived("Shop", base, {}, [this](const std::string&) {
        asked.push_back("own checker");
        return false;
    });
    EXPECT_FALSE(derived.IsAvailable());
    EXPECT_TRUE(derived.IsAvailableByConfig());
    // The first three entries come from IsAvailable(), which asks the base checker even after the
    // own one has refused. The last comes from IsAvailableByConfig(), which runs the parameters
    // without the checkers and so returns true.
    EXPECT_THAT(asked, ElementsAre("Gate", "own checker", "base checker", "Gate"));
}

TEST_F(PlacementsTest, AnUnknownNameFallsBackToACopyOfDefault) {
    placements.AddPlacement(std::make_shared<AdPlacementSpec>(
        AdModule::Interstitial, "Default", std::vector{Add(AdModule::Interstitial, "Default", true)}, nullptr));
    // Asked twice, so that the first lookup and a repeated one are both covered.
    EXPECT_TRUE(placements.IsAdModuleByPlacementAvailable(AdModule::Interstitial, "Unknown"));
    EXPECT_TRUE(placements.IsAdModuleByPlacementAvailable(AdModule::Interstitial, "Unknown"));
    EXPECT_NE(placements.GetPlacement(AdModule::Interstitial, "Unknown"), nullptr);
    // The config query does not fall back to "Default", so a name not asked for before is refused.
    EXPECT_FALSE(placements.IsAdModuleByPlacementConfigAvailable(AdModule::Interstitial, "Other"));
    // "Default" exists for interstitials only, and names are looked up within their module.
    EXPECT_FALSE(placements.IsAdModuleByPlacementAvailable(AdModule::Banner, "Default"));
}

TEST_F(PlacementsTest, ReplacedParametersLeaveEarlierPlacementsAlone) {
    const auto old = Add(AdModule::Interstitial, "Default", true);
    const AdPlacementSpec before(AdModule::Interstitial, "Default", {old}, nullptr);
    // Replaces the library's entry. The earlier placement holds the old parameter itself and not
    // its name, so its answer stays true.
    Add(AdModule::Interstitial, "Default", false);
    EXPECT_TRUE(before.IsAvailable());
    EXPECT_FALSE(parameters.GetAdAvailabilityParameter(AdModule::Interstitial, "Default")->IsAvailable("x"));
}

TEST_F(PlacementsTest, TheBuilderNamesWhatIsMissing) {
    Add(AdModule::RewardedVideo, "Default", true);
    placements.AddPlacement(std::make_shared<AdPlacementSpec>(
        AdModule::RewardedVideo, "Default",
        std::vector{parameters.GetAdAvailabilityParameter(AdModule::RewardedVideo, "Default")}, nullptr));
    const AdPlacementBuilder builder(parameters, placements);
    // A string in third place names a base placement, while a list names parameters, as in the
    // next call.
    EXPECT_TRUE(
        builder.CreatePlacementSpec({AdModule::RewardedVideo, "BuyItem", "Default", {}, nullptr})->IsAvailable());
    EXPECT_THROW(builder.CreatePlacementSpec({AdModule::RewardedVideo, "X", {"Nope"}, nullptr}), KeyNotFoundError);
    // The message names the placement being built, X, and not the base "Missing" that could not be
    // found.
    EXPECT_THAT(ErrorOf([&] {
                    builder.CreatePlacementSpec({AdModule::RewardedVideo, "X", "Missing", {}, nullptr});
                }),
                testing::StrEq("RewardedVideo placement with name X doesn't exist"));
}

} // namespace
} // namespace yard

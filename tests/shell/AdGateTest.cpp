/*
 * Checks which advertising requests the gate lets through, given the settings of an A/B test. A
 * test changes those settings in place through Data, calls the gate and reads what got past it
 * from the local analytics records. Requests keeps its place in that list between calls, so it has
 * to be called once beforehand to discard what start-up left there.
 */
#include <gmock/gmock.h>

#include "host/reporting/LocalReporting.h"
#include "shell/ads/KelpAbTestData.h"
#include "shell/ads/KelpAbTestService.h"
#include "shell/ads/KelpAdvertisingManager.h"
#include "support/game/GameTest.h"

namespace yard {

namespace {

class AdGateTest : public GameTest {
protected:
    void SetUp() override { Play("boot veteran"); }

    /// The game's data is filled in place at start-up; a test stands in for the manifest.
    static InGameAdvertisingAbTestData& Data() {
        // The gate must see changes without a reload, so this hands out the service's own object
        // and not a copy.
        return const_cast<InGameAdvertisingAbTestData&>(Get<KelpAbTestService>().InGameAdvertisingTestData());
    }

    /// The placements of the requests that reached the advertising manager since the last call.
    std::vector<std::string> Requests() {
        // Gives the events two frames to reach the records before they are read.
        Play("frames 2");
        const std::vector<Json> records =
            static_cast<LocalAnalyticsBackend&>(IAnalyticsBackend::Current()).Sink().Records();
        std::vector<std::string> placements;
        for (std::size_t i = _seen; i < records.size(); ++i) {
            // Matching the ending covers interstitials and rewarded videos alike.
            if (records[i].value("name", "").ends_with("_availability_check"))
                placements.push_back(records[i]["parameters"].value("placement", ""));
        }
        _seen = records.size();
        return placements;
    }

private:
    // Index of the first record not yet read; it relies on the list growing at its end.
    std::size_t _seen = 0;
};

TEST_F(AdGateTest, GameInterstitialsPassOnlyWhereTheDataAllows) {
    auto& gate = Get<KelpAdvertisingManager>();
    Requests();
    gate.TryShowAdByModule(AdModule::Interstitial, CustomAdPlacementType::ChangeMap);
    gate.TryShowAdByModule(AdModule::RewardedVideo, CustomAdPlacementType::BuyItem);
    EXPECT_THAT(Requests(), testing::ElementsAre("BuyItem")) << "interstitials are off by default";

    // Two switches apply to a map change, the general one and its own. Clearing the yard passes
    // with the general one alone.
    Data().isInGameInterstitialAvailable = true;
    Data().isNeedShowInterstitialAfterMapChanged = false;
    gate.TryShowAdByModule(AdModule::Interstitial, CustomAdPlacementType::ChangeMap);
    gate.TryShowAdByModule(AdModule::Interstitial, CustomAdPlacementType::ClearAll);
    EXPECT_THAT(Requests(), testing::ElementsAre("ClearAll"));
}

TEST_F(AdGateTest, CountedInterstitialsFollowTheirPeriod) {
    Data().isInGameInterstitialAvailable = true;
    auto& gate = Get<KelpAdvertisingManager>();
    // A period of 4 asks at counts 4 and 8, zero switches the requests off, and -1 asks at each
    // count.
    for (const auto& [period, expected] : {std::pair{4, std::vector{4, 8}},
                                           {0, std::vector<int>{}},
                                           {-1, std::vector{1, 2, 3, 4, 5, 6, 7, 8}},
                                           {3, std::vector{3, 6}}}) {
        std::vector<int> asked;
        Requests();
        for (int count = 1; count <= 8; ++count) {
            gate.TryShowCountedInterstitial(CustomAdPlacementType::UndoAction, count, period);
            // Read after each call, so that a request is credited to the count that caused it.
            if (!Requests().empty()) asked.push_back(count);
        }
        EXPECT_EQ(asked, expected) << period;
    }
}

} // namespace

} // namespace yard

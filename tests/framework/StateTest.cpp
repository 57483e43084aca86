/*
 * Checks that preferences and states survive a restart, fall back to defaults when their text is
 * damaged, and reach listeners by path. DataStateService keeps values in memory and, when told to
 * write through, also in the store that CustomPlayerPrefs reads, so a test can write by one route
 * and check by the other. Restart parts the two: memory goes, the store stays.
 */
#include "FrameworkTest.h"
#include "framework/abstraction/AbTestRecords.h"
#include "framework/abstraction/AdRecords.h"
#include "framework/helpers/Errors.h"
#include "framework/state/DataStateService.h"
#include "framework/state/StatisticsManager.h"
#include "framework/state/StorageUtility.h"

namespace yard {
namespace {

namespace Prefs = CustomPlayerPrefs;
using Record = std::shared_ptr<AbTestRvSettings>;

class StateTest : public FrameworkTest {
protected:
    static IDataStateService& States() { return DataStateService::Instance(); }
    const DateTime noon{2024, 3, 9, 12, 0, 0, DateKind::Utc};
};

TEST_F(StateTest, TypedPreferencesComeBackInTheNextRun) {
    Prefs::SetBool("flag", true);
    Prefs::SetInt("two", 2);
    Prefs::SetDouble("tenth", 0.1);
    Prefs::SetDateTime("date", noon);
    Prefs::SetObjectValue("record", AbTestRvSettings{.rewardValue = 2.5f});
    Prefs::SetObjectValue("none", Record());
    StorageUtility::Instance().Save("id", "abc");
    Restart();

    EXPECT_EQ(Prefs::GetInt("flag"), 1);
    EXPECT_FALSE(Prefs::GetBool("two", true));
    // Doubles are kept as text with 17 significant digits, enough to give back the very same
    // double.
    EXPECT_EQ(Prefs::GetString("tenth"), "0.10000000000000001");
    EXPECT_EQ(Prefs::GetDouble("tenth"), 0.1);
    EXPECT_EQ(Prefs::GetDateTime("date").ToIso(), noon.ToIso());
    EXPECT_EQ(Prefs::GetObjectValue<Record>("record")->rewardValue, 2.5f);
    EXPECT_TRUE(Prefs::GetObjectValue("none", std::make_shared<AbTestRvSettings>()));
    EXPECT_EQ(StorageUtility::Instance().Load("id"), "abc");
}

TEST_F(StateTest, DamagedTextsAreLoggedAndReadAsTheDefault) {
    // Each text fails all three readers: a comma is no decimal point, the JSON breaks off, and the
    // number has a letter behind it. One error for each failed read makes 3 per text.
    for (const char* damaged : {"0,5", "{\"RewardValue\": ", "4611686018427387903x"}) {
        Restart();
        Prefs::SetString("key", damaged);
        EXPECT_EQ(Prefs::GetDouble("key", 7), 7);
        EXPECT_EQ(Prefs::GetDateTime("key", noon), noon);
        EXPECT_EQ(States().Get<AbTestRvSettings>("key").rewardValue, 50);
        EXPECT_EQ(TakeErrors().size(), 3u) << damaged;
    }
    // Without the trailing letter this is a valid 64-bit integer, so the fault shows only when it
    // is turned into a date.
    Prefs::SetString("key", "4611686018427387903");
    EXPECT_EQ(Prefs::GetDateTime("key", noon), noon) << "a number beyond the calendar";
    EXPECT_EQ(TakeErrors().size(), 1u);
}

TEST_F(StateTest, OnlyStatesWrittenThroughOutliveTheRun) {
    States().Set("analytics.shown_interstitials", 7, true);
    States().Set("app.flag", true, true);
    States().Set("app.record", std::make_shared<AbTestRvSettings>(AbTestRvSettings{.rewardValue = 3}), true);
    States().Set("app.fleeting", 1.5f);
    Restart();

    int inMemory = 0;
    // TryGet looks in memory alone, which the restart has emptied; the Get below goes on to the
    // store and finds 7.
    EXPECT_FALSE(States().TryGet("analytics.shown_interstitials", inMemory));
    EXPECT_EQ(States().Get("analytics.shown_interstitials", 0), 7);
    EXPECT_EQ(Prefs::GetInt("app.flag"), 1);
    EXPECT_EQ(States().Get<Record>("app.record")->rewardValue, 3);
    EXPECT_EQ(States().Get("app.fleeting", 9.0f), 9.0f);
    // The Get above leaves its float default under the path, so asking for a string meets a value
    // of the wrong type, not a missing one.
    EXPECT_THROW(States().Get<std::string>("app.fleeting"), InvalidCastError);

    States().Remove("app.flag");
    EXPECT_FALSE(States().Get("app.flag", false));
}

TEST_F(StateTest, ANodeGoesOnlyWithTheValueOfItsName) {
    DataState state;
    state.Set("a.b", 1);
    // Here a is only a step on the way to a.b and has no value, so nothing is removed. Once it
    // holds 2, removing it takes a.b along, which then reads as 0.
    state.Remove("a");
    EXPECT_EQ(state.Get<int>("a.b"), 1);
    state.Set("a", 2);
    state.Remove("a");
    EXPECT_EQ(state.Get<int>("a.b"), 0);
}

TEST_F(StateTest, ListenersHearTheirExactPathUntilTheirGroupStops) {
    DataState state;
    std::string heard;
    const StateCallback note = [&](const std::any& before, const std::any& after) {
        heard += fmt::format("{}>{} ", std::any_cast<int>(before), std::any_cast<int>(after));
    };
    state.AddListener("a", note);
    // Listeners added from here on belong to the group menu. The one on a came earlier, so it
    // outlives Stop and still hears the 6, while the 5 on a.b goes unheard.
    state.Listen("menu");
    state.AddListener("a.b", note);
    state.Set("a.b", 4);
    state.Set("a.b", 4);
    state.Stop("menu");
    state.Set("a.b", 5);
    state.Set("a", 6);
    EXPECT_EQ(heard, "0>4 4>4 0>6 ");
}

TEST_F(StateTest, StatisticsAnnounceOnlyRealLevelChanges) {
    StatisticsManager statistics;
    std::vector<int> levels;
    statistics.OnCurrentLevelChanged += [&](int level) { levels.push_back(level); };
    for (const int level : {1, 3, 3}) statistics.SetCurrentLevelNumber(level);
    EXPECT_THAT(levels, ElementsAre(3));
    EXPECT_EQ(Prefs::GetInt("current_level_number"), 3);
    EXPECT_TRUE(statistics.IsSoundEnabled() && statistics.IsMusicEnabled());
}

TEST_F(StateTest, AManifestFillsTheRecordsByPropertyName) {
    ModulesSamplingAbTestData sampling;
    EXPECT_EQ(sampling.samplingTestDataPerModule.begin()->second.samplingDropEvents.size(), 71u);
    ReadJsonText(R"({"Other": 1, "SamplingTestDataPerModule": {"Own": {"SamplingDropPercent": 10}}})", sampling);
    // The map that is read replaces the default one instead of merging with it, and the unknown
    // key Other is skipped.
    EXPECT_EQ(sampling.samplingTestDataPerModule.size(), 1u);
    EXPECT_EQ(sampling.samplingTestDataPerModule.at("Own").samplingDropPercent, 10);

    AbTestPopupData popup;
    // The JSON is well formed, but "15" is refused as a version where "1.0" is taken below. The
    // failed read leaves the earlier 14.5 in place.
    EXPECT_ANY_THROW(ReadJsonText(R"({"AttPopupTargetIosVersion": "15"})", popup));
    EXPECT_EQ(popup.AttPopupTargetIosVersion(), "14.5");
    EXPECT_TRUE(popup.IsShowGdprPopup());
    ReadJsonText(R"({"AttPopupTargetIosVersion": "1.0"})", popup);
    EXPECT_TRUE(popup.IsShowAttPopup());
}

} // namespace
} // namespace yard

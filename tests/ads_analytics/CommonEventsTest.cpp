/*
 * Checks which counter values CommonEvents reports and which it passes over in silence. Nothing
 * here starts a processor, so sent events stay as JSON in player prefs, and Sent() reads them back
 * as short lines. Comparing whole lists therefore proves the silences as well as the sends.
 * Playtime is checked through its timer component, and impressions through the separate cache of
 * conversion events.
 */
#include "ads_analytics/AdsTest.h"
#include "ads_analytics/analytics/AnalyticsCache.h"
#include "ads_analytics/analytics/CommonEvents.h"
#include "engine/core/Json.h"
#include "engine/scene/SceneObject.h"
#include "framework/state/CustomPlayerPrefs.h"

namespace yard {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

/// Before the processor is up every event waits in the cache, in order: a plain record of what was sent.
class CommonEventsTest : public AdsTest {
protected:
    // Writes each cached event as its name followed by its "count" or "amount" value, so a count
    // of 1 gives "rewarded_shown 1". Other parameters are left out. An empty name selects all
    // events.
    std::vector<std::string> Sent(const std::string& name = "") {
        std::vector<std::string> found;
        const std::string text = CustomPlayerPrefs::GetString(CachedEvent::kKey);
        // With nothing cached the text is empty, which is not valid JSON and could not be parsed.
        if (text.empty()) return found;
        for (const Json& event : Json::parse(text)) {
            const std::string eventName = event["eventName"].get<std::string>();
            if (!name.empty() && eventName != name) continue;
            std::string line = eventName;
            for (const auto& [key, value] : event["parameters"].items()) {
                if (key == "count" || key == "amount") line += " " + value.get<std::string>();
            }
            found.push_back(line);
        }
        return found;
    }
};

TEST_F(CommonEventsTest, CountedMatchesAreTheListedOnesAndEveryTenthUpTo200) {
    // Goes on to 210 because that is also a multiple of ten: its absence from the list shows that
    // reporting ends at 200.
    for (int match = 1; match <= 210; ++match) CommonEvents::SendMatchesCount(match);
    std::vector<std::string> expected;
    for (const int match :
         {1, 3, 7, 10, 15, 20, 30, 40, 50, 60, 70, 80, 90, 100, 110, 120, 130, 140, 150, 160, 170, 180, 190, 200}) {
        expected.push_back("matches_count " + std::to_string(match));
    }
    EXPECT_THAT(Sent(), ElementsAreArray(expected));
}

TEST_F(CommonEventsTest, AdCountersReportTheFirstAndEveryFifth) {
    for (int shown = 0; shown < 10; ++shown) CommonEvents::SendInterstitialShow();
    // The first rewarded advert but the eleventh in the combined count. As 11 is not a multiple of
    // five, the combined list still ends at 10.
    CommonEvents::SendRewardedVideoShow();
    EXPECT_THAT(Sent("interstitials_shown"),
                ElementsAre("interstitials_shown 1", "interstitials_shown 5", "interstitials_shown 10"));
    EXPECT_THAT(Sent("interstitials_and_rewarded_shown"),
                ElementsAre("interstitials_and_rewarded_shown 1", "interstitials_and_rewarded_shown 5",
                            "interstitials_and_rewarded_shown 10"));
    EXPECT_THAT(Sent("rewarded_shown"), ElementsAre("rewarded_shown 1"));
}

TEST_F(CommonEventsTest, SoftCurrencyReportsTheNewestThousandReached) {
    // The amounts add up: 600 reaches no thousand, 1200 reaches 1000, and 3700 passes both 2000
    // and 3000 but reports only 3000.
    CommonEvents::SendEarnedSoftCurrency(600);
    CommonEvents::SendEarnedSoftCurrency(600);
    CommonEvents::SendEarnedSoftCurrency(2500);
    EXPECT_THAT(Sent(), ElementsAre("earned_soft_currency 1000", "earned_soft_currency 3000"));
}

TEST_F(CommonEventsTest, PlaytimeCountsStepsOfHalfAMinuteAcrossRunsAndReportsEveryFive) {
    // Stored before the timer is created, as if by an earlier run. 270 seconds are nine steps of
    // 30, so one more step makes 300 seconds, or five minutes.
    CustomPlayerPrefs::SetInt(PlaytimeTimer::kPlaytimeKey, 270);
    auto& timer = SceneObject::Create("PlaytimeTimer").AddComponent<PlaytimeTimer>();
    std::vector<int> minutes;
    timer.OnPlaytimeShouldBeSent += [&](int count) { minutes.push_back(count); };
    // One second short of a step, so nothing may be reported yet; the next two seconds complete
    // it.
    RunSeconds(29);
    EXPECT_THAT(minutes, ElementsAre());
    RunSeconds(2);
    EXPECT_THAT(minutes, ElementsAre(5));
    // The stored value grows by whole steps: it is 300 although about 301 seconds have been
    // played.
    EXPECT_EQ(CustomPlayerPrefs::GetInt(PlaytimeTimer::kPlaytimeKey), 300);
}

TEST_F(CommonEventsTest, AnImpressionAboveOneDollarSendsNoRevenueEvent) {
    const std::string impression = R"({"network_name": "Local", "max_ad_unit_id": "unit", "ad_format": "Banner"})";
    CommonEvents::SendImpressionData("max", impression, "unit", 1.5f);
    // The key must be missing altogether, so the impression at 1.5 has left no conversion event
    // behind. The one at 0.5 is then the only entry.
    EXPECT_FALSE(CustomPlayerPrefs::HasKey(CachedConversionEvent::kKey));
    CommonEvents::SendImpressionData("max", impression, "unit", 0.5f);
    const Json conversions = Json::parse(CustomPlayerPrefs::GetString(CachedConversionEvent::kKey));
    ASSERT_EQ(conversions.size(), 1u);
    EXPECT_EQ(conversions[0]["parameters"]["ad_source"], "Local");
    // The impression text has no placement, and the event still carries the parameter as an empty
    // string.
    EXPECT_EQ(conversions[0]["parameters"]["placement"], "");
}

} // namespace
} // namespace yard

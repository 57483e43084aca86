/*
 * Checks how ad revenue adds up towards the thresholds of a country's group, and on which days
 * after the first launch a retention day is counted. The revenue tests feed amounts to a tracker
 * and collect each reported threshold as text, such as "high 0.1". Total, country and group live
 * in the player preferences, so a second tracker carries on from the first.
 */
#include "ads_analytics/AdsTest.h"
#include "ads_analytics/analytics/CommonEvents.h"
#include "ads_analytics/reporting/AdRevenueTracker.h"
#include "engine/core/Clock.h"
#include "engine/core/Strings.h"
#include "framework/state/CustomPlayerPrefs.h"

namespace yard {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class RevenueTest : public AdsTest {
protected:
    std::shared_ptr<AdRevenueAbTestData> Groups() {
        CountriesGroupsMap groups;
        groups.Set("low", {{"IN", "BR"}, {1.0f}});
        // The thresholds are out of order and "us" is in lower case on purpose: the tests pass
        // "US" and still expect the right group and threshold.
        groups.Set("high", {{"us", "GB"}, {0.5f, 0.1f, 1.0f}});
        return std::make_shared<AdRevenueAbTestData>(groups);
    }

    void Add(AdRevenueTracker& tracker, float revenue, const std::string& code = "US") {
        tracker.AddRevenueNow(revenue, code, [this](const std::string& group, float threshold) {
            reports.push_back(group + " " + strings::FormatFloat(threshold));
        });
    }

    std::vector<std::string> reports;
};

TEST_F(RevenueTest, ThresholdsOfTheCountrysGroupAreReportedOnceEach) {
    AdRevenueTracker tracker(Groups());
    // The total goes 0.05, 0.12, 0.2 and passes 0.1 at the second amount. Zero and negative
    // amounts leave it at 0.2.
    for (const float revenue : {0.05f, 0.07f, 0.08f, 0.0f, -1.0f}) Add(tracker, revenue);
    EXPECT_THAT(reports, ElementsAre("high 0.1"));
    // Going from 0.2 to 1.2 passes both 0.5 and 1, and just the higher one is reported.
    Add(tracker, 1.0f);
    EXPECT_THAT(reports, ElementsAre("high 0.1", "high 1"));
    EXPECT_EQ(CustomPlayerPrefs::GetString(AdRevenueTracker::kCountryGroupKey), "high");

    Relaunch();
    AdRevenueTracker later(Groups());
    EXPECT_NEAR(later.TotalRevenue(), 1.2f, 1e-5);
    // 1.2 + 0.5 = 1.7 passes no threshold that 1.2 had not passed already, so nothing is added.
    Add(later, 0.5f, "IN");
    EXPECT_THAT(reports, ElementsAre("high 0.1", "high 1"));
}

TEST_F(RevenueTest, AStoredGroupThatIsGoneIsFoundAgainFromTheCountry) {
    CustomPlayerPrefs::SetString(AdRevenueTracker::kCountryGroupKey, "retired");
    CustomPlayerPrefs::SetString(AdRevenueTracker::kCountryCodeKey, "BR");
    AdRevenueTracker tracker(Groups());
    // The stored country BR is used and not the US passed here; US would have given "high 1".
    Add(tracker, 1.5f, "US");
    EXPECT_THAT(reports, ElementsAre("low 1"));
}

TEST_F(RevenueTest, WithoutGroupsRevenueOnlyAddsUp) {
    AdRevenueTracker tracker(nullptr);
    Add(tracker, 2);
    EXPECT_THAT(reports, IsEmpty());
    EXPECT_EQ(tracker.TotalRevenue(), 2);
    // The bound is inclusive: it is the largest threshold not above the value, and there is none
    // below the smallest.
    EXPECT_EQ(AdRevenueTracker::GetLowerBound({0.1f, 0.5f}, 0.5f), 0.5f);
    EXPECT_EQ(AdRevenueTracker::GetLowerBound({0.1f, 0.5f}, 0.05f), std::nullopt);
}

TEST_F(RevenueTest, RetentionCountsCalendarDaysFromTheFirstLaunch) {
    const DateTime first(2024, 3, 1, 23, 0, 0, DateKind::Local);
    CommonGameAnalyticsTracker::SetFirstLaunchDate(first);
    const std::pair<DateTime, int> cases[] = {
        {first.AddHours(2), -1}, {first.AddHours(5), 1}, {first.AddDays(2), 2},  {first.AddDays(3), 3},
        {first.AddDays(4), -1},  {first.AddDays(5), 5},  {first.AddDays(6), -1}, {first.AddDays(7), 7},
    };
    for (const auto& [now, day] : cases) {
        SimulatedClock clock(now.ToUtc());
        EXPECT_EQ(CommonGameAnalyticsTracker::CurrentRetentionDay(), day) << now.ToIso();
    }
}

} // namespace
} // namespace yard

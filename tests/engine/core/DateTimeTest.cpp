/*
 * Checks dates, their text and packed forms, and the simulated clock. The fixture switches the
 * whole process to a fixed time zone before each test and puts the former one back afterwards. The
 * expected offsets, +01:00 in winter and +02:00 in summer, depend on that zone, and one test
 * switches it again halfway through.
 */
#include "engine/core/DateTime.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/core/Clock.h"

namespace yard {
namespace {

/// Runs an hour east of Greenwich, where the clocks go forward on 31 March 2024.
class DateTimeTest : public ::testing::Test {
protected:
    DateTimeTest() {
        // Copied into a string, since a later setenv may invalidate the pointer. An absent
        // variable stays nullopt, so that the destructor unsets it rather than leaving it empty.
        if (const char* zone = std::getenv("TZ")) _zone = zone;
        // POSIX counts offsets westward, so -1 means an hour east. M3.5.0 is the last Sunday of
        // March.
        UseZone("CET-1CEST,M3.5.0,M10.5.0/3");
    }
    ~DateTimeTest() override { UseZone(_zone); }

    static void UseZone(const std::optional<std::string>& zone) {
        zone ? setenv("TZ", zone->c_str(), 1) : unsetenv("TZ");
        // Makes the C library read the changed variable.
        tzset();
    }

private:
    std::optional<std::string> _zone;
};

TEST_F(DateTimeTest, CountsTicksFromYearOne) {
    EXPECT_EQ(DateTime(1970, 1, 1).Ticks(), 621'355'968'000'000'000);
    EXPECT_EQ(DateTime::Max().ToIso(), "9999-12-31T23:59:59.9999999");
    EXPECT_EQ(DateTime::FromUnixMilliseconds(1'709'210'096'789).Format("dd.MM.yyyy HH:mm:ss.fffZ"),
              "29.02.2024 12:34:56.789Z");
    EXPECT_THROW(DateTime(2023, 2, 29), std::out_of_range);
    EXPECT_THROW(DateTime::Min().AddSeconds(-1), std::out_of_range);
}

TEST_F(DateTimeTest, ADayAfterMidnightIsMidnightAcrossAClockChange) {
    const DateTime before(2024, 3, 31, 0, 0, 0, DateKind::Local);
    const DateTime after = before.AddDays(1);
    EXPECT_EQ(before.ToIso(), "2024-03-31T00:00:00+01:00");
    EXPECT_EQ(after.ToIso(), "2024-04-01T00:00:00+02:00");
    // The clocks skip an hour that night, so the calendar day lasts 23 hours.
    EXPECT_EQ(after.ToUnixSeconds() - before.ToUnixSeconds(), 23 * 3600);
}

TEST_F(DateTimeTest, ReadsIsoText) {
    const std::pair<const char*, const char*> cases[] = {
        {"2024-01-05", "2024-01-05T00:00:00"},
        {"2024-01-05T10:20:30.250Z", "2024-01-05T10:20:30.25Z"},
        {"2024-01-05T10:20:30.123456789", "2024-01-05T10:20:30.1234567"},
        {"2024-01-05T22:00:00-05:30", "2024-01-06T04:30:00+01:00"},
        {"0001-01-01T00:00:00+09:00", "0001-01-01T00:00:00+01:00"},
    };
    // An offset is converted to local time: 22:00 at -05:30 is 03:30 UTC, hence 04:30 here. Digits
    // beyond the seventh are cut, and a moment before year one stops at the minimum.
    for (const auto& [text, expected] : cases) EXPECT_EQ(DateTime::ParseIso(text).value().ToIso(), expected);
    for (const char* bad : {"", "2024-13-01", "2024-01-05T25:00:00", "2024-01-05T10:20:30.", "2024-01-05T10:20Zulu"}) {
        EXPECT_FALSE(DateTime::ParseIso(bad)) << bad;
    }
}

TEST_F(DateTimeTest, PacksWithItsKindAndALocalDateFollowsTheZone) {
    const DateTime noon(2024, 1, 5, 12, 0, 0, DateKind::Local);
    for (const DateTime date : {noon, noon.ToUtc(), DateTime::Min(), DateTime::Min().WithKind(DateKind::Local)}) {
        EXPECT_EQ(DateTime::Unpack(date.Pack()).ToIso(), date.ToIso());
    }
    const std::int64_t packed = noon.Pack();
    UseZone("EST5");
    // Noon at +01:00 is 11:00 UTC, which is 06:00 in the new zone.
    EXPECT_EQ(DateTime::Unpack(packed).ToIso(), "2024-01-05T06:00:00-05:00");
}

TEST_F(DateTimeTest, AStopwatchFollowsSimulatedTimeButNotAChangeOfDate) {
    SimulatedClock clock(DateTime(2024, 1, 5, 23, 30, 0, DateKind::Utc));
    // 23:30 UTC is already 00:30 of the next day locally.
    EXPECT_EQ(Clock::Today(), DateTime(2024, 1, 6));
    Stopwatch stopwatch = Stopwatch::StartNew();
    clock.Advance(TimeSpan::FromMilliseconds(300));
    clock.Set(Clock::Now().AddDays(2));
    stopwatch.Stop();
    clock.Advance(TimeSpan::FromSeconds(5));
    // Only the first Advance counts: Set moves the date alone, and the five seconds come after
    // Stop.
    EXPECT_EQ(stopwatch.ElapsedMilliseconds(), 300);
    EXPECT_EQ(Clock::UtcNow().ToIso(), "2024-01-07T23:30:05.3Z");
}

} // namespace
} // namespace yard

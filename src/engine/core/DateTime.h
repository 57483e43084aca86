#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/JsonFwd.h"

namespace yard {

/// A signed duration in ticks of 100 nanoseconds.
class TimeSpan {
public:
    static constexpr std::int64_t kTicksPerMillisecond = 10'000;
    static constexpr std::int64_t kTicksPerSecond = 1000 * kTicksPerMillisecond;
    static constexpr std::int64_t kTicksPerMinute = 60 * kTicksPerSecond;
    static constexpr std::int64_t kTicksPerHour = 60 * kTicksPerMinute;
    static constexpr std::int64_t kTicksPerDay = 24 * kTicksPerHour;

    constexpr TimeSpan() = default;
    static constexpr TimeSpan FromTicks(std::int64_t ticks) { return TimeSpan(ticks); }
    /// These round to the nearest tick, and throw std::out_of_range for NaN or a value that does not fit.
    static TimeSpan FromMilliseconds(double value) { return FromUnits(value, kTicksPerMillisecond); }
    static TimeSpan FromSeconds(double value) { return FromUnits(value, kTicksPerSecond); }
    static TimeSpan FromMinutes(double value) { return FromUnits(value, kTicksPerMinute); }
    static TimeSpan FromHours(double value) { return FromUnits(value, kTicksPerHour); }
    static TimeSpan FromDays(double value) { return FromUnits(value, kTicksPerDay); }

    constexpr std::int64_t Ticks() const { return _ticks; }

    /// The whole duration in one unit.
    constexpr double TotalMilliseconds() const { return In(kTicksPerMillisecond); }
    constexpr double TotalSeconds() const { return In(kTicksPerSecond); }
    constexpr double TotalMinutes() const { return In(kTicksPerMinute); }
    constexpr double TotalHours() const { return In(kTicksPerHour); }
    constexpr double TotalDays() const { return In(kTicksPerDay); }

    /// The components as a clock shows them; all are negative or zero for a negative duration.
    constexpr int Days() const { return static_cast<int>(_ticks / kTicksPerDay); }
    constexpr int Hours() const { return static_cast<int>(_ticks / kTicksPerHour % 24); }
    constexpr int Minutes() const { return static_cast<int>(_ticks / kTicksPerMinute % 60); }
    constexpr int Seconds() const { return static_cast<int>(_ticks / kTicksPerSecond % 60); }
    constexpr int Milliseconds() const { return static_cast<int>(_ticks / kTicksPerMillisecond % 1000); }

    constexpr TimeSpan Abs() const { return TimeSpan(_ticks < 0 ? -_ticks : _ticks); }
    constexpr TimeSpan operator-() const { return TimeSpan(-_ticks); }
    constexpr TimeSpan operator+(TimeSpan other) const { return TimeSpan(_ticks + other._ticks); }
    constexpr TimeSpan operator-(TimeSpan other) const { return TimeSpan(_ticks - other._ticks); }
    constexpr auto operator<=>(const TimeSpan&) const = default;

private:
    constexpr explicit TimeSpan(std::int64_t ticks) : _ticks(ticks) {}
    constexpr double In(std::int64_t unit) const { return static_cast<double>(_ticks) / static_cast<double>(unit); }
    static TimeSpan FromUnits(double value, std::int64_t ticksPerUnit);

    std::int64_t _ticks = 0;
};

/// Which clock a date was read from.
enum class DateKind { Unspecified, Utc, Local };

/// A reading of a calendar and clock, in ticks since midnight on 1 January of year 1. `Clock` gives the current one.
///
/// Arithmetic and comparison work on the reading and ignore the kind: adding a day to a local midnight gives the next
/// local midnight even when the clocks change in between. Convert first to compare a local date with a UTC one.
/// Anything that would leave the years 1 to 9999 throws std::out_of_range.
class DateTime {
public:
    /// The earliest date, which also stands for "never".
    constexpr DateTime() = default;
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
             DateKind kind = DateKind::Unspecified);

    static constexpr DateTime Min() { return {}; }
    static DateTime Max();
    static DateTime UnixEpoch();
    static DateTime FromTicks(std::int64_t ticks, DateKind kind = DateKind::Unspecified);
    static DateTime FromUnixSeconds(std::int64_t seconds);
    static DateTime FromUnixMilliseconds(std::int64_t milliseconds);

    std::int64_t Ticks() const { return _ticks; }
    DateKind Kind() const { return _kind; }
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return TimeOfDay().Hours(); }
    int Minute() const { return TimeOfDay().Minutes(); }
    int Second() const { return TimeOfDay().Seconds(); }
    int Millisecond() const { return TimeOfDay().Milliseconds(); }
    TimeSpan TimeOfDay() const { return TimeSpan::FromTicks(_ticks % TimeSpan::kTicksPerDay); }
    /// Midnight at the start of this day, of the same kind.
    DateTime Date() const { return *this - TimeOfDay(); }

    DateTime AddDays(double days) const { return *this + TimeSpan::FromDays(days); }
    DateTime AddHours(double hours) const { return *this + TimeSpan::FromHours(hours); }
    DateTime AddMinutes(double minutes) const { return *this + TimeSpan::FromMinutes(minutes); }
    DateTime AddSeconds(double seconds) const { return *this + TimeSpan::FromSeconds(seconds); }
    DateTime AddMilliseconds(double milliseconds) const { return *this + TimeSpan::FromMilliseconds(milliseconds); }

    /// The same reading under another kind.
    DateTime WithKind(DateKind kind) const { return FromTicks(_ticks, kind); }
    /// The same instant in the other zone, held inside the calendar. An unspecified date counts as the opposite kind.
    DateTime ToUtc() const;
    DateTime ToLocal() const;
    /// How far this reading is ahead of UTC: zero for a UTC date, otherwise the machine's zone at that time.
    TimeSpan UtcOffset() const;
    std::int64_t ToUnixSeconds() const;
    std::int64_t ToUnixMilliseconds() const;

    /// One number for storage: ticks in the low 62 bits, bit 62 for UTC, bit 63 for local. A local date is stored as
    /// its instant in UTC, so it comes back right in another zone.
    std::int64_t Pack() const;
    static DateTime Unpack(std::int64_t packed);

    /// "2024-03-09T14:05:00.25+01:00": a fraction only when there is one; "Z" for UTC; no suffix when unspecified.
    std::string ToIso() const;
    /// Reads a date with optional time, fraction and zone. "Z" gives a UTC date, an offset gives the local date.
    static std::optional<DateTime> ParseIso(std::string_view text);
    /// Replaces yyyy, MM, dd, HH, mm, ss and fff in the pattern and copies everything else.
    std::string Format(std::string_view pattern) const;

    DateTime operator+(TimeSpan span) const;
    DateTime operator-(TimeSpan span) const { return *this + -span; }
    TimeSpan operator-(DateTime other) const { return TimeSpan::FromTicks(_ticks - other._ticks); }
    bool operator==(const DateTime& other) const { return _ticks == other._ticks; }
    std::strong_ordering operator<=>(const DateTime& other) const { return _ticks <=> other._ticks; }

private:
    std::int64_t _ticks = 0;
    DateKind _kind = DateKind::Unspecified;
};

/// In JSON a date is its ISO text.
void FromJson(const Json& json, DateTime& date);
void ToJson(Json& json, const DateTime& date);

} // namespace yard

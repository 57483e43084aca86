#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace yard {

/// Durations as text. Every number but the days has at least two digits, and is followed by the caller's unit.
namespace TimeFormatsUtil {

using Seconds = std::int64_t;
using Unit = std::string_view;

inline constexpr Seconds kDay = 86400;
inline constexpr Seconds kHour = 3600;
inline constexpr Seconds kMinute = 60;

struct Parts {
    std::int64_t day = 0, hour = 0, min = 0, sec = 0;
};
/// Without days: the hours go on beyond 24.
Parts Calc(Seconds seconds);
/// With days.
Parts Calc1(Seconds seconds);

std::string DHhMm(Seconds seconds, Unit days, Unit hours, Unit minutes);
std::string DHh(Seconds seconds, Unit days, Unit hours);
std::string HhMm(Seconds seconds, Unit hours, Unit minutes);
std::string HhMmSs(Seconds seconds, Unit hours, Unit minutes, Unit secs);
/// Drops whole hours.
std::string MmSs(Seconds seconds, Unit minutes, Unit secs);
/// These leave the first part out when it would be zero.
std::string OptDHhMm(Seconds seconds, Unit days, Unit hours, Unit minutes);
std::string OptHhMmSs(Seconds seconds, Unit hours, Unit minutes, Unit secs);

} // namespace TimeFormatsUtil

} // namespace yard

/*
 * Splits a count of seconds by division and remainder, then joins the parts with the caller's
 * units. The formatters that print days use Calc1; the others use Calc, which leaves the day at
 * zero. The two Opt functions only choose between a longer and a shorter formatter.
 */
#include "world/utils/TimeFormatsUtil.h"

#include <fmt/format.h>

namespace yard {

namespace TimeFormatsUtil {

namespace {

/// At least two digits; a negative count keeps its sign.
std::string TwoDigits(std::int64_t value) {
    return fmt::format("{:02}", value);
}

} // namespace

// 90061 seconds give 25 hours, 1 minute and 1 second. Division truncates towards zero, so a
// negative duration has no positive parts: -90 gives -1 minute and -30 seconds.
Parts Calc(Seconds seconds) {
    return {.hour = seconds / kHour, .min = seconds % kHour / kMinute, .sec = seconds % kMinute};
}

// The same 90061 seconds give 1 day, 1 hour, 1 minute and 1 second.
Parts Calc1(Seconds seconds) {
    return {.day = seconds / kDay,
            .hour = seconds % kDay / kHour,
            .min = seconds % kHour / kMinute,
            .sec = seconds % kMinute};
}

std::string DHhMm(Seconds seconds, Unit days, Unit hours, Unit minutes) {
    const Parts parts = Calc1(seconds);
    return fmt::format("{}{}{}{}{}{}", parts.day, days, TwoDigits(parts.hour), hours, TwoDigits(parts.min), minutes);
}

std::string DHh(Seconds seconds, Unit days, Unit hours) {
    const Parts parts = Calc1(seconds);
    return fmt::format("{}{}{}{}", parts.day, days, TwoDigits(parts.hour), hours);
}

std::string HhMm(Seconds seconds, Unit hours, Unit minutes) {
    const Parts parts = Calc(seconds);
    return fmt::format("{}{}{}{}", TwoDigits(parts.hour), hours, TwoDigits(parts.min), minutes);
}

std::string HhMmSs(Seconds seconds, Unit hours, Unit minutes, Unit secs) {
    const Parts parts = Calc(seconds);
    return fmt::format("{}{}{}{}{}{}", TwoDigits(parts.hour), hours, TwoDigits(parts.min), minutes,
                       TwoDigits(parts.sec), secs);
}

std::string MmSs(Seconds seconds, Unit minutes, Unit secs) {
    const Parts parts = Calc(seconds);
    return fmt::format("{}{}{}{}", TwoDigits(parts.min), minutes, TwoDigits(parts.sec), secs);
}

// Exactly one day already takes the long form.
std::string OptDHhMm(Seconds seconds, Unit days, Unit hours, Unit minutes) {
    return seconds >= kDay ? DHhMm(seconds, days, hours, minutes) : HhMm(seconds, hours, minutes);
}

std::string OptHhMmSs(Seconds seconds, Unit hours, Unit minutes, Unit secs) {
    return seconds >= kHour ? HhMmSs(seconds, hours, minutes, secs) : MmSs(seconds, minutes, secs);
}

} // namespace TimeFormatsUtil

} // namespace yard

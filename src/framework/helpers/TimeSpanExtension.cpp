/*
 * Formats durations by joining the separate components of a TimeSpan with colons, padding them
 * through TwoDigits.
 */
#include "framework/helpers/TimeSpanExtension.h"

#include <algorithm>
#include <cstdlib>

#include <fmt/format.h>

namespace yard::TimeSpanExtension {
namespace {

/// The sign does not count as a digit.
std::string TwoDigits(int value) {
    // The sign is written apart because it would use up one of the two places: -5 gives "-05",
    // where plain padding gives "-5".
    return fmt::format("{}{:02}", value < 0 ? "-" : "", std::abs(value));
}

} // namespace

std::string ToHHMMSS(TimeSpan span) {
    span = std::max(span, TimeSpan());
    return ToHHMM(span) + ':' + TwoDigits(span.Seconds());
}

std::string ToHHMM(TimeSpan span) {
    span = std::max(span, TimeSpan());
    return TwoDigits(span.Hours()) + ':' + TwoDigits(span.Minutes());
}

std::string ToMMSS(TimeSpan span) {
    span = std::max(span, TimeSpan());
    return TwoDigits(span.Minutes()) + ':' + TwoDigits(span.Seconds());
}

std::string ToTimerString(TimeSpan span) {
    // 1 hour, 2 minutes and 3 seconds give "62:03".
    return TwoDigits(span.Hours() * 60 + span.Minutes()) + ':' + TwoDigits(span.Seconds());
}

std::string ToShortTimeString(TimeSpan span) {
    // The hours are not padded and may pass 23: 3 hours, 4 minutes and 5 seconds give "3:04:05".
    return fmt::format("{}:{}:{}", span.Days() * 24 + span.Hours(), TwoDigits(span.Minutes()),
                       TwoDigits(span.Seconds()));
}

} // namespace yard::TimeSpanExtension

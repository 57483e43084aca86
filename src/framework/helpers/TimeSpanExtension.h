#pragma once

#include <string>

#include "engine/core/DateTime.h"

/// Durations as a clock shows them.
namespace yard::TimeSpanExtension {

/// These three drop the units they do not show (26 hours is "02:00:00") and show a negative duration as zero.
std::string ToHHMMSS(TimeSpan span);
std::string ToHHMM(TimeSpan span);
std::string ToMMSS(TimeSpan span);

/// Minutes and seconds, with the hours counted into the minutes.
std::string ToTimerString(TimeSpan span);
/// Hours, minutes and seconds, with the days counted into the hours: "26:03:04".
std::string ToShortTimeString(TimeSpan span);

} // namespace yard::TimeSpanExtension

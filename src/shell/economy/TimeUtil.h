#pragma once

#include "engine/core/DateTime.h"

namespace yard {

/// The economy's clock: the wall clock in whole seconds, plus a correction that starts at 0.
namespace TimeUtil {

std::int64_t GetUnixTime();
/// Sets the correction so that it is `unixTime` now.
void SetDelta(std::int64_t unixTime);
/// The start of today, moved by the correction.
DateTime GetDayLocal();
DateTime GetDate();

} // namespace TimeUtil

} // namespace yard

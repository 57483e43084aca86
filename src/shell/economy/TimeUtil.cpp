/*
 * Reads the engine's clock and shifts it by one shared correction in seconds.
 */
#include "shell/economy/TimeUtil.h"

#include "engine/core/Clock.h"
#include "engine/core/PerRun.h"

namespace yard {

namespace {

struct ClockCorrection {
    std::int64_t deltaTime = 0;
};

std::int64_t& DeltaTime() {
    return PerRun<ClockCorrection>().deltaTime;
}

} // namespace

std::int64_t TimeUtil::GetUnixTime() {
    return Clock::UnixSeconds() + DeltaTime();
}

void TimeUtil::SetDelta(std::int64_t unixTime) {
    // Measured against the uncorrected clock, so a second call replaces the first. Setting 1000
    // when the clock reads 940 stores 60.
    DeltaTime() = unixTime - Clock::UnixSeconds();
}

DateTime TimeUtil::GetDayLocal() {
    return Clock::Today().AddSeconds(static_cast<double>(DeltaTime()));
}

DateTime TimeUtil::GetDate() {
    return DateTime::FromUnixSeconds(GetUnixTime());
}

} // namespace yard

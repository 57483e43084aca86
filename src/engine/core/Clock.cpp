/*
 * Tells the time from the newest SimulatedClock, or from the system when none is alive. A global
 * atomic pointer picks the source, and both are counted in TimeSpan ticks. Stopwatch builds on the
 * steady time, so setting the date does not disturb it.
 */
#include "engine/core/Clock.h"

#include <chrono>

namespace yard {
namespace {

std::atomic<SimulatedClock*> simulated = nullptr;

template <class SystemClock>
TimeSpan SinceEpoch() {
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, TimeSpan::kTicksPerSecond>>;
    return TimeSpan::FromTicks(std::chrono::duration_cast<Ticks>(SystemClock::now().time_since_epoch()).count());
}

} // namespace

DateTime Clock::UtcNow() {
    if (const SimulatedClock* clock = simulated) return DateTime::FromTicks(clock->_utcTicks, DateKind::Utc);
    return DateTime::UnixEpoch() + SinceEpoch<std::chrono::system_clock>();
}

TimeSpan Clock::Steady() {
    if (const SimulatedClock* clock = simulated) return TimeSpan::FromTicks(clock->_steadyTicks);
    return SinceEpoch<std::chrono::steady_clock>();
}

// Remembers the clock it displaces, which the destructor puts back.
SimulatedClock::SimulatedClock(DateTime start) : _previous(simulated), _utcTicks(start.ToUtc().Ticks()) {
    simulated = this;
}

SimulatedClock::~SimulatedClock() {
    simulated = _previous;
}

SimulatedClock* SimulatedClock::Current() {
    return simulated;
}

void SimulatedClock::Advance(TimeSpan span) {
    _utcTicks += span.Ticks();
    _steadyTicks += span.Ticks();
}

void SimulatedClock::Set(DateTime date) {
    _utcTicks = date.ToUtc().Ticks();
}

Stopwatch Stopwatch::StartNew() {
    Stopwatch stopwatch;
    stopwatch.Start();
    return stopwatch;
}

void Stopwatch::Start() {
    // A second Start must not move _startedAt, or the time since the first would be lost.
    if (_running) return;
    _startedAt = Clock::Steady();
    _running = true;
}

void Stopwatch::Stop() {
    // Has to be read while _running is still set, or the current run would not count.
    _earlierRuns = Elapsed();
    _running = false;
}

TimeSpan Stopwatch::Elapsed() const {
    return _running ? _earlierRuns + (Clock::Steady() - _startedAt) : _earlierRuns;
}

} // namespace yard

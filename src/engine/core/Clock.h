#pragma once

#include <atomic>
#include <cstdint>

#include "engine/core/DateTime.h"

namespace yard {

/// The wall clock: the system's, unless a SimulatedClock stands in for it. Nothing else asks the system for the time.
/// Safe on any thread.
class Clock {
public:
    static DateTime UtcNow();
    static DateTime Now() { return UtcNow().ToLocal(); }
    /// The local midnight that began this day.
    static DateTime Today() { return Now().Date(); }
    static std::int64_t UnixSeconds() { return UtcNow().ToUnixSeconds(); }
    static std::int64_t UnixMilliseconds() { return UtcNow().ToUnixMilliseconds(); }

    /// Time since an arbitrary start. It never jumps when the date is set, so use it to measure intervals.
    static TimeSpan Steady();
};

/// Takes the place of the system's clock for as long as it lives, and moves only when told to.
/// The newest one counts; they must end in reverse order.
class SimulatedClock {
public:
    explicit SimulatedClock(DateTime start);
    ~SimulatedClock();
    SimulatedClock(const SimulatedClock&) = delete;
    SimulatedClock& operator=(const SimulatedClock&) = delete;

    /// The one in force, or null.
    static SimulatedClock* Current();

    /// Lets time pass.
    void Advance(TimeSpan span);
    /// Changes the date as a user would in the system's settings: stopwatches do not notice.
    void Set(DateTime date);

private:
    friend class Clock;

    SimulatedClock* _previous;
    std::atomic<std::int64_t> _utcTicks;
    std::atomic<std::int64_t> _steadyTicks = 0;
};

/// Measures real time by the Clock, whatever the time scale. It starts out stopped.
class Stopwatch {
public:
    static Stopwatch StartNew();

    /// Goes on from what it has measured so far.
    void Start();
    void Stop();
    /// Stops at zero.
    void Reset() { *this = {}; }
    /// Runs from zero.
    void Restart() { *this = StartNew(); }

    bool IsRunning() const { return _running; }
    TimeSpan Elapsed() const;
    std::int64_t ElapsedMilliseconds() const { return Elapsed().Ticks() / TimeSpan::kTicksPerMillisecond; }

private:
    TimeSpan _earlierRuns;
    TimeSpan _startedAt;
    bool _running = false;
};

} // namespace yard

#pragma once

namespace yard {

/// Turns elapsed time into a whole number of cycles of a fixed rate.
class IntervalTransition {
public:
    /// The most cycles that one call gives. Time beyond them is made up for by later calls.
    int maxCycles = 256;
    float intervalSeconds = 1.0f / 60;

    float RateHz() const { return _updatesPerSecond; }
    void SetRateHz(float rate);
    void ResetAccumulator(float seconds = 0) { _timeStepAccumulator = seconds; }
    int CalculateCycleCount(float elapsedSeconds);

private:
    float _timeStepAccumulator = 0;
    float _updatesPerSecond = 60;
};

} // namespace yard

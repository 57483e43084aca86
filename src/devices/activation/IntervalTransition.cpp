/*
 * Saves up elapsed time and pays it out in whole cycles.
 */
#include "devices/activation/IntervalTransition.h"

#include <algorithm>

namespace yard {

void IntervalTransition::SetRateHz(float rate) {
    _updatesPerSecond = rate;
    intervalSeconds = 1 / rate;
}

int IntervalTransition::CalculateCycleCount(float elapsedSeconds) {
    _timeStepAccumulator += elapsedSeconds;
    // At 40 Hz, 0.06 seconds give 2 cycles and leave 0.01 for the next call.
    const int cycles = std::min(maxCycles, static_cast<int>(_timeStepAccumulator / intervalSeconds));
    if (cycles > 0) _timeStepAccumulator -= static_cast<float>(cycles) * intervalSeconds;
    return cycles;
}

} // namespace yard

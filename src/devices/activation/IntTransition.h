#pragma once

#include <algorithm>

namespace yard {

/// A counter with two earlier readings of itself, which tell when it started and stopped counting.
class IntTransition {
public:
    int value;
    /// At the start of this frame's run of the continuous clock.
    int previousValue;
    /// At the clock's last decay check.
    int previousValueFixed;

    explicit IntTransition(int initial = 0) : value(initial), previousValue(initial), previousValueFixed(initial) {}

    void Increment(int amount = 1) { value += amount; }
    void Decrement() { value = std::max(value - 1, 0); }
    void UpdatePreviousValue() { previousValue = value; }
    /// Falls back to 0 if nothing was counted since the previous call.
    void Decay() {
        if (value == previousValueFixed) value = 0;
        previousValueFixed = value;
    }
};

} // namespace yard

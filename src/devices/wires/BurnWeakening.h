#pragma once

#include <algorithm>

#include "world/physical/PhysicalBeh.h"

namespace yard {

/// What is left of a break force that ties two objects together, by the more burnt of them. Either may be null.
inline float WeakenedByBurning(float fullForce, const PhysicalBeh* a, const PhysicalBeh* b) {
    const float burnt = std::max(a ? a->burnProgress : 0, b ? b->burnProgress : 0);
    return burnt >= 1 ? 0 : (1 - burnt) * fullForce;
}

} // namespace yard

#pragma once

#include <optional>

#include "engine/core/Math.h"
#include "engine/reflect/TypeInfo.h"

namespace yard {

/// A line along which an object pierces, in its local space.
struct SharpAxis {
    /// The direction of piercing.
    Vec2 axis;
    /// The anchor of the stab's slider joint.
    Vec2 offset;
    /// Where the two ends lie along the axis, and so how far a victim can slide.
    float lowerLimit = 0;
    float upperLimit = 0;
    /// Stabs begin near a loose end, and a victim can slide off it.
    bool looseUpperLimit = false;
    bool looseLowerLimit = false;

    static void Describe(TypeBuilder<SharpAxis>& type);

    /// The lower limit if it is loose, else the upper if that is.
    std::optional<float> LooseLimit() const {
        if (looseLowerLimit) return lowerLimit;
        return looseUpperLimit ? std::optional(upperLimit) : std::nullopt;
    }
};

} // namespace yard

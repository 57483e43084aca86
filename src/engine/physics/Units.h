#pragma once

// Internal to physics/: the crossing between the engine's values and the solver's.

#include <box2d/b2_math.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Geometry.h"

namespace yard {

/// Forces, speeds and strengths are cut off here, so that their squares stay finite inside the solver.
inline constexpr float kMaxMagnitude = 1e9f;

/// Nothing is placed or looked for further from the origin than this, in world units.
inline constexpr float kMaxReach = 1e5f;

inline b2Vec2 ToSolver(Vec2 value) {
    return {value.x, value.y};
}

inline Vec2 FromSolver(b2Vec2 value) {
    return {value.x, value.y};
}

/// The value within what the solver can take; NaN counts as 0.
inline float Tamed(float value, float low = -kMaxMagnitude, float high = kMaxMagnitude) {
    return std::clamp(std::isnan(value) ? 0.0f : value, low, high);
}

inline Vec2 Tamed(Vec2 value, float limit = kMaxMagnitude) {
    return {Tamed(value.x, -limit, limit), Tamed(value.y, -limit, limit)};
}

/// False also for NaN.
inline bool IsWithinReach(Vec2 point) {
    return std::abs(point.x) <= kMaxReach && std::abs(point.y) <= kMaxReach;
}

/// The map as seen from a frame that stands at `position`, turned by `degrees`.
inline Affine SeenFrom(Vec2 position, float degrees, Affine map) {
    map.origin -= position;
    return Affine::From({}, -degrees, {1, 1}) * map;
}

/// Equal but for the rounding that a round trip through the world leaves behind.
inline bool NearlyEqual(const Affine& a, const Affine& b) {
    constexpr float kRelativeTolerance = 1e-4f, kOriginTolerance = 5e-4f;
    return Distance(a.xAxis, b.xAxis) <= kRelativeTolerance * Length(a.xAxis) &&
           Distance(a.yAxis, b.yAxis) <= kRelativeTolerance * Length(a.yAxis) &&
           Distance(a.origin, b.origin) <= kOriginTolerance;
}

} // namespace yard

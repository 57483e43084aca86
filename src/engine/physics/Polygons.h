#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/core/Math.h"

namespace yard {

/// The most corners that the solver takes in one polygon.
inline constexpr int kMaxConvexCorners = 8;

/// Corners closer together than this are one corner, in world units.
inline constexpr float kWeldDistance = 0.004f;

/// A strictly convex, counter-clockwise polygon with a real area: safe to hand to the solver as it is.
struct ConvexPolygon {
    std::array<Vec2, kMaxConvexCorners> corners{};
    int count = 0;

    std::span<const Vec2> Corners() const { return {corners.data(), static_cast<size_t>(count)}; }
};

/// The area inside an outline, positive when the outline runs counter-clockwise.
float SignedArea(std::span<const Vec2> outline);

/// The outline made counter-clockwise, without invalid, doubled or collinear corners. One that crosses itself is
/// replaced by its convex hull. Empty when nothing with an area is left.
std::vector<Vec2> CleanOutline(std::span<const Vec2> outline);

/// Covers any closed outline with convex polygons that do not overlap. Slivers too thin to simulate are left out.
std::vector<ConvexPolygon> SplitIntoConvex(std::span<const Vec2> outline);

} // namespace yard

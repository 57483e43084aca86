#pragma once

#include <span>
#include <vector>

#include "engine/core/Geometry.h"

namespace yard {

class RectTransform;

/// A rectangle turned counter-clockwise about a pivot.
struct RotatedRectangle {
    Vec2 center; ///< Before it is turned.
    Vec2 size;
    Vec2 pivot;
    float angleDegrees = 0;

    Vec2 GetTopLeft() const { return Corner({-1, 1}); }
    Vec2 GetTopRight() const { return Corner({1, 1}); }
    Vec2 GetBottomLeft() const { return Corner({-1, -1}); }
    Vec2 GetBottomRight() const { return Corner({1, -1}); }

    /// These two leave the pivot out.
    bool operator==(const RotatedRectangle& other) const;
    std::size_t Hash() const;

private:
    Vec2 Corner(Vec2 side) const;
};

struct ComplexOutline {
    std::vector<RotatedRectangle> rectangles;
};

namespace Utils {

inline constexpr float kUnitsToMeters = 0.82397f;
inline constexpr float kMetersToUnits = 1.213636f;
inline constexpr float kE = 2.718282f;

float SqrdDistanceFromPointToLineSegment(Vec2 point, Vec2 end1, Vec2 end2);
float DistanceFromPointToLineSegment(Vec2 point, Vec2 end1, Vec2 end2);
/// Counter-clockwise.
Vec2 Rotate(Vec2 point, float degrees, Vec2 pivot = {});
/// Into 0..360.
float NormaliseAngle(float degrees);
/// Takes the sign of `b`.
float Mod(float a, float b);
/// A triangle wave in step with the sine.
float Triangle(float x);
float Cosh(float x);
/// From the first range to the second; not clamped.
float MapRange(float lower1, float upper1, float lower2, float upper2, float value);
/// The blend factor for one frame that closes the share `lerpFactor` of a gap in a second.
float GetLerpFactorDeltaTime(float lerpFactor, float deltaTime);
float NaNFallback(float value, float fallback = 0);
/// Between x and y, both included.
float RandomBetween(Vec2 range);
/// Two channels of noise in -1..1.
Vec2 GetPerlin2Mapped(float x, float y);

/// To the nearest multiple, halves to even. A step of zero changes nothing.
float Snap(float value, float step);
Vec2 Snap(Vec2 value, float step);
Vec3 Snap(Vec3 value, float step);

/// In these two the edge is outside.
bool IsPointInsideBounds(const Box& box, Vec2 point);
bool ContainsExpanded(const Box& box, Vec2 point, float expansion);
Box GetWorldSpaceBounds(const RectTransform& rect);

/// Positive when the three turn counter-clockwise.
float Ccw(Vec2 p1, Vec2 p2, Vec2 p3);
/// Fills `hull` counter-clockwise from the rightmost point, which is repeated at the end, and returns its length.
/// Leaves `points` sorted by falling x.
int ComputeConvexHull(std::span<Vec2> points, std::vector<Vec2>& hull);

} // namespace Utils

} // namespace yard

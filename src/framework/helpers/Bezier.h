#pragma once

#include <vector>

#include "engine/core/Math.h"

/// Points on Bezier curves. The pivots come after the end in every parameter list.
/// A curve of n points leaves out the start and finishes on the end; a negative n throws.
namespace yard::Bezier {

Vec3 GetLinearPoint(Vec3 start, Vec3 end, float t);
Vec3 GetQuadraticPoint(Vec3 start, Vec3 end, Vec3 pivot, float t);
Vec3 GetCubicPoint(Vec3 start, Vec3 end, Vec3 pivot1, Vec3 pivot2, float t);

std::vector<Vec3> GetLinearCurve(Vec3 start, Vec3 end, int n);
std::vector<Vec3> GetQuadraticCurve(Vec3 start, Vec3 end, Vec3 pivot, int n);
/// A positive curviness bends to the right of the way from start to end; 1 moves the pivot by half the distance.
std::vector<Vec3> GetQuadraticCurve(Vec3 start, Vec3 end, float curviness, int n);
/// Equal pivots give the quadratic curve.
std::vector<Vec3> GetCubicCurve(Vec3 start, Vec3 end, Vec3 pivot1, Vec3 pivot2, int n);

} // namespace yard::Bezier

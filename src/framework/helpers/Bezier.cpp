/*
 * Evaluates Bezier formulas at a parameter t and samples them into lists of points. Each curve
 * function wraps its point function in a lambda for Sample, which owns the spacing and the check
 * of n. Two of them fall back to a simpler curve when their pivots or ends coincide.
 */
#include "framework/helpers/Bezier.h"

#include <glm/geometric.hpp>

#include "framework/helpers/Errors.h"

namespace yard::Bezier {
namespace {

// Compared with a squared length, so pivots closer than about 0.00001 units count as one.
constexpr float kSamePointSquaredDistance = 9.9999994e-11f;

template <class PointAt>
std::vector<Vec3> Sample(int n, PointAt pointAt) {
    if (n < 0) throw ArgumentError("A curve cannot have a negative number of points.");
    std::vector<Vec3> points;
    points.reserve(n);
    // For n = 4, t is 0.25, 0.5, 0.75 and 1. For n = 0 the loop is skipped, so nothing is divided
    // by zero.
    for (int i = 1; i <= n; ++i) points.push_back(pointAt(static_cast<float>(i) / static_cast<float>(n)));
    return points;
}

} // namespace

Vec3 GetLinearPoint(Vec3 start, Vec3 end, float t) {
    return start + (end - start) * t;
}

Vec3 GetQuadraticPoint(Vec3 start, Vec3 end, Vec3 pivot, float t) {
    const float u = 1 - t;
    // The weights add up to 1: at t = 0.5 they are 0.25, 0.5 and 0.25, so the curve passes the
    // pivot at a distance.
    return u * u * start + 2 * u * t * pivot + t * t * end;
}

Vec3 GetCubicPoint(Vec3 start, Vec3 end, Vec3 pivot1, Vec3 pivot2, float t) {
    const float u = 1 - t;
    return u * u * u * start + 3 * u * u * t * pivot1 + 3 * u * t * t * pivot2 + t * t * t * end;
}

std::vector<Vec3> GetLinearCurve(Vec3 start, Vec3 end, int n) {
    return Sample(n, [&](float t) { return GetLinearPoint(start, end, t); });
}

std::vector<Vec3> GetQuadraticCurve(Vec3 start, Vec3 end, Vec3 pivot, int n) {
    return Sample(n, [&](float t) { return GetQuadraticPoint(start, end, pivot, t); });
}

std::vector<Vec3> GetQuadraticCurve(Vec3 start, Vec3 end, float curviness, int n) {
    const Vec2 middle = Vec2(start + end) / 2.0f;
    const Vec2 back = middle - Vec2(end);
    const float backLength = glm::length(back);
    // Ends that coincide in the plane leave no side to bend to.
    if (curviness == 0 || backLength == 0) return GetLinearCurve(start, end, n);

    const float offset = glm::distance(start, end) / 2 * curviness;
    // Turns `back` by a quarter and scales it to `offset`. From (0, 0) to (4, 0) with curviness 1,
    // `middle` is (2, 0), `back` is (-2, 0) and the offset is 2, which puts the pivot at (2, -2).
    const Vec2 pivot = middle + Vec2(-back.y, back.x) * offset / backLength;
    return GetQuadraticCurve(start, end, Vec3(pivot, 0), n);
}

std::vector<Vec3> GetCubicCurve(Vec3 start, Vec3 end, Vec3 pivot1, Vec3 pivot2, int n) {
    const Vec3 gap = pivot2 - pivot1;
    if (glm::dot(gap, gap) < kSamePointSquaredDistance) return GetQuadraticCurve(start, end, pivot1, n);
    return Sample(n, [&](float t) { return GetCubicPoint(start, end, pivot1, pivot2, t); });
}

} // namespace yard::Bezier

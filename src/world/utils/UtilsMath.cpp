#include "world/utils/UtilsMath.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>

#include "engine/core/Noise.h"
#include "engine/core/Random.h"
#include "engine/widgets/RectTransform.h"

namespace yard {

namespace {

constexpr double kRadiansPerDegree = 0.017453292;

/// A step this close to zero would snap everything to zero or to infinity.
bool IsZeroStep(float step) {
    return std::abs(step) < std::max(1e-6f * std::abs(step), 8 * std::numeric_limits<float>::min());
}

} // namespace

Vec2 RotatedRectangle::Corner(Vec2 side) const {
    return Utils::Rotate(center + side * size * 0.5f, angleDegrees, pivot);
}

bool RotatedRectangle::operator==(const RotatedRectangle& other) const {
    return center == other.center && size == other.size && angleDegrees == other.angleDegrees;
}

std::size_t RotatedRectangle::Hash() const {
    std::size_t hash = 17;
    for (const float value : {center.x, center.y, size.x, size.y, angleDegrees}) {
        hash = hash * 31 + std::hash<float>()(value);
    }
    return hash;
}

namespace Utils {

float SqrdDistanceFromPointToLineSegment(Vec2 point, Vec2 end1, Vec2 end2) {
    const Vec2 along = end2 - end1;
    const float lengthSquared = glm::dot(along, along);
    if (lengthSquared == 0) return glm::dot(point - end1, point - end1);
    const float t = std::clamp(glm::dot(point - end1, along) / lengthSquared, 0.0f, 1.0f);
    const Vec2 nearest = end1 + t * along;
    return glm::dot(point - nearest, point - nearest);
}

float DistanceFromPointToLineSegment(Vec2 point, Vec2 end1, Vec2 end2) {
    return std::sqrt(SqrdDistanceFromPointToLineSegment(point, end1, end2));
}

Vec2 Rotate(Vec2 point, float degrees, Vec2 pivot) {
    const double radians = degrees * kRadiansPerDegree;
    const double cos = std::cos(radians), sin = std::sin(radians);
    const double dx = point.x - pivot.x, dy = point.y - pivot.y;
    return {pivot.x + static_cast<float>(cos * dx - sin * dy), pivot.y + static_cast<float>(sin * dx + cos * dy)};
}

float NormaliseAngle(float degrees) {
    return degrees - std::floor(degrees / 360) * 360;
}

float Mod(float a, float b) {
    return a - std::floor(a / b) * b;
}

float Triangle(float x) {
    const float y = x / std::numbers::pi_v<float> - 0.5f;
    const float m = y - 2 * std::floor(y / 2);
    return std::abs(m - 1) * 2 - 1;
}

float Cosh(float x) {
    return (std::pow(kE, x) + std::pow(kE, -x)) * 0.5f;
}

float MapRange(float lower1, float upper1, float lower2, float upper2, float value) {
    const double scaled = (static_cast<double>(upper2) - lower2) * (static_cast<double>(value) - lower1) /
                          (static_cast<double>(upper1) - lower1);
    return static_cast<float>(scaled) + lower2;
}

float GetLerpFactorDeltaTime(float lerpFactor, float deltaTime) {
    return 1 - std::pow(1 - lerpFactor, deltaTime);
}

float NaNFallback(float value, float fallback) {
    return std::isnan(value) ? fallback : value;
}

float RandomBetween(Vec2 range) {
    return Random::Range(range.x, range.y);
}

Vec2 GetPerlin2Mapped(float x, float y) {
    const float first = PerlinNoise(x, y);
    const float second = PerlinNoise(y, x);
    return {2 * first - 1, 2 * second - 1};
}

float Snap(float value, float step) {
    if (IsZeroStep(step)) return value;
    // nearbyint rounds halves to even under the default rounding mode.
    return std::nearbyint(value / step) * step;
}

Vec2 Snap(Vec2 value, float step) {
    if (IsZeroStep(step)) return value;
    return {Snap(value.x, step), Snap(value.y, step)};
}

Vec3 Snap(Vec3 value, float step) {
    if (IsZeroStep(step)) return value;
    return {Snap(value.x, step), Snap(value.y, step), Snap(value.z, step)};
}

bool IsPointInsideBounds(const Box& box, Vec2 point) {
    const Vec2 min = box.Min(), max = box.Max();
    return min.x < point.x && point.x < max.x && min.y < point.y && point.y < max.y;
}

bool ContainsExpanded(const Box& box, Vec2 point, float expansion) {
    const Vec2 min = box.Min() - expansion, max = box.Max() + expansion;
    return min.x < point.x && point.x < max.x && min.y < point.y && point.y < max.y;
}

Box GetWorldSpaceBounds(const RectTransform& rect) {
    const auto [bottomLeft, topLeft, topRight, bottomRight] = rect.WorldCorners();
    const Vec2 center{(bottomLeft.x + bottomRight.x) / 2, (bottomLeft.y + topLeft.y) / 2};
    const Vec2 size{std::abs(bottomLeft.x - bottomRight.x), std::abs(bottomLeft.y - topLeft.y)};
    (void)topRight;
    return Box::FromCenterSize(center, size);
}

float Ccw(Vec2 p1, Vec2 p2, Vec2 p3) {
    const double cross = (static_cast<double>(p2.x) - p1.x) * (static_cast<double>(p3.y) - p1.y) -
                         (static_cast<double>(p2.y) - p1.y) * (static_cast<double>(p3.x) - p1.x);
    return static_cast<float>(cross);
}

int ComputeConvexHull(std::span<Vec2> points, std::vector<Vec2>& hull) {
    std::ranges::sort(points, [](Vec2 a, Vec2 b) { return a.x > b.x; });
    hull.clear();
    // A NaN turn is not a right turn, so it removes nothing.
    const auto turnsRight = [&](Vec2 next) { return Ccw(hull[hull.size() - 2], hull[hull.size() - 1], next) <= 0; };
    for (const Vec2& point : points) {
        while (hull.size() >= 2 && turnsRight(point)) hull.pop_back();
        hull.push_back(point);
    }
    const std::size_t lowerStart = hull.size() + 1;
    for (int i = static_cast<int>(points.size()) - 2; i >= 0; --i) {
        const Vec2 point = points[static_cast<std::size_t>(i)];
        while (hull.size() >= lowerStart && turnsRight(point)) hull.pop_back();
        hull.push_back(point);
    }
    return static_cast<int>(hull.size());
}

} // namespace Utils

} // namespace yard

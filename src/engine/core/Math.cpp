/*
 * Stateless helpers for easing, wrapping, comparing and converting numbers and for angles and
 * plane vectors, where DeltaAngle and LerpAngle rest on the wrapping in Repeat.
 */
#include "engine/core/Math.h"

namespace yard {

namespace {
constexpr float kShortestDirection = 1e-5f;
}

float SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    return LerpUnclamped(from, to, t * t * (3.0f - 2.0f * t));
}

float MoveTowards(float current, float target, float maxDelta) {
    return std::abs(target - current) <= maxDelta ? target : current + Sign(target - current) * maxDelta;
}

Vec2 MoveTowards(Vec2 current, Vec2 target, float maxDistance) {
    const float distance = Distance(current, target);
    return distance <= maxDistance || distance == 0 ? target : current + (target - current) * (maxDistance / distance);
}

float Repeat(float value, float length) {
    // For -30 and length 360 the floor is -1, which gives 330. The clamp catches rounding, so
    // `length` itself can come out.
    return Clamp(value - std::floor(value / length) * length, 0, length);
}

float PingPong(float value, float length) {
    return length - std::abs(Repeat(value, 2 * length) - length);
}

bool Approximately(float a, float b) {
    // The tiny lower bound lets two zeros pass the strict comparison.
    return std::abs(b - a) < std::max(1e-6f * std::max(std::abs(a), std::abs(b)), 8 * kEpsilon);
}

int TruncateToInt(float value) {
    if (std::isnan(value)) return 0;
    using Limits = std::numeric_limits<int>;
    // Clamped as double, since a float cannot hold the largest int exactly.
    return static_cast<int>(std::clamp<double>(value, Limits::min(), Limits::max()));
}

float DeltaAngle(float from, float to) {
    const float delta = Repeat(to - from, 360);
    // From 10 to 350 the wrapped 340 becomes -20; exactly 180 stays positive.
    return delta > 180 ? delta - 360 : delta;
}

float LerpAngle(float from, float to, float t) {
    // The result is not wrapped: halfway from 350 to 10 is 360.
    return from + DeltaAngle(from, to) * Clamp01(t);
}

Vec2 Normalized(Vec2 v) {
    const float length = Length(v);
    return length > kShortestDirection ? v / length : Vec2();
}

Vec2 ClampLength(Vec2 v, float maxLength) {
    const float length = Length(v);
    return length > maxLength && length > 0 ? v * (maxLength / length) : v;
}

Vec2 DirectionOf(float degrees) {
    return {std::cos(degrees * kDegToRad), std::sin(degrees * kDegToRad)};
}

float AngleOf(Vec2 direction) {
    return std::atan2(direction.y, direction.x) * kRadToDeg;
}

Vec2 Rotated(Vec2 v, float degrees) {
    const Vec2 axis = DirectionOf(degrees);
    return axis * v.x + Perpendicular(axis) * v.y;
}

float SignedAngle(Vec2 from, Vec2 to) {
    if (from == Vec2() || to == Vec2()) return 0;
    // Cross and dot both scale with the two lengths, which cancel in atan2, so neither vector
    // needs normalizing.
    return std::atan2(Cross(from, to), Dot(from, to)) * kRadToDeg;
}

} // namespace yard

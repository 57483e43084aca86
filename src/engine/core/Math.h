#pragma once

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <limits>
#include <numbers>

namespace yard {

/// Vectors start as zero. A Vec3 converts to a Vec2 by itself; the way back is `Vec3(v, z)`.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Vec2i = glm::ivec2;

inline constexpr float kPi = std::numbers::pi_v<float>;
inline constexpr float kDegToRad = kPi / 180.0f;
inline constexpr float kRadToDeg = 180.0f / kPi;
inline constexpr float kInfinity = std::numeric_limits<float>::infinity();
/// The smallest positive float.
inline constexpr float kEpsilon = std::numeric_limits<float>::denorm_min();

/// Unlike std::clamp, defined for low > high: the lower limit is tested first.
constexpr float Clamp(float value, float low, float high) {
    return value < low ? low : value > high ? high : value;
}
constexpr int ClampInt(int value, int low, int high) {
    return value < low ? low : value > high ? high : value;
}
constexpr float Clamp01(float value) {
    return Clamp(value, 0.0f, 1.0f);
}
/// +1 for zero.
constexpr float Sign(float value) {
    return value >= 0.0f ? 1.0f : -1.0f;
}

constexpr float LerpUnclamped(float a, float b, float t) {
    return a + (b - a) * t;
}
inline Vec2 LerpUnclamped(Vec2 a, Vec2 b, float t) {
    return a + (b - a) * t;
}
inline Vec3 LerpUnclamped(Vec3 a, Vec3 b, float t) {
    return a + (b - a) * t;
}
/// `t` is clamped to 0..1.
constexpr float Lerp(float a, float b, float t) {
    return LerpUnclamped(a, b, Clamp01(t));
}
inline Vec2 Lerp(Vec2 a, Vec2 b, float t) {
    return LerpUnclamped(a, b, Clamp01(t));
}
inline Vec3 Lerp(Vec3 a, Vec3 b, float t) {
    return LerpUnclamped(a, b, Clamp01(t));
}
/// Where `value` lies between a and b, clamped to 0..1; 0 when they are equal.
constexpr float InverseLerp(float a, float b, float value) {
    return a == b ? 0.0f : Clamp01((value - a) / (b - a));
}
float SmoothStep(float from, float to, float t);
float MoveTowards(float current, float target, float maxDelta);
Vec2 MoveTowards(Vec2 current, Vec2 target, float maxDistance);
/// Wraps into 0..length, also from below zero.
float Repeat(float value, float length);
float PingPong(float value, float length);
/// Equal to about six digits.
bool Approximately(float a, float b);

/// Conversions that saturate and turn NaN into 0, where a cast would be undefined. Rounding takes halves to even.
int TruncateToInt(float value);
inline int RoundToInt(float value) {
    return TruncateToInt(std::nearbyint(value));
}
inline int FloorToInt(float value) {
    return TruncateToInt(std::floor(value));
}
inline int CeilToInt(float value) {
    return TruncateToInt(std::ceil(value));
}

/// The shortest turn between two angles in degrees, within -180..180.
float DeltaAngle(float from, float to);
float LerpAngle(float from, float to, float t);

inline float Dot(Vec2 a, Vec2 b) {
    return a.x * b.x + a.y * b.y;
}
inline float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}
inline float LengthSquared(Vec2 v) {
    return Dot(v, v);
}
inline float Length(Vec2 v) {
    return std::sqrt(Dot(v, v));
}
/// In the plane: z is ignored.
inline float Distance(Vec2 a, Vec2 b) {
    return Length(a - b);
}
/// Zero for a vector too short to have a direction.
Vec2 Normalized(Vec2 v);
Vec2 ClampLength(Vec2 v, float maxLength);
/// A quarter turn counter-clockwise.
inline Vec2 Perpendicular(Vec2 v) {
    return {-v.y, v.x};
}
inline Vec2 Reflect(Vec2 direction, Vec2 normal) {
    return direction - 2.0f * Dot(direction, normal) * normal;
}
inline bool IsFinite(Vec2 v) {
    return std::isfinite(v.x) && std::isfinite(v.y);
}

/// Angles are degrees, counter-clockwise from +x.
Vec2 DirectionOf(float degrees);
float AngleOf(Vec2 direction);
Vec2 Rotated(Vec2 v, float degrees);
float SignedAngle(Vec2 from, Vec2 to);
inline float AngleBetween(Vec2 a, Vec2 b) {
    return std::abs(SignedAngle(a, b));
}

} // namespace yard

#pragma once

#include <cmath>

#include "engine/core/Math.h"
#include "framework/helpers/NumericExtension.h"

/// Copies of a vector with one thing changed.
namespace yard::VectorExtension {

inline Vec2 ToVector2(Vec3 v) {
    return {v.x, v.y};
}
inline Vec3 ToVector3(Vec2 v) {
    return {v.x, v.y, 0};
}

inline Vec3 Add(Vec3 a, Vec2 b) {
    return a + ToVector3(b);
}
inline Vec3 Sub(Vec3 a, Vec2 b) {
    return a - ToVector3(b);
}
inline Vec2 Add(Vec2 a, Vec3 b) {
    return a + ToVector2(b);
}
inline Vec2 Sub(Vec2 a, Vec3 b) {
    return a - ToVector2(b);
}

inline Vec3 Translate(Vec3 v, float dx, float dy, float dz) {
    return v + Vec3(dx, dy, dz);
}
inline Vec3 Translate(Vec3 v, Vec3 offset) {
    return v + offset;
}
inline Vec3 Translate(Vec3 v, Vec2 offset) {
    return Add(v, offset);
}
inline Vec2 Translate(Vec2 v, float dx, float dy) {
    return v + Vec2(dx, dy);
}
inline Vec2 Translate(Vec2 v, Vec2 offset) {
    return v + offset;
}
inline Vec3 Translate(Vec2 v, float dx, float dy, float dz) {
    return {v.x + dx, v.y + dy, dz};
}

/// The X and Y forms take vectors of two or three components.
template <class Vector>
Vector SetX(Vector v, float x) {
    v.x = x;
    return v;
}

template <class Vector>
Vector SetY(Vector v, float y) {
    v.y = y;
    return v;
}

inline Vec3 SetZ(Vec3 v, float z) {
    return {v.x, v.y, z};
}

template <class Vector>
Vector FlipX(Vector v) {
    return SetX(v, -v.x);
}

template <class Vector>
Vector FlipY(Vector v) {
    return SetY(v, -v.y);
}

inline Vec3 FlipZ(Vec3 v) {
    return SetZ(v, -v.z);
}

/// True when every component differs by less than `epsilon`.
inline bool CompareTo(Vec2 a, Vec2 b, float epsilon) {
    return std::abs(a.x - b.x) < epsilon && std::abs(a.y - b.y) < epsilon;
}
inline bool CompareTo(Vec3 a, Vec3 b, float epsilon) {
    return CompareTo(ToVector2(a), ToVector2(b), epsilon) && std::abs(a.z - b.z) < epsilon;
}

/// Clamps each component by itself.
inline Vec2 Clamp(Vec2 v, float min, float max) {
    return {NumericExtension::Clamp(v.x, min, max), NumericExtension::Clamp(v.y, min, max)};
}
inline Vec3 Clamp(Vec3 v, float min, float max) {
    return {Clamp(ToVector2(v), min, max), NumericExtension::Clamp(v.z, min, max)};
}

} // namespace yard::VectorExtension

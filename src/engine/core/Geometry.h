#pragma once

#include "engine/core/JsonFwd.h"
#include "engine/core/Math.h"

namespace yard {

/// A rectangle from its lower left corner. In JSON: [x, y, width, height].
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    static Rect FromMinMax(Vec2 min, Vec2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }
    Vec2 Min() const { return {x, y}; }
    Vec2 Max() const { return {x + width, y + height}; }
    Vec2 Size() const { return {width, height}; }
    Vec2 Center() const { return Min() + Size() * 0.5f; }
    bool Contains(Vec2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
    bool Overlaps(const Rect& o) const {
        return o.x < x + width && x < o.x + o.width && o.y < y + height && y < o.y + o.height;
    }
    bool operator==(const Rect&) const = default;
};

/// An axis-aligned box in the plane; its edges belong to it. In JSON: {"center": [x, y], "size": [w, h]}.
struct Box {
    Vec2 center;
    Vec2 extents; ///< Half the size.

    static Box FromCenterSize(Vec2 center, Vec2 size) { return {center, size * 0.5f}; }
    static Box FromMinMax(Vec2 min, Vec2 max) { return {(min + max) * 0.5f, (max - min) * 0.5f}; }
    Vec2 Min() const { return center - extents; }
    Vec2 Max() const { return center + extents; }
    Vec2 Size() const { return extents * 2.0f; }
    bool Contains(Vec2 p) const { return Intersects({p, {}}); }
    bool Intersects(const Box& other) const {
        const Vec2 gap = glm::abs(other.center - center) - extents - other.extents;
        return gap.x <= 0 && gap.y <= 0;
    }
    Vec2 ClosestPoint(Vec2 p) const { return glm::clamp(p, Min(), Max()); }
    void Encapsulate(Vec2 p) { Encapsulate(Box{p, {}}); }
    void Encapsulate(const Box& o) { *this = FromMinMax(glm::min(Min(), o.Min()), glm::max(Max(), o.Max())); }
    /// Grows the size by `amount`, so each edge moves by half of it.
    void Expand(float amount) { extents += amount * 0.5f; }
    bool operator==(const Box&) const = default;
};

/// A map of the plane: the images of the two axes and of the origin.
struct Affine {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin;

    /// Scales, then turns, then moves.
    static Affine From(Vec2 position, float degrees, Vec2 scale);
    Vec2 MapVector(Vec2 v) const { return xAxis * v.x + yAxis * v.y; }
    Vec2 MapPoint(Vec2 p) const { return MapVector(p) + origin; }
    /// The smallest box around the mapped box.
    Box MapBox(const Box& box) const {
        return {MapPoint(box.center), glm::abs(xAxis) * box.extents.x + glm::abs(yAxis) * box.extents.y};
    }
    float Determinant() const { return Cross(xAxis, yAxis); }
    /// A collapsed map (a scale of 0) has no inverse: the result then maps everything to the origin.
    Affine Inverse() const;
    /// Applies `inner` first.
    Affine operator*(const Affine& inner) const {
        return {MapVector(inner.xAxis), MapVector(inner.yAxis), MapPoint(inner.origin)};
    }
    bool operator==(const Affine&) const = default;
};

/// Vectors are arrays; one number fills x and y, and a z left out stays as it is.
void FromJson(const Json& json, Vec2& value);
void FromJson(const Json& json, Vec3& value);
void FromJson(const Json& json, Vec4& value);
void FromJson(const Json& json, Vec2i& value);
void FromJson(const Json& json, Rect& value);
void FromJson(const Json& json, Box& value);
void ToJson(Json& json, const Vec2& value);
void ToJson(Json& json, const Vec3& value);
void ToJson(Json& json, const Vec4& value);
void ToJson(Json& json, const Vec2i& value);
void ToJson(Json& json, const Rect& value);
void ToJson(Json& json, const Box& value);

} // namespace yard

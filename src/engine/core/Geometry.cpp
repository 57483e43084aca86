/*
 * Converts the plane's vectors and shapes to and from JSON, and builds and inverts affine maps.
 * The vector readers share ReadVector, and Rect and Box are read through them, so size checks live
 * in one place.
 */
#include "engine/core/Geometry.h"

#include <fmt/core.h>

#include "engine/core/Json.h"

namespace yard {

namespace {

/// Reads between `least` and all of the components.
template <class Vector>
void ReadVector(const Json& json, Vector& vector, std::size_t least) {
    // Only types that accept two components take a single number, so a Vec4 or Rect must be a full
    // list.
    if (json.is_number() && least == 2) {
        vector.x = vector.y = json.get<typename Vector::value_type>();
        return;
    }
    if (!json.is_array() || json.size() < least || json.size() > static_cast<std::size_t>(Vector::length())) {
        throw std::invalid_argument(fmt::format("expected a list of {} numbers", Vector::length()));
    }
    // Writes just the components given, which is how a missing z keeps its old value.
    for (std::size_t i = 0; i < json.size(); ++i) json[i].get_to(vector[static_cast<int>(i)]);
}

} // namespace

Affine Affine::From(Vec2 position, float degrees, Vec2 scale) {
    const Vec2 axis = degrees == 0 ? Vec2(1, 0) : DirectionOf(degrees);
    return {axis * scale.x, Perpendicular(axis) * scale.y, position};
}

Affine Affine::Inverse() const {
    const float factor = 1.0f / Determinant();
    // A determinant of 0 makes the factor infinite. The empty braces are needed because a default
    // Affine is the identity, not zero.
    if (!std::isfinite(factor)) return {{}, {}, {}};
    Affine inverse{Vec2(yAxis.y, -xAxis.y) * factor, Vec2(-yAxis.x, xAxis.x) * factor, {}};
    // Needs the inverted axes first. With a scale of 2 and origin (6, 0), the axes become 0.5 long
    // and the origin (-3, 0), so (6, 0) maps back to (0, 0).
    inverse.origin = -inverse.MapVector(origin);
    return inverse;
}

void FromJson(const Json& json, Vec2& value) {
    ReadVector(json, value, 2);
}
void FromJson(const Json& json, Vec3& value) {
    ReadVector(json, value, 2);
}
void FromJson(const Json& json, Vec4& value) {
    ReadVector(json, value, 4);
}
void FromJson(const Json& json, Vec2i& value) {
    ReadVector(json, value, 2);
}

void FromJson(const Json& json, Rect& value) {
    Vec4 numbers;
    FromJson(json, numbers);
    value = {numbers.x, numbers.y, numbers.z, numbers.w};
}

void FromJson(const Json& json, Box& value) {
    // Both parts are read into locals, so a missing key or bad list throws before `value` changes.
    Vec2 center, size;
    FromJson(json.at("center"), center);
    FromJson(json.at("size"), size);
    value = Box::FromCenterSize(center, size);
}

void ToJson(Json& json, const Vec2& value) {
    json = {value.x, value.y};
}
void ToJson(Json& json, const Vec3& value) {
    json = {value.x, value.y, value.z};
}
void ToJson(Json& json, const Vec4& value) {
    json = {value.x, value.y, value.z, value.w};
}
void ToJson(Json& json, const Vec2i& value) {
    json = {value.x, value.y};
}
void ToJson(Json& json, const Rect& value) {
    json = {value.x, value.y, value.width, value.height};
}

void ToJson(Json& json, const Box& value) {
    json = Json::object();
    ToJson(json["center"], value.center);
    // Writes the full size, not the extents, to match the halving in FromCenterSize on reading.
    ToJson(json["size"], value.Size());
}

} // namespace yard

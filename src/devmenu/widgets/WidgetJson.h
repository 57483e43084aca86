#pragma once

#include <array>
#include <stdexcept>
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Json.h"
#include "engine/core/Math.h"

/// The JSON forms of the values in the developer menu's file, and its notion of "the same value".
namespace yard::widget_json {

/// Colours and vectors compare by the squared distance of their components.
constexpr float kSameDistanceSquared = 1e-10f;

inline bool NearlySame(Color a, Color b) {
    const Color d = a - b;
    return d.r * d.r + d.g * d.g + d.b * d.b + d.a * d.a < kSameDistanceSquared;
}
template <int N>
bool NearlySame(glm::vec<N, float> a, glm::vec<N, float> b) {
    const glm::vec<N, float> d = a - b;
    return glm::dot(d, d) < kSameDistanceSquared;
}

/// {"a", "r", "g", "b"}, in this order; reading takes them in any order.
void WriteColor(Json& json, Color color);
Color ReadColor(const Json& json);

inline float ReadFloat(const Json& json) {
    if (!json.is_number()) throw std::invalid_argument("A number was expected, not " + json.dump());
    return json.get<float>();
}
/// Only a whole number that fits 32 bits.
int ReadInt(const Json& json);

constexpr std::array<const char*, 3> kAxisNames{"x", "y", "z"};

/// {"x", "y"} or {"x", "y", "z"}.
template <int N>
void WriteVector(Json& json, glm::vec<N, float> value) {
    json = Json::object();
    for (int axis = 0; axis < N; ++axis) json[kAxisNames[axis]] = value[axis];
}
template <int N>
glm::vec<N, float> ReadVector(const Json& json) {
    glm::vec<N, float> value{0};
    for (int axis = 0; axis < N; ++axis) value[axis] = ReadFloat(json.at(kAxisNames[axis]));
    return value;
}

} // namespace yard::widget_json

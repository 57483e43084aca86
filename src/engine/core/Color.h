#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/JsonFwd.h"
#include "engine/core/Math.h"

namespace yard {

/// Straight (not premultiplied) colour; channels may exceed 1 for glows.
/// In JSON: "#rrggbb", "#rrggbbaa", [r, g, b] or [r, g, b, a].
struct Color {
    float r = 0, g = 0, b = 0, a = 1;

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    /// "#rgb", "#rrggbb" or "#rrggbbaa".
    static std::optional<Color> Parse(std::string_view text);
    /// Hue, saturation and value are each 0..1.
    static Color FromHsv(float hue, float saturation, float value);

    Vec3 ToHsv() const;
    /// "RRGGBB" or "RRGGBBAA", without the hash sign.
    std::string ToHex(bool withAlpha = false) const;
    Vec4 ToVec4() const { return {r, g, b, a}; }
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Color operator*(float k) const { return {r * k, g * k, b * k, a * k}; }
    bool operator==(const Color&) const = default;
};

constexpr Color LerpUnclamped(Color from, Color to, float t) {
    return from + (to - from) * t;
}
constexpr Color Lerp(Color from, Color to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}

void FromJson(const Json& json, Color& value);
void ToJson(Json& json, const Color& value);

} // namespace yard

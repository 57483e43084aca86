#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Color32.h"

namespace yard {

/// Brightness, saturation and hue are those of the HSL model; the hue is in degrees, and 0 for a grey.
namespace ColorExtension {

/// Opaque.
Color RandomColor();

constexpr Color Set(Color, float r, float g, float b, float a) {
    return {r, g, b, a};
}
constexpr Color SetR(Color c, float r) {
    return {r, c.g, c.b, c.a};
}
constexpr Color SetG(Color c, float g) {
    return {c.r, g, c.b, c.a};
}
constexpr Color SetB(Color c, float b) {
    return {c.r, c.g, b, c.a};
}
constexpr Color SetA(Color c, float a) {
    return c.WithAlpha(a);
}
/// Lightens or darkens within 0..1, keeping the alpha.
Color Shift(Color c, float shift);

float GetBrightness(Color c);
float GetSaturation(Color c);
float GetHue(Color c);
/// "#RRGGBBAA"
std::string ToHex(Color c);

} // namespace ColorExtension

/// The same for colours of four bytes.
namespace Color32Extension {

using Byte = std::uint8_t;

Color32 RandomColor();

constexpr Color32 Set(Color32, Byte r, Byte g, Byte b, Byte a) {
    return {r, g, b, a};
}
constexpr Color32 SetR(Color32 c, Byte r) {
    return {r, c.g, c.b, c.a};
}
constexpr Color32 SetG(Color32 c, Byte g) {
    return {c.r, g, c.b, c.a};
}
constexpr Color32 SetB(Color32 c, Byte b) {
    return {c.r, c.g, b, c.a};
}
constexpr Color32 SetA(Color32 c, Byte a) {
    return {c.r, c.g, c.b, a};
}
Color32 Shift(Color32 c, Byte shift);

float GetBrightness(Color32 c);
float GetSaturation(Color32 c);
float GetHue(Color32 c);
std::string ToHex(Color32 c);

/// Packed as 0xAARRGGBB.
std::uint32_t ToUInt(Color32 c);
std::int32_t ToInt(Color32 c);
Color32 ToColor32(std::uint32_t packed);

} // namespace Color32Extension

} // namespace yard

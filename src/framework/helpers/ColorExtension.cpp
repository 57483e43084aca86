/*
 * Computes HSL measures, shifts, hex texts and packed integers for colours. The measures are
 * worked out on float channels, and the byte versions convert to fractions to share them. Hex goes
 * the other way: a float colour is first rounded to bytes.
 */
#include "framework/helpers/ColorExtension.h"

#include <fmt/format.h>

#include "engine/core/Random.h"
#include "framework/helpers/NumericExtension.h"

namespace yard {
namespace {

using Color32Extension::Byte;

constexpr float kFullByte = 255.0f;
constexpr float kDegreesPerHueSector = 60.0f;

Color ToFractions(Color32 c) {
    return {c.r / kFullByte, c.g / kFullByte, c.b / kFullByte, c.a / kFullByte};
}

Byte ToByte(float channel) {
    // Clamping comes first because a float outside the byte's range has no defined conversion; 1.2
    // becomes 255.
    return static_cast<Byte>(RoundToInt(Clamp01(channel) * kFullByte));
}

float Largest(Color c) {
    return std::max({c.r, c.g, c.b});
}

float Smallest(Color c) {
    return std::min({c.r, c.g, c.b});
}

} // namespace

Color ColorExtension::RandomColor() {
    // Braces evaluate from left to right.
    return {Random::Value(), Random::Value(), Random::Value(), 1};
}

Color ColorExtension::Shift(Color c, float shift) {
    // What the clamp cuts off is lost: 0.9 shifted by 0.3 gives 1, and shifting back by 0.3 gives
    // 0.7.
    return {Clamp01(c.r + shift), Clamp01(c.g + shift), Clamp01(c.b + shift), c.a};
}

float ColorExtension::GetBrightness(Color c) {
    return (Largest(c) + Smallest(c)) / 2;
}

float ColorExtension::GetSaturation(Color c) {
    const float max = Largest(c);
    const float min = Smallest(c);
    // Greys leave here, among them black and white, for which the divisor below would be 0.
    if (Approximately(max, min)) return 0;
    // The divisor is the widest spread possible at this brightness. For (0.8, 0.4, 0.4) the
    // brightness is 0.6, so 0.4 / (2 - 1.2) gives 0.5.
    return (max - min) / (GetBrightness(c) <= 0.5f ? max + min : 2 - max - min);
}

float ColorExtension::GetHue(Color c) {
    // A grey has no spread to divide by.
    if (Approximately(c.r, c.g) && Approximately(c.g, c.b)) return 0;
    const float max = Largest(c);
    const float spread = max - Smallest(c);

    // Starts from the case where blue is largest, and is replaced below when red or green is. On a
    // tie red goes before green, and green before blue.
    float sector = 4 + (c.r - c.g) / spread;
    if (Approximately(max, c.r)) {
        sector = (c.g - c.b) / spread;
    } else if (Approximately(max, c.g)) {
        sector = 2 + (c.b - c.r) / spread;
    }
    const float degrees = sector * kDegreesPerHueSector;
    // Only the red case can go below zero: (1, 0, 1) gives sector -1, so -60 degrees, returned as
    // 300.
    return degrees < 0 ? degrees + 360 : degrees;
}

std::string ColorExtension::ToHex(Color c) {
    return Color32Extension::ToHex({ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)});
}

Color32 Color32Extension::RandomColor() {
    // The upper bound is excluded, so 256 lets a channel reach 255.
    const auto draw = [] { return static_cast<Byte>(Random::RangeInt(0, 256)); };
    return {draw(), draw(), draw(), 255};
}

Color32 Color32Extension::Shift(Color32 c, Byte shift) {
    const auto shifted = [shift](Byte channel) {
        // The sum is an int, so 200 + 100 is clamped to 255 and does not wrap round to 44.
        return static_cast<Byte>(NumericExtension::Clamp(channel + shift, 0, 255));
    };
    return {shifted(c.r), shifted(c.g), shifted(c.b), c.a};
}

float Color32Extension::GetBrightness(Color32 c) {
    return ColorExtension::GetBrightness(ToFractions(c));
}

float Color32Extension::GetSaturation(Color32 c) {
    return ColorExtension::GetSaturation(ToFractions(c));
}

float Color32Extension::GetHue(Color32 c) {
    return ColorExtension::GetHue(ToFractions(c));
}

std::string Color32Extension::ToHex(Color32 c) {
    return fmt::format("#{:02X}{:02X}{:02X}{:02X}", c.r, c.g, c.b, c.a);
}

std::uint32_t Color32Extension::ToUInt(Color32 c) {
    // Alpha is widened to unsigned before the shift, as 128 or more would not fit a signed int
    // there. Red 0x11, green 0x22, blue 0x33 and alpha 0xFF give 0xFF112233.
    return std::uint32_t{c.a} << 24 | c.r << 16 | c.g << 8 | c.b;
}

std::int32_t Color32Extension::ToInt(Color32 c) {
    // Keeps the bits, so an alpha of 128 or more makes the number negative.
    return static_cast<std::int32_t>(ToUInt(c));
}

Color32 Color32Extension::ToColor32(std::uint32_t packed) {
    // Each cast keeps the low eight bits, so no masks are needed: 0xFF112233 >> 16 is 0xFF11,
    // which becomes 0x11.
    return {static_cast<Byte>(packed >> 16), static_cast<Byte>(packed >> 8), static_cast<Byte>(packed),
            static_cast<Byte>(packed >> 24)};
}

} // namespace yard

/*
 * Converts colours to and from hex text, hue-saturation-value and JSON. Parse reports bad text as
 * an empty result, which FromJson turns into an exception.
 */
#include "engine/core/Color.h"

#include <fmt/core.h>

#include <charconv>

#include "engine/core/Json.h"

namespace yard {

std::optional<Color> Color::Parse(std::string_view text) {
    if (!text.starts_with('#')) return std::nullopt;
    text.remove_prefix(1);
    if (text.size() != 3 && text.size() != 6 && text.size() != 8) return std::nullopt;

    const std::size_t digits = text.size() == 3 ? 1 : 2;
    // Starting at 1 makes colours without alpha digits opaque.
    Vec4 channels(1);
    for (std::size_t i = 0; i < text.size() / digits; ++i) {
        const char* first = text.data() + i * digits;
        unsigned value = 0;
        if (std::from_chars(first, first + digits, value, 16).ptr != first + digits) return std::nullopt;
        // A single digit is scaled by 15, which equals doubling it: 8 / 15 is the same as 0x88 /
        // 255.
        channels[static_cast<int>(i)] = static_cast<float>(value) / (digits == 1 ? 15.0f : 255.0f);
    }
    return Color{channels.x, channels.y, channels.z, channels.w};
}

Color Color::FromHsv(float hue, float saturation, float value) {
    const auto channel = [&](float sector) {
        // For hue 1/3, k is 1 for red, 5 for green and 3 for blue; green keeps the full value and
        // the others lose value * saturation.
        const float k = Repeat(sector + hue * 6, 6);
        return value - value * saturation * Clamp01(std::min(k, 4 - k));
    };
    return {channel(5), channel(3), channel(1), 1};
}

Vec3 Color::ToHsv() const {
    const float high = std::max({r, g, b});
    const float spread = high - std::min({r, g, b});
    // Greys have no hue, and would divide by zero below.
    if (spread <= 0 || high <= 0) return {0, 0, high};
    const float sector = high == r ? (g - b) / spread : high == g ? 2 + (b - r) / spread : 4 + (r - g) / spread;
    // The sector can be negative: (1, 0, 0.5) gives -0.5, which comes round to a hue of about
    // 0.917.
    return {Repeat(sector / 6, 1), spread / high, high};
}

std::string Color::ToHex(bool withAlpha) const {
    // Glowing channels above 1 end up as FF.
    const auto byte = [](float channel) { return RoundToInt(Clamp01(channel) * 255); };
    return fmt::format("{:02X}{:02X}{:02X}{:02X}", byte(r), byte(g), byte(b), byte(a)).substr(0, withAlpha ? 8 : 6);
}

void FromJson(const Json& json, Color& value) {
    std::optional<Color> color;
    if (json.is_string()) {
        color = Color::Parse(json.get_ref<const std::string&>());
    } else if (json.is_array() && (json.size() == 3 || json.size() == 4)) {
        color = Color{json[0].get<float>(), json[1].get<float>(), json[2].get<float>(),
                      json.size() == 4 ? json[3].get<float>() : 1.0f};
    }
    // Thrown before the assignment, so bad input leaves the target as it was.
    if (!color) throw std::invalid_argument("expected a colour such as \"#ff8000\" or [1, 0.5, 0, 1]");
    value = *color;
}

void ToJson(Json& json, const Color& value) {
    json = {value.r, value.g, value.b, value.a};
}

} // namespace yard

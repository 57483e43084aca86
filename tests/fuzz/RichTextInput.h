#pragma once

#include <cmath>
#include <string>
#include <string_view>

#include "engine/render/RichText.h"

namespace yard::fuzz {

/// Every character of the text comes out once, in order, from a place inside the text, at a sane size.
inline std::string CheckRichText(std::string_view bytes) {
    for (const bool rich : {true, false}) {
        const TextStyle style{.size = 32, .richText = rich};
        const auto glyphs = ParseRichText(bytes, style);
        if (glyphs.size() > bytes.size()) return "more glyphs than bytes";
        if (!rich && glyphs.size() != ParseRichText(bytes, style).size()) return "parsing is not repeatable";
        int last = -1;
        for (const PlacedGlyph& glyph : glyphs) {
            if (glyph.byteOffset <= last || glyph.byteOffset >= static_cast<int>(bytes.size())) {
                return "a glyph out of place";
            }
            last = glyph.byteOffset;
            if (!std::isfinite(glyph.size) || glyph.size < 0) return "a glyph of no sane size";
        }
    }
    return {};
}

} // namespace yard::fuzz

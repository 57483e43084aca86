/*
 * Holds the text parser and the layout to rules that every input must meet, and returns the first
 * broken rule as a message, or an empty string if there is none. CheckRichText parses the bytes
 * twice, and the order of its checks matters: the plain glyphs are first shown to cover the bytes,
 * then serve as the measure for the rich ones. The glyph counts of both parses then tell how many
 * glyphs a layout must hold.
 */
#pragma once

#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Strings.h"
#include "engine/render/RichText.h"
#include "engine/render/TextLayout.h"

namespace yard::fuzz {

/// Plain text: the glyphs cover the bytes one after another, and each is the character its bytes encode, or the
/// byte itself where they encode none.
inline std::string CheckPlainGlyphs(std::string_view bytes, const std::vector<PlacedGlyph>& glyphs) {
    std::size_t at = 0;
    for (std::size_t i = 0; i < glyphs.size(); ++i) {
        if (glyphs[i].byteOffset != static_cast<int>(at)) return "plain glyphs leave out or repeat bytes";
        // A glyph ends where the next begins, and the last one at the end of the bytes. For the
        // bytes 61 FF C3 A9 the ranges are 0-1, 1-2 and 2-4: FF encodes nothing and stands for
        // itself, while C3 A9 must be one character.
        const std::size_t end = i + 1 < glyphs.size() ? glyphs[i + 1].byteOffset : bytes.size();
        // This has to precede substr. A negative next offset becomes a huge unsigned end and is
        // caught here as well.
        if (end <= at || end > bytes.size()) return "a plain glyph out of place";
        const std::string_view source = bytes.substr(at, end - at);
        const bool asByte = source.size() == 1 && glyphs[i].character == static_cast<unsigned char>(source[0]);
        if (!asByte && strings::EncodeUtf8(std::u32string(1, glyphs[i].character)) != source) {
            return "a plain glyph is not the character of its bytes";
        }
        at = end;
    }
    // With at least one glyph the last end is already the size of the text, so this catches a
    // non-empty text that gave no glyphs.
    if (at != bytes.size()) return "plain glyphs leave out the end";
    return {};
}

/// Rich text: the glyphs are plain glyphs, and what they skip are whole tags.
inline std::string CheckRichGlyphs(std::string_view bytes, const std::vector<PlacedGlyph>& plain,
                                   const std::vector<PlacedGlyph>& rich) {
    std::size_t next = 0; // Into plain.
    // The first byte after the last glyph shown. For an a, a tag of three bytes and a c, it is 1
    // after the a; the c at offset 4 skips bytes 1 to 3 and moves it to 5.
    std::size_t shown = 0;
    for (const PlacedGlyph& glyph : rich) {
        const auto skippedFrom = shown;
        while (next < plain.size() && plain[next].byteOffset < glyph.byteOffset) ++next;
        if (next == plain.size() || plain[next].byteOffset != glyph.byteOffset ||
            plain[next].character != glyph.character) {
            return "a rich glyph that the plain text lacks";
        }
        // The difference cannot fall below zero: next only moves forward through plain, whose
        // offsets rise, so a matched glyph lies at or after shown.
        const std::string_view skipped =
            bytes.substr(skippedFrom, static_cast<std::size_t>(glyph.byteOffset) - skippedFrom);
        if (!skipped.empty() && (skipped.front() != '<' || skipped.back() != '>')) return "a tag swallowed text";
        shown = glyph.byteOffset + (next + 1 < plain.size() ? plain[next + 1].byteOffset - glyph.byteOffset
                                                            : bytes.size() - glyph.byteOffset);
        ++next;
    }
    const std::string_view rest = bytes.substr(shown);
    if (!rest.empty() && (rest.front() != '<' || rest.back() != '>')) return "a tag swallowed the end of the text";
    if (bytes.find('<') == std::string_view::npos && rich.size() != plain.size()) return "text without tags changed";
    for (const PlacedGlyph& glyph : rich) {
        if (!std::isfinite(glyph.size) || glyph.size <= 0 || glyph.size > 1000) return "a glyph of no sane size";
        // Written as a negation so that a NaN, for which both comparisons are false, fails too.
        if (!(glyph.color.a >= 0 && glyph.color.a <= 1)) return "a glyph of no sane colour";
    }
    return {};
}

/// Lines take the glyphs in order, one after another, at finite places; carets and offsets stay inside the text.
inline std::string CheckLayout(std::string_view bytes, const TextStyle& style, const Rect& box, std::size_t glyphs) {
    const TextLayout layout(bytes, style, box);
    const auto& placed = layout.Glyphs();
    const auto& lines = layout.Lines();
    if (lines.empty()) return "a layout without lines";
    // An ellipsis takes the place of glyphs, so only styles without one must keep the count.
    if (!style.ellipsis && placed.size() != glyphs) return "the layout lost or added glyphs";
    int first = 0;
    for (const TextLine& line : lines) {
        if (line.first != first || line.end < line.first) return "lines do not follow each other";
        first = line.end;
        if (!std::isfinite(line.box.x) || !std::isfinite(line.box.y) || !std::isfinite(line.box.width)) {
            return "a line at no sane place";
        }
    }
    if (first != static_cast<int>(placed.size())) return "lines leave out glyphs";
    int last = -1;
    for (const PlacedGlyph& glyph : placed) {
        if (!std::isfinite(glyph.position.x) || !std::isfinite(glyph.position.y) || !std::isfinite(glyph.advance)) {
            return "a glyph at no sane place";
        }
        // An ellipsis stands where the first glyph that it replaces stood.
        if (glyph.byteOffset < last || glyph.byteOffset >= static_cast<int>(bytes.size()))
            return "a glyph out of order";
        last = glyph.byteOffset;
    }
    const int byteCount = static_cast<int>(bytes.size());
    // Long texts are sampled: 100 bytes give a step of 6 and 17 carets, an empty text just offset
    // 0. An offset may fall inside a multi-byte character, and the way back through OffsetAt need
    // only land within the text, not on the same offset.
    for (int offset = 0; offset <= byteCount; offset += std::max(1, byteCount / 16)) {
        const Rect caret = layout.CaretAt(offset);
        if (!std::isfinite(caret.x) || !std::isfinite(caret.y)) return "a caret at no sane place";
        const int back = layout.OffsetAt(caret.Center());
        if (back < 0 || back > byteCount) return "an offset outside the text";
    }
    return {};
}

/// Reads the text plainly and with its tags, and lays it out as labels and buttons do.
inline std::string CheckRichText(std::string_view bytes) {
    const auto plain = ParseRichText(bytes, {.size = 32, .richText = false});
    if (std::string fault = CheckPlainGlyphs(bytes, plain); !fault.empty()) return fault;
    const auto rich = ParseRichText(bytes, {.size = 32, .richText = true});
    if (std::string fault = CheckRichGlyphs(bytes, plain, rich); !fault.empty()) return fault;

    const Rect button{0, 0, 200, 60};
    const TextStyle styles[] = {
        {.size = 32, .wrap = false},
        {.size = 24, .align = TextAlign::Center},
        {.size = 32, .align = TextAlign::BottomRight, .minSize = 8},
        {.size = 32, .minSize = 12, .ellipsis = true},
        {.size = 20, .richText = false, .ellipsis = true},
    };
    for (const TextStyle& style : styles) {
        // The number of glyphs depends on whether tags are read and not on the size, so the two
        // parses at size 32 serve all the styles.
        const std::size_t glyphs = style.richText ? rich.size() : plain.size();
        if (std::string fault = CheckLayout(bytes, style, button, glyphs); !fault.empty()) return fault;
    }
    return CheckLayout(bytes, {.size = 32}, {}, rich.size());
}

} // namespace yard::fuzz

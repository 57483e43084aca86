/*
 * Turns text with tags into one glyph for each character, with its byte offset, style, size and
 * colour. Tags are paired over the whole text first, and those that are malformed or lack a
 * partner stay in it as plain characters. The walk then keeps a list of open tags, and works out
 * the look afresh from that list at each tag it passes.
 */
#include "engine/render/RichText.h"

#include <algorithm>
#include <charconv>
#include <optional>

namespace yard {
namespace {

constexpr std::pair<std::string_view, std::string_view> kNamedColors[] = {
    {"black", "#000000"},  {"blue", "#0000FF"}, {"brown", "#A52A2A"},  {"cyan", "#00FFFF"},    {"gray", "#808080"},
    {"green", "#00C000"},  {"grey", "#808080"}, {"lime", "#00FF00"},   {"magenta", "#FF00FF"}, {"orange", "#FFA500"},
    {"purple", "#A020F0"}, {"red", "#FF0000"},  {"silver", "#C0C0C0"}, {"white", "#FFFFFF"},   {"yellow", "#FFFF00"},
};
constexpr float kLargestTagSize = 1000;

// `ParseTag` casts an index in its `kNames` to this, so both must keep the same order.
enum class TagKind { Bold, Italic, Size, Color };

struct Tag {
    // Byte offsets of the '<' and of the place just behind the '>'.
    std::size_t begin = 0;
    std::size_t end = 0;
    TagKind kind = TagKind::Bold;
    bool closes = false;
    bool paired = false;
    float size = 0;
    Color color{};
};

std::optional<Color> ParseColor(std::string_view text) {
    const auto named = std::ranges::find(kNamedColors, text, [](const auto& row) { return row.first; });
    // Names match exactly, in lower case; other text goes to `Color::Parse` as it is.
    if (named != std::end(kNamedColors)) text = named->second;
    return Color::Parse(text);
}

std::optional<float> ParseSize(std::string_view text, float baseSize) {
    const bool percent = text.ends_with('%');
    if (percent) text.remove_suffix(1);
    float size = 0;
    const char* end = text.data() + text.size();
    // The number must fill the text, so "12px" is refused. Empty or overflowing text leaves `size`
    // at 0 and fails the range check, and the negated form also refuses NaN.
    if (std::from_chars(text.data(), end, size).ptr != end || !(size > 0 && size <= kLargestTagSize)) return {};
    // A percentage is of the text's base size, not of an enclosing tag: "150%" with a base of 20
    // gives 30. The limit was checked before scaling.
    return percent ? baseSize * size / 100 : size;
}

/// `inner` is what stands between the brackets.
std::optional<Tag> ParseTag(std::string_view inner, float baseSize) {
    Tag tag{.closes = inner.starts_with('/')};
    if (tag.closes) inner.remove_prefix(1);
    const std::string_view name = inner.substr(0, inner.find('='));
    // For "size=20" the value starts at 5. Without a '=' the name is all of `inner`, and the
    // minimum keeps the start within range.
    std::string_view value = inner.substr(std::min(name.size() + 1, inner.size()));
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);

    constexpr std::string_view kNames[] = {"b", "i", "size", "color"};
    const auto known = std::ranges::find(kNames, name);
    if (known == std::end(kNames)) return std::nullopt;
    tag.kind = static_cast<TagKind>(known - kNames);

    if (tag.closes || tag.kind == TagKind::Bold || tag.kind == TagKind::Italic) {
        // These take no value, so "b=1" and "/color=red" are not tags.
        if (name != inner) return std::nullopt;
    } else if (tag.kind == TagKind::Size) {
        const auto size = ParseSize(value, baseSize);
        if (!size) return std::nullopt;
        tag.size = *size;
    } else {
        const auto color = ParseColor(value);
        if (!color) return std::nullopt;
        tag.color = *color;
    }
    return tag;
}

/// The tags that have a partner, in order.
std::vector<Tag> FindPairedTags(std::string_view text, float baseSize) {
    std::vector<Tag> tags;
    for (std::size_t at = text.find('<'); at != text.npos; at = text.find('<', at + 1)) {
        const std::size_t close = text.find_first_of("<>", at + 1);
        // A second '<' before any '>' makes the first one plain text; the search goes on and finds
        // the second.
        if (close == text.npos || text[close] == '<') continue;
        std::optional<Tag> tag = ParseTag(text.substr(at + 1, close - at - 1), baseSize);
        if (!tag) continue;
        tag->begin = at;
        tag->end = close + 1;
        if (tag->closes) {
            // The nearest unpaired opening of the same kind is taken, whatever stands between, so
            // tags may overlap: in "<b><i></b></i>" both pairs match.
            const auto opening = std::find_if(tags.rbegin(), tags.rend(), [&](const Tag& other) {
                return other.kind == tag->kind && !other.closes && !other.paired;
            });
            // `opening` points into `tags`, so it is marked before the `push_back`, which may move
            // the elements.
            if (opening != tags.rend()) opening->paired = tag->paired = true;
        }
        tags.push_back(*tag);
    }
    std::erase_if(tags, [](const Tag& tag) { return !tag.paired; });
    return tags;
}

/// Reads the character at `at` and moves behind it. A byte that starts no valid sequence is its own character.
char32_t DecodeUtf8(std::string_view text, std::size_t& at) {
    const auto lead = static_cast<unsigned char>(text[at++]);
    // Besides ASCII, this catches stray continuation bytes and leads that could start only
    // overlong or too large characters. `at` is already past the lead, so each early return uses
    // up one byte.
    if (lead < 0xC2 || lead > 0xF4) return lead;
    const std::size_t following = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : 1;
    if (at + following > text.size()) return lead;

    // The mask keeps the lead's payload bits: 0x1F, 0x0F or 0x07 for one, two or three following
    // bytes. E2 82 AC gives 2, then 0x82, then 0x20AC.
    char32_t character = lead & (0x3F >> following);
    for (const unsigned char byte : text.substr(at, following)) {
        if ((byte & 0xC0) != 0x80) return lead;
        character = (character << 6) | (byte & 0x3F);
    }
    // The smallest character that needs each length, by the number of following bytes; E0 80 80
    // decodes to 0, below 0x800, and is refused.
    constexpr char32_t kSmallest[] = {0, 0x80, 0x800, 0x10000};
    const bool surrogate = character >= 0xD800 && character <= 0xDFFF;
    if (character < kSmallest[following] || character > 0x10FFFF || surrogate) return lead;
    at += following;
    return character;
}

PlacedGlyph LookUnder(const std::vector<Tag>& openTags, const TextStyle& style) {
    PlacedGlyph look{.style = {style.bold, style.italic}, .size = style.size, .color = style.color};
    // From outermost to innermost, so the last size or colour wins. Bold and italic are only ever
    // switched on, never off.
    for (const Tag& tag : openTags) {
        switch (tag.kind) {
            case TagKind::Bold: look.style.bold = true; break;
            case TagKind::Italic: look.style.italic = true; break;
            case TagKind::Size: look.size = tag.size; break;
            // Coloured words fade together with the rest of the text.
            case TagKind::Color: look.color = {tag.color.r, tag.color.g, tag.color.b, tag.color.a * style.color.a};
        }
    }
    return look;
}

void Apply(const Tag& tag, std::vector<Tag>& openTags) {
    if (!tag.closes) return openTags.push_back(tag);
    const auto opening = std::ranges::find(openTags.rbegin(), openTags.rend(), tag.kind, &Tag::kind);
    // The opening is there, as only paired tags get here. `base()` of a reverse iterator points
    // one element further on, hence the `next`.
    openTags.erase(std::next(opening).base());
}

} // namespace

std::vector<PlacedGlyph> ParseRichText(std::string_view text, const TextStyle& style) {
    const std::vector<Tag> tags = style.richText ? FindPairedTags(text, style.size) : std::vector<Tag>();
    auto nextTag = tags.begin();
    std::vector<Tag> openTags;
    PlacedGlyph glyph = LookUnder(openTags, style);

    std::vector<PlacedGlyph> glyphs;
    // A character takes at least one byte, so this is enough for all glyphs.
    glyphs.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        if (nextTag != tags.end() && nextTag->begin == at) {
            Apply(*nextTag, openTags);
            glyph = LookUnder(openTags, style);
            at = (nextTag++)->end;
            // Another tag may begin right where this one ends.
            continue;
        }
        // Taken before decoding moves `at`. It counts the bytes of tags too: the "a" of "<b>a</b>"
        // has offset 3.
        glyph.byteOffset = static_cast<int>(at);
        glyph.character = DecodeUtf8(text, at);
        glyphs.push_back(glyph);
    }
    return glyphs;
}

} // namespace yard

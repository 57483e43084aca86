#pragma once

#include <limits>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/render/Font.h"

namespace yard {

/// Where text sits in its box; the horizontal part also aligns each line.
enum class TextAlign { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };
void Describe(EnumBuilder<TextAlign>& type);

struct TextStyle {
    /// Null: `Font::Default()`.
    std::shared_ptr<Font> font;
    /// The height of an em, in the units of the box.
    float size = 32;
    Color color = Color::White();
    bool bold = false;
    bool italic = false;
    TextAlign align = TextAlign::TopLeft;
    /// Breaks lines at the box's width: between words, and inside a word that is wider than the box.
    bool wrap = true;
    /// Reads `<b>`, `<i>`, `<size=24>`, `<size=80%>` and `<color=#F55>` or `<color=red>`.
    /// A tag without its partner is drawn as it stands.
    bool richText = true;
    float lineSpacing = 1;
    /// Above 0: the size shrinks, but not below this, until the text fits the box.
    float minSize = 0;
    /// Cuts what still does not fit the box, and ends it with an ellipsis.
    bool ellipsis = false;

    bool operator==(const TextStyle&) const = default;
};

struct PlacedGlyph {
    char32_t character = 0;
    FontStyle style;
    float size = 0;
    Color color;
    /// The pen, on the baseline.
    Vec2 position{0};
    float advance = 0;
    /// Where the character starts in the source text.
    int byteOffset = 0;
};

struct TextLine {
    /// Its glyphs are `[first, end)`, including spaces and the line break.
    int first = 0;
    int end = 0;
    /// Without trailing spaces.
    Rect box;
};

/// UTF-8 text broken into lines and placed in a box (y up), ready for `Batch::DrawText`. It is independent of the
/// resolution and needs no display. Bytes that are not UTF-8 show as the Latin-1 characters they would be.
class TextLayout {
public:
    static constexpr float kUnlimited = std::numeric_limits<float>::infinity();

    TextLayout() = default;
    /// Text that is larger than the box overflows it, away from the side it is aligned to.
    TextLayout(std::string_view text, const TextStyle& style, const Rect& box);

    /// The size the text wants at `style.size` when it wraps at `maxWidth`.
    static Vec2 Measure(std::string_view text, const TextStyle& style, float maxWidth = kUnlimited);

    const std::vector<PlacedGlyph>& Glyphs() const { return _glyphs; }
    /// At least one, also for an empty text.
    const std::vector<TextLine>& Lines() const { return _lines; }
    /// Around all lines.
    const Rect& Extent() const { return _box; }
    const Font& UsedFont() const { return _font ? *_font : *Font::Default(); }

    /// A rectangle without width, a line high, in front of the character at that byte, or behind the last one.
    Rect CaretAt(int byteOffset) const;
    /// The byte offset of the caret position nearest to a point.
    int OffsetAt(Vec2 point) const;

private:
    std::shared_ptr<Font> _font;
    std::vector<PlacedGlyph> _glyphs;
    std::vector<TextLine> _lines;
    Rect _box;
    int _byteCount = 0;
};

} // namespace yard

/*
 * Breaks styled text into lines, fits it to a box and gives each glyph a pen position. Typesetting
 * does the fitting: it measures the parsed glyphs, and its BreakLines must run before anything
 * that reads the lines. The TextLayout constructor then optionally shrinks, then cuts, and finally
 * takes over the glyphs and lines to place them from the top down. Lines refer to glyphs by index,
 * so whatever changes the glyph list must rebuild the lines too. CaretAt and OffsetAt translate
 * between byte offsets and the finished positions.
 */
#include "engine/render/TextLayout.h"

#include <algorithm>
#include <utility>

#include "engine/render/RichText.h"

namespace yard {
namespace {

constexpr char32_t kEllipsis = U'…';
constexpr float kSpacesPerTab = 4;
/// A text must still fit a box that was sized by measuring it, whatever rounding did to the box.
constexpr float kFitTolerance = 1.001f;
constexpr int kShrinkSteps = 6;

// Counts control characters as blank too, including tabs and line breaks.
bool IsBlank(char32_t character) {
    return character <= U' ';
}

/// Glyphs and their lines while they are fitted to a box; only the sizes of the lines' boxes are set.
class Typesetting {
public:
    Typesetting(std::string_view text, const TextStyle& style)
        : glyphs(ParseRichText(text, style)), _style(style), _font(style.font ? *style.font : *Font::Default()) {
        for (PlacedGlyph& glyph : glyphs) glyph.advance = Advance(glyph);
    }

    void BreakLines(float maxWidth) {
        lines.clear();
        const int count = static_cast<int>(glyphs.size());
        // Each line starts where the previous one ended, so together they cover all glyphs.
        // LineEnd returns more than `first`, which is what ends this loop.
        for (int first = 0; first < count; first = lines.back().end) {
            AddLine(first, LineEnd(first, _style.wrap ? maxWidth * kFitTolerance : TextLayout::kUnlimited));
        }
        // An empty text, or one ending in a line break, gets an empty last line, which gives the
        // caret a place to stand.
        if (glyphs.empty() || glyphs.back().character == U'\n') AddLine(count, count);
    }

    Vec2 Size() const {
        Vec2 size(0);
        for (const TextLine& line : lines) {
            size.x = std::max(size.x, line.box.width);
            size.y += line.box.height * (&line == &lines.back() ? 1 : _style.lineSpacing);
        }
        return size;
    }

    /// Finds the largest size that fits, by halving the range.
    void ShrinkToFit(Vec2 room) {
        if (Fits(room)) return;
        // Both bounds are factors of the style's size. With size 32 and minimum 16 the range is
        // 0.5 to 1 and the first try is 0.75; six halvings leave a gap of 0.5 / 64. `tooLarge` has
        // been seen not to fit, but the minimum itself is taken untested.
        float fitting = _style.minSize / _style.size, tooLarge = 1;
        for (int step = 0; step < kShrinkSteps; ++step) {
            const float middle = (fitting + tooLarge) / 2;
            Rescale(middle, room.x);
            (Fits(room) ? fitting : tooLarge) = middle;
        }
        // The last size tried may have been too large, so the best fitting one is set again.
        Rescale(fitting, room.x);
    }

    void CutWithEllipsis(Vec2 room) {
        const std::size_t lineCount = lines.size();
        while (lines.size() > 1 && Size().y > room.y * kFitTolerance) lines.pop_back();
        const bool lostLines = lines.size() < lineCount;

        // The glyph list is rebuilt line by line, since an ellipsis changes the number of glyphs
        // and shifts the indices of later lines.
        const std::vector<PlacedGlyph> uncut = std::exchange(glyphs, {});
        const std::vector<TextLine> kept = std::exchange(lines, {});
        for (const TextLine& line : kept) {
            const int first = static_cast<int>(glyphs.size());
            glyphs.insert(glyphs.end(), uncut.begin() + line.first, uncut.begin() + line.end);
            // A line is cut when it is too wide itself, or when it is the last one kept and lines
            // below it were dropped.
            const bool cut = line.box.width > room.x * kFitTolerance || (lostLines && &line == &kept.back());
            // An empty line is left alone because EndWithEllipsis copies the look of an existing
            // glyph.
            if (cut && line.end > line.first) EndWithEllipsis(first, room.x);
            AddLine(first, static_cast<int>(glyphs.size()));
        }
    }

    std::vector<PlacedGlyph> glyphs;
    std::vector<TextLine> lines;

private:
    float Advance(const PlacedGlyph& glyph) const {
        if (glyph.character == U'\t') return kSpacesPerTab * _font.Advance(U' ', glyph.style) * glyph.size;
        return glyph.character < U' ' ? 0 : _font.Advance(glyph.character, glyph.style) * glyph.size;
    }

    // Returns the index behind the line's last glyph. With advances of 10 and a width of 40, "ab
    // cd" overflows at 'd'; the last word began at index 3, so the line is "ab " and "cd" moves
    // down.
    int LineEnd(int first, float maxWidth) const {
        const int count = static_cast<int>(glyphs.size());
        float width = 0;
        int wordStart = first;
        for (int i = first; i < count; ++i) {
            const char32_t character = glyphs[i].character;
            if (character == U'\n') return i + 1;
            width += glyphs[i].advance;
            // Blanks may hang over the edge without causing a break. Requiring `i > first` keeps
            // at least one glyph on a line, however narrow the box is.
            if (width > maxWidth && i > first && !IsBlank(character)) return wordStart > first ? wordStart : i;
            if (IsBlank(character) || character == U'-') wordStart = i + 1;
        }
        return count;
    }

    /// Without trailing blanks.
    float Width(int first, int end) const {
        while (end > first && IsBlank(glyphs[end - 1].character)) --end;
        float width = 0;
        for (int i = first; i < end; ++i) width += glyphs[i].advance;
        return width;
    }

    void AddLine(int first, int end) {
        // An empty line has no glyph to take its height from, so it uses the style's size at the
        // current scale.
        float size = first == end ? _style.size * _scale : 0;
        for (int i = first; i < end; ++i) size = std::max(size, glyphs[i].size);
        lines.push_back({first, end, {0, 0, Width(first, end), size * _font.LineHeight()}});
    }

    /// A word that had to be broken does not count as fitting.
    bool Fits(Vec2 room) const {
        // The last line is exempt because it ends with the text. The lines before it hold at least
        // one glyph, so `line.end - 1` is valid.
        const bool breaksAWord = std::any_of(lines.begin(), lines.end() - 1, [&](const TextLine& line) {
            const char32_t last = glyphs[line.end - 1].character;
            return !IsBlank(last) && last != U'-';
        });
        const Vec2 size = Size();
        return !breaksAWord && size.x <= room.x * kFitTolerance && size.y <= room.y * kFitTolerance;
    }

    void Rescale(float scale, float maxWidth) {
        // `scale` is relative to the original size, but the glyphs already carry the previous
        // scale, so they change by the ratio: going from 0.75 to 0.375 halves them. Sizes set by
        // tags keep their proportions.
        const float change = scale / std::exchange(_scale, scale);
        for (PlacedGlyph& glyph : glyphs) {
            glyph.size *= change;
            glyph.advance *= change;
        }
        BreakLines(maxWidth);
    }

    /// Shortens the last line, which starts at `first`.
    void EndWithEllipsis(int first, float maxWidth) {
        PlacedGlyph ellipsis = glyphs.back();
        ellipsis.character = kEllipsis;
        ellipsis.advance = Advance(ellipsis);
        for (int end = static_cast<int>(glyphs.size()); end > first; --end) {
            // Glyphs are removed until the ellipsis fits behind a character that is not blank. If
            // none remains, the ellipsis stands alone, even if it is too wide.
            if (!IsBlank(glyphs.back().character) && Width(first, end) + ellipsis.advance <= maxWidth) break;
            // The ellipsis takes the offset of the first character removed, so carets and clicks
            // there lead to the cut.
            ellipsis.byteOffset = glyphs.back().byteOffset;
            glyphs.pop_back();
        }
        glyphs.push_back(ellipsis);
    }

    const TextStyle& _style;
    const Font& _font;
    float _scale = 1;
};

/// How much of the spare room goes to the left of the text, and how much above it.
Vec2 SpareShare(TextAlign align) {
    // Depends on the order of TextAlign, three columns by three rows: Right is 5, giving column 2
    // and row 1, hence shares of 1 and 0.5.
    const int index = static_cast<int>(align);
    return Vec2(index % 3, index / 3) * 0.5f;
}

} // namespace

TextLayout::TextLayout(std::string_view text, const TextStyle& style, const Rect& box)
    : _font(style.font), _byteCount(static_cast<int>(text.size())) {
    const Vec2 room(box.width, box.height);
    Typesetting typesetting(text, style);
    typesetting.BreakLines(room.x);
    if (style.minSize > 0 && style.minSize < style.size) typesetting.ShrinkToFit(room);
    if (style.ellipsis) typesetting.CutWithEllipsis(room);

    const Vec2 size = typesetting.Size();
    const Vec2 share = SpareShare(style.align);
    // y points up, so lines are placed downwards from here. Centred text 40 high in a box 100 high
    // starts 30 below the top. Spare room is negative for oversized text, which then overflows.
    float top = box.y + room.y - (room.y - size.y) * share.y;
    _box = {box.x + (room.x - size.x) * share.x, top - size.y, size.x, size.y};
    _glyphs = std::move(typesetting.glyphs);
    _lines = std::move(typesetting.lines);

    const float ascentShare = UsedFont().Ascent() / UsedFont().LineHeight();
    for (TextLine& line : _lines) {
        line.box.x = box.x + (room.x - line.box.width) * share.x;
        line.box.y = top - line.box.height;
        // The baseline follows from the line's largest glyph, so glyphs of different sizes share
        // it.
        Vec2 pen(line.box.x, top - line.box.height * ascentShare);
        for (int i = line.first; i < line.end; ++i) {
            _glyphs[i].position = pen;
            pen.x += _glyphs[i].advance;
        }
        top -= line.box.height * style.lineSpacing;
    }
}

Vec2 TextLayout::Measure(std::string_view text, const TextStyle& style, float maxWidth) {
    Typesetting typesetting(text, style);
    typesetting.BreakLines(maxWidth);
    return typesetting.Size();
}

Rect TextLayout::CaretAt(int byteOffset) const {
    if (_lines.empty()) return {};
    for (const TextLine& line : _lines) {
        for (int i = line.first; i < line.end; ++i) {
            // An offset inside a multi-byte character or a tag leads to the next glyph drawn.
            if (_glyphs[i].byteOffset >= byteOffset) return {_glyphs[i].position.x, line.box.y, 0, line.box.height};
        }
    }
    const TextLine& last = _lines.back();
    const float x = last.first == last.end ? last.box.x : _glyphs.back().position.x + _glyphs.back().advance;
    return {x, last.box.y, 0, last.box.height};
}

int TextLayout::OffsetAt(Vec2 point) const {
    if (_lines.empty()) return 0;
    // Finds the first line whose bottom is not above the point. The search leaves out the last
    // line, which thereby catches points below the text.
    const auto line =
        std::find_if(_lines.begin(), _lines.end() - 1, [&](const TextLine& each) { return point.y >= each.box.y; });
    for (int i = line->first; i < line->end; ++i) {
        // The left half of a glyph belongs to the caret in front of it, the right half to the next
        // one.
        if (point.x < _glyphs[i].position.x + _glyphs[i].advance / 2) return _glyphs[i].byteOffset;
    }
    // Behind an earlier line the caret goes in front of its last glyph, often the blank or line
    // break that ended it, because the offset after that belongs to the next line.
    return line + 1 == _lines.end() ? _byteCount : _glyphs[line->end - 1].byteOffset;
}

} // namespace yard

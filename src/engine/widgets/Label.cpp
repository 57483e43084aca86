#include "engine/widgets/Label.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Batch.h"

namespace yard {
namespace {

/// What the glyphs' places follow besides the text, of a label or of a style.
template <class Style>
auto Shape(const Style& s) {
    return std::tie(s.font, s.size, s.bold, s.italic, s.align, s.wrap, s.richText, s.lineSpacing, s.minSize,
                    s.ellipsis);
}

} // namespace

void Label::Describe(TypeBuilder<Label>& type) {
    type.Base<Graphic>();
    type.Field("text", &Label::text);
    type.Field("font", &Label::font);
    type.Field("size", &Label::size);
    type.Field("minSize", &Label::minSize);
    type.Field("bold", &Label::bold);
    type.Field("italic", &Label::italic);
    type.Field("align", &Label::align);
    type.Field("wrap", &Label::wrap);
    type.Field("richText", &Label::richText);
    type.Field("ellipsis", &Label::ellipsis);
    type.Field("lineSpacing", &Label::lineSpacing);
    type.Field("outlineWidth", &Label::outlineWidth);
    type.Field("outlineColor", &Label::outlineColor);
}

float Label::PreferredWidth() const {
    Cache& cache = FreshCache();
    // Rounded up, so that a rectangle of exactly this width never wraps the last word.
    if (!cache.width) cache.width = std::ceil(TextLayout::Measure(text, cache.style).x);
    return *cache.width;
}

float Label::PreferredHeight() const {
    Cache& cache = FreshCache();
    const float width = wrap ? GetRect().Size().x : TextLayout::kUnlimited;
    if (!cache.height || cache.heightMeasuredAt != width) {
        cache.height = std::ceil(TextLayout::Measure(text, cache.style, width).y);
        cache.heightMeasuredAt = width;
    }
    return *cache.height;
}

const TextLayout& Label::Layout() const {
    Cache& cache = FreshCache();
    const Rect area = GetRect().LocalRect();
    if (!cache.layout || cache.layoutRect != area) {
        cache.layout.emplace(text, cache.style, area);
        cache.layoutRect = area;
    }
    return *cache.layout;
}

std::optional<Extent> Label::MeasureContent(int axis) const {
    if (axis == 0) return Extent{0, PreferredWidth()};
    return Extent{minSize > 0 || ellipsis ? 0 : PreferredHeight(), PreferredHeight()};
}

void Label::DrawOnCanvas(Batch& batch, Color tint) {
    // The alpha goes with the tint, so that fading lays nothing out anew and reaches coloured words and the outline.
    tint.a *= color.a;
    if (text.empty() || tint.a <= 0) return;
    batch.DrawText(Layout(), tint, {outlineWidth, outlineColor}, {.material = material.get()});
}

TextStyle Label::Style() const {
    return {.font = font,
            .size = size,
            .color = color.WithAlpha(1),
            .bold = bold,
            .italic = italic,
            .align = align,
            .wrap = wrap,
            .richText = richText,
            .lineSpacing = lineSpacing,
            .minSize = minSize,
            .ellipsis = ellipsis};
}

Label::Cache& Label::FreshCache() const {
    const bool reshaped = text != _cache.text || Shape(*this) != Shape(_cache.style);
    if (reshaped || color.WithAlpha(1) != _cache.style.color) {
        _cache = Cache();
        _cache.text = text;
        _cache.style = Style();
        // A new colour moves nothing.
        if (reshaped) RelayOut();
    }
    return _cache;
}

} // namespace yard

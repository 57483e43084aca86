#pragma once

#include <string>

#include "engine/render/TextLayout.h"
#include "engine/widgets/Graphic.h"

namespace yard {

/// Rich UTF-8 text in a rectangle. The fields may be changed at any time; see TextStyle for what they mean.
class Label final : public Graphic {
public:
    std::string text;
    std::shared_ptr<Font> font;
    float size = 36;
    /// Above 0: the text shrinks, down to this size, until it fits.
    float minSize = 0;
    bool bold = false;
    bool italic = false;
    TextAlign align = TextAlign::Center;
    bool wrap = true;
    bool richText = true;
    bool ellipsis = false;
    float lineSpacing = 1;
    /// 0 for no outline.
    float outlineWidth = 0;
    Color outlineColor = Color::Black();

    Label() { catchesPointer = false; }
    static void Describe(TypeBuilder<Label>& type);

    /// The width of the text unwrapped, and its height at the rectangle's present width.
    float PreferredWidth() const;
    float PreferredHeight() const;
    /// The glyphs as they now lie in the local rectangle.
    const TextLayout& Layout() const;

    std::optional<Extent> MeasureContent(int axis) const override;
    void DrawOnCanvas(Batch& batch, Color tint) override;
    /// Its fields may have changed.
    void BeforeLayout() override { FreshCache(); }

private:
    /// What has been worked out for one text in one style.
    struct Cache {
        std::string text;
        TextStyle style;
        std::optional<float> width;
        std::optional<float> height;
        float heightMeasuredAt = 0;
        std::optional<TextLayout> layout;
        Rect layoutRect;
    };

    void OnEnable() override { JoinLayout(); }
    void OnDisable() override { LeaveLayout(); }

    TextStyle Style() const;
    /// Whoever first sees that the text or its style has changed starts afresh, and tells the layout if it must.
    Cache& FreshCache() const;

    mutable Cache _cache;
};

} // namespace yard

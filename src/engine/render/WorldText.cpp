/*
 * Draws rich text in the object's space from a layout that is kept between calls. WorldBounds and
 * Draw both go through Layout, which lays the text out again only when the text, style or box
 * differs from the last input.
 */
#include "engine/render/WorldText.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Batch.h"
#include "engine/scene/Transform.h"

namespace yard {

void WorldText::Describe(TypeBuilder<WorldText>& type) {
    type.Base<Renderer>();
    type.Field("text", &WorldText::text);
    type.Field("font", &WorldText::font);
    type.Field("fontSize", &WorldText::fontSize);
    type.Field("color", &WorldText::color);
    type.Field("bold", &WorldText::bold);
    type.Field("align", &WorldText::align);
    type.Field("boxSize", &WorldText::boxSize);
    type.Field("outlineWidth", &WorldText::outlineWidth);
    type.Field("outlineColor", &WorldText::outlineColor);
}

const TextLayout& WorldText::Layout() const {
    const TextStyle style{
        .font = font, .size = fontSize, .color = color, .bold = bold, .align = align, .wrap = boxSize.x > 0};
    if (text != _laidOut.text || style != _laidOut.style || boxSize != _laidOut.boxSize) {
        // The box is centred on the origin: a size of 4 by 2 runs from (-2, -1) to (2, 1).
        _layout = TextLayout(text, style, Rect::FromMinMax(-boxSize / 2.0f, boxSize / 2.0f));
        _laidOut = {text, style, boxSize};
    }
    return _layout;
}

Box WorldText::WorldBounds() const {
    const Rect& extent = Layout().Extent();
    // The outline is not part of the layout, so its width is added to the half size here.
    return GetTransform().LocalToWorld().MapBox({extent.Center(), extent.Size() / 2.0f + outlineWidth});
}

void WorldText::Draw(Batch& batch) {
    batch.SetTransform(GetTransform().LocalToWorld());
    // The text colour already went into the layout's style, so white is passed here.
    batch.DrawText(Layout(), Color::White(), {outlineWidth, outlineColor}, BasePaint());
}

} // namespace yard

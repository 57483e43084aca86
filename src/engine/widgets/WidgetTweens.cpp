/*
 * Builds tweens for interface elements from two kinds of target. Position and size sit behind
 * accessors, so they go through a getter and setter pair; public fields such as alpha and colour
 * are handed over directly.
 */
#include "engine/widgets/WidgetTweens.h"

#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Graphic.h"
#include "engine/widgets/Layout.h"

namespace yard::tweens {
namespace {

// Binds the address of the rectangle, not a copy, so the tween reads and writes the live object,
// and each write goes through the setter.
VectorProperty Position(RectTransform& rect) {
    return {std::bind_front(&RectTransform::AnchoredPosition, &rect),
            std::bind_front(&RectTransform::SetAnchoredPosition, &rect)};
}

VectorProperty Size(RectTransform& rect) {
    return {std::bind_front(&RectTransform::SizeDelta, &rect), std::bind_front(&RectTransform::SetSizeDelta, &rect)};
}

} // namespace

Tween AnchoredMove(RectTransform& rect, Vec2 end, float seconds) {
    return To(rect, Position(rect), end, seconds);
}
Tween AnchoredMoveX(RectTransform& rect, float end, float seconds) {
    // Axis 0 is x and 1 is y, here and in the size tweens below.
    return ToAlong(rect, Position(rect), 0, end, seconds);
}
Tween AnchoredMoveY(RectTransform& rect, float end, float seconds) {
    return ToAlong(rect, Position(rect), 1, end, seconds);
}

Tween SizeDelta(RectTransform& rect, Vec2 end, float seconds) {
    return To(rect, Size(rect), end, seconds);
}
Tween SizeDeltaX(RectTransform& rect, float end, float seconds) {
    return ToAlong(rect, Size(rect), 0, end, seconds);
}
Tween SizeDeltaY(RectTransform& rect, float end, float seconds) {
    return ToAlong(rect, Size(rect), 1, end, seconds);
}

Tween PreferredWidth(LayoutElement& element, float end, float seconds) {
    return Field(element, element.preferredWidth, end, seconds);
}

Tween Fade(CanvasGroup& group, float endAlpha, float seconds) {
    return Field(group, group.alpha, endAlpha, seconds);
}
Tween Fade(Graphic& graphic, float endAlpha, float seconds) {
    // Takes the alpha channel alone, so red, green and blue can change meanwhile.
    return Field(graphic, graphic.color.a, endAlpha, seconds);
}
Tween Tint(Graphic& graphic, Color end, float seconds) {
    // Hands over the whole colour, alpha included, so it competes with a Fade on the same graphic.
    return Field(graphic, graphic.color, end, seconds);
}

} // namespace yard::tweens

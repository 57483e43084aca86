#include "engine/widgets/WidgetTweens.h"

#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Graphic.h"
#include "engine/widgets/Layout.h"

namespace yard::tweens {
namespace {

struct RectProperty {
    Vec2 (RectTransform::*get)() const;
    void (RectTransform::*set)(Vec2);
};

constexpr RectProperty kPosition{&RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition};
constexpr RectProperty kSize{&RectTransform::SizeDelta, &RectTransform::SetSizeDelta};

Tween BothAxes(RectTransform& rect, RectProperty property, Vec2 end, float seconds) {
    return To(rect, std::bind_front(property.get, &rect), std::bind_front(property.set, &rect), end, seconds);
}

Tween OneAxis(RectTransform& rect, RectProperty property, int axis, float end, float seconds) {
    return ToAlong(rect, std::bind_front(property.get, &rect), std::bind_front(property.set, &rect), axis, end,
                   seconds);
}

} // namespace

Tween AnchoredMove(RectTransform& rect, Vec2 end, float seconds) {
    return BothAxes(rect, kPosition, end, seconds);
}
Tween AnchoredMoveX(RectTransform& rect, float end, float seconds) {
    return OneAxis(rect, kPosition, 0, end, seconds);
}
Tween AnchoredMoveY(RectTransform& rect, float end, float seconds) {
    return OneAxis(rect, kPosition, 1, end, seconds);
}

Tween SizeDelta(RectTransform& rect, Vec2 end, float seconds) {
    return BothAxes(rect, kSize, end, seconds);
}
Tween SizeDeltaX(RectTransform& rect, float end, float seconds) {
    return OneAxis(rect, kSize, 0, end, seconds);
}
Tween SizeDeltaY(RectTransform& rect, float end, float seconds) {
    return OneAxis(rect, kSize, 1, end, seconds);
}

Tween PreferredWidth(LayoutElement& element, float end, float seconds) {
    return Field(element, element.preferredWidth, end, seconds);
}

Tween Fade(CanvasGroup& group, float endAlpha, float seconds) {
    return Field(group, group.alpha, endAlpha, seconds);
}
Tween Fade(Graphic& graphic, float endAlpha, float seconds) {
    return Field(graphic, graphic.color.a, endAlpha, seconds);
}
Tween Tint(Graphic& graphic, Color end, float seconds) {
    return Field(graphic, graphic.color, end, seconds);
}

} // namespace yard::tweens

/*
 * Narrows the state that is handed down a canvas tree: a group multiplies the alpha and may turn
 * pointers off, and a clip rectangle cuts the clip down to the part it shares with the one above.
 */
#include "engine/widgets/CanvasGroup.h"

#include "engine/scene/SceneObject.h"

namespace yard {

void CanvasGroup::Describe(TypeBuilder<CanvasGroup>& type) {
    type.Base<UiComponent>();
    type.Field("alpha", &CanvasGroup::alpha);
    type.Field("interactable", &CanvasGroup::interactable);
    type.Field("catchesPointer", &CanvasGroup::catchesPointer);
}

void CanvasGroup::Affect(CanvasState& state) const {
    state.tint.a *= Clamp01(alpha);
    state.catchesPointer &= catchesPointer;
}

void ClipRect::Describe(TypeBuilder<ClipRect>& type) {
    type.Base<UiComponent>();
    type.Field("padding", &ClipRect::padding);
}

// Works on the children's state, so graphics on the clipping object itself are not cut off by it.
void ClipRect::AffectChildren(CanvasState& state) const {
    const Rect outer = GetRect().LocalRect();
    const Box inner = GetTransform().LocalToWorld().MapBox(Box::FromMinMax(
        outer.Min() + Vec2(padding.left, padding.bottom), outer.Max() - Vec2(padding.right, padding.top)));
    const Vec2 min = state.clip ? glm::max(inner.Min(), state.clip->Min()) : inner.Min();
    const Vec2 max = state.clip ? glm::min(inner.Max(), state.clip->Max()) : inner.Max();
    // Rectangles that do not meet give a minimum beyond the maximum, say 300 and 200. The clip
    // then gets size 0, not a negative one.
    state.clip = Rect::FromMinMax(min, glm::max(min, max));
}

} // namespace yard

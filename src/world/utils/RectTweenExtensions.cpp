/*
 * Builds tweens that change one component of a Vec2 property: size delta, local position or
 * anchored position. The public functions only pick the axis and hand over to one helper for each
 * property, which gives the tween a getter and a setter for the whole vector. These lambdas hold
 * references, so the rectangle must still exist whenever they run.
 */
#include "world/utils/RectTweenExtensions.h"

#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/widgets/RectTransform.h"

namespace yard {

namespace RectTweenExtensions {

namespace {

// Vec2 is indexed with these.
constexpr int kX = 0;
constexpr int kY = 1;

Tween SizeDelta(RectTransform& rect, int axis, float endValue, float duration, bool snapping) {
    return tweens::ToAlong(
               rect, [&rect] { return rect.SizeDelta(); }, [&rect](Vec2 size) { rect.SetSizeDelta(size); }, axis,
               endValue, duration)
        .Snapped(snapping);
}

Tween LocalMove(RectTransform& rect, int axis, float offset, float duration, bool snapping) {
    Transform& transform = rect.GetTransform();
    // The end is fixed at the call. From x = 40 with an offset of 10 it is 50, so a second call
    // before the rectangle has moved also ends at 50 instead of adding up.
    const float end = Vec2(transform.LocalPosition())[axis] + offset;
    return tweens::ToAlong(
               rect, [&transform] { return Vec2(transform.LocalPosition()); },
               [&transform](Vec2 position) { transform.SetLocalPosition(position); }, axis, end, duration)
        .Snapped(snapping);
}

// Here `endValue` is the position to reach, not a distance as in LocalMove.
Tween AnchoredMove(RectTransform& rect, int axis, float endValue, float duration, bool snapping) {
    return tweens::ToAlong(
               rect, [&rect] { return rect.AnchoredPosition(); },
               [&rect](Vec2 position) { rect.SetAnchoredPosition(position); }, axis, endValue, duration)
        .Snapped(snapping);
}

} // namespace

Tween TweenSizeDeltaX(RectTransform& rect, float endValue, float duration, bool snapping) {
    return SizeDelta(rect, kX, endValue, duration, snapping);
}

Tween TweenSizeDeltaY(RectTransform& rect, float endValue, float duration, bool snapping) {
    return SizeDelta(rect, kY, endValue, duration, snapping);
}

Tween TweenRelativeLocalMoveX(RectTransform& rect, float offset, float duration, bool snapping) {
    return LocalMove(rect, kX, offset, duration, snapping);
}

Tween TweenRelativeLocalMoveY(RectTransform& rect, float offset, float duration, bool snapping) {
    return LocalMove(rect, kY, offset, duration, snapping);
}

Tween TweenAnchoredPositionMoveX(RectTransform& rect, float endValue, float duration, bool snapping) {
    return AnchoredMove(rect, kX, endValue, duration, snapping);
}

Tween TweenAnchoredPositionMoveY(RectTransform& rect, float endValue, float duration, bool snapping) {
    return AnchoredMove(rect, kY, endValue, duration, snapping);
}

} // namespace RectTweenExtensions

} // namespace yard

#pragma once

#include "engine/tween/Tween.h"

namespace yard {

class RectTransform;

/// Tweens of one axis of an interface rectangle, which is their target. With `snapping` they move in whole units.
namespace RectTweenExtensions {

Tween TweenSizeDeltaX(RectTransform& rect, float endValue, float duration, bool snapping = false);
Tween TweenSizeDeltaY(RectTransform& rect, float endValue, float duration, bool snapping = false);
/// By `offset`, from where it is at the call.
Tween TweenRelativeLocalMoveX(RectTransform& rect, float offset, float duration, bool snapping = false);
Tween TweenRelativeLocalMoveY(RectTransform& rect, float offset, float duration, bool snapping = false);
Tween TweenAnchoredPositionMoveX(RectTransform& rect, float endValue, float duration, bool snapping = false);
Tween TweenAnchoredPositionMoveY(RectTransform& rect, float endValue, float duration, bool snapping = false);

} // namespace RectTweenExtensions

} // namespace yard

#pragma once

#include "engine/tween/Tweens.h"

namespace yard {

class CanvasGroup;
class Graphic;
class LayoutElement;
class RectTransform;

/// Tweens of interface elements. Those of one axis or channel leave the others to whoever else changes them.
namespace tweens {

Tween AnchoredMove(RectTransform& rect, Vec2 end, float seconds);
Tween AnchoredMoveX(RectTransform& rect, float end, float seconds);
Tween AnchoredMoveY(RectTransform& rect, float end, float seconds);
Tween SizeDelta(RectTransform& rect, Vec2 end, float seconds);
Tween SizeDeltaX(RectTransform& rect, float end, float seconds);
Tween SizeDeltaY(RectTransform& rect, float end, float seconds);
Tween PreferredWidth(LayoutElement& element, float end, float seconds);
Tween Fade(CanvasGroup& group, float endAlpha, float seconds);
Tween Fade(Graphic& graphic, float endAlpha, float seconds);
Tween Tint(Graphic& graphic, Color end, float seconds);

} // namespace tweens
} // namespace yard

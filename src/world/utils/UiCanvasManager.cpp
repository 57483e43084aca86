/*
 * Publishes the canvas and its rectangle in static references, from which the scale factor is
 * worked out anew at each call.
 */
#include "world/utils/UiCanvasManager.h"

#include "engine/render/Screen.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/RectTransform.h"

namespace yard {

void UiCanvasManager::OnCreate() {
    uiCanvas = GetComponent<Canvas>();
    uiCanvasRectTransform = GetComponent<RectTransform>();
}

namespace UiUtils {

Vec2 GetCanvasScaleFactor() {
    const RectTransform* canvas = UiCanvasManager::uiCanvasRectTransform;
    if (!canvas) return {1, 1};
    const Vec2 size = canvas->LocalRect().Size();
    // Keeps the division below from a zero divisor. A 1920 by 1080 screen over a 960 by 540 canvas
    // gives {2, 2}.
    if (size.x <= 0 || size.y <= 0) return {1, 1};
    return Screen::Size() / size;
}

} // namespace UiUtils

} // namespace yard

/*
 * Both components poll the screen on each frame and redo their work only when the value they
 * remember differs, which makes calling OnFrame early at startup harmless.
 */
#include "ui/widgets/ScreenFitters.h"

#include "engine/render/Screen.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/RectTransform.h"

namespace yard {

namespace {

constexpr float kCanvasHeight = 1080;

} // namespace

void AutoCanvasScaler::OnFrame() {
    if (Screen::Height() == _lastHeight) return;
    _lastHeight = Screen::Height();
    // A screen 2160 pixels high gives a factor of 2.
    RequireComponent<CanvasScaler>().SetScaleFactor(Screen::Size().y / kCanvasHeight);
}

void SafeAreaCorrector::OnFrame() {
    if (Screen::SafeArea() == _lastSafeArea) return;
    _lastSafeArea = Screen::SafeArea();
    ApplySafeArea();
}

void SafeAreaCorrector::ApplySafeArea() {
    const float left = _lastSafeArea.Min().x / Screen::Size().x;
    const float right = _lastSafeArea.Max().x / Screen::Size().x;
    auto& rect = RequireComponent<RectTransform>();
    Vec2 min = rect.AnchorMin();
    Vec2 max = rect.AnchorMax();
    if (!Approximately(min.x, max.x)) {
        min.x = left;
        max.x = right;
    } else if (min.x != 0.5f) {
        // Both anchors move to one edge: if the safe area starts at 100 of 2000 pixels, an anchor
        // at 0 moves to 0.05.
        min.x = max.x = min.x < 0.5f ? left : right;
    }
    rect.SetAnchors(min, max);
}

} // namespace yard

/*
 * Gives a window its sorting and its fades. Initialization registers the root canvas and the
 * nested ones for sorting; Show and Hide later reach Fade through the two animation hooks.
 */
#include "ui/framework/CanvasUiElement.h"

#include "engine/widgets/Canvas.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/WidgetTweens.h"

namespace yard {

namespace {

constexpr float kFadeSeconds = 0.5f;

} // namespace

void WindowElement::InitializeInternal() {
    Canvas& canvas = GetSceneObject().RequireComponent<Canvas>();
    // Set before registering, since AddCanvas skips a canvas without it. Order 0 makes the root's
    // order equal to the one set for the window.
    canvas.overrideSorting = true;
    canvas.sortingOrder = 0;
    RegisterOverrideSortingCanvases();
}

void WindowElement::RegisterOverrideSortingCanvases() {
    for (Canvas* canvas : GetSceneObject().GetComponentsInChildren<Canvas>(true)) _ordering.AddCanvas(canvas);
}

void WindowElement::HideAndDestroy() {
    const Action destroy{this, [this] {
                             // The object lasts to the end of the frame, in which another finger could still land.
                             SetActive(false);
                             Destroy();
                         }};
    if (IsShowed()) {
        Hide(destroy);
    } else if (_fade.IsRunning()) {
        // Not shown but still fading means that a hide is under way, so another Hide would drop
        // the callback.
        _fade.Then(destroy);
    } else {
        destroy();
    }
}

void WindowElement::PlayShowAnimation(Action done) {
    // OnShowInternal may have closed the window already.
    if (IsShowed()) Fade(true, done);
}

void WindowElement::PlayHideAnimation(Action done) {
    Fade(false, done);
}

void WindowElement::Fade(bool in, const Action& done) {
    // An earlier hide must not finish later and switch off a window that is shown again.
    _fade.Kill();
    auto* group = GetSceneObject().GetComponent<CanvasGroup>();
    if (!group) return done();
    group->interactable = in;
    if (in) group->alpha = 0;
    _fade = tweens::Fade(*group, in ? 1 : 0, kFadeSeconds).Then(done);
}

} // namespace yard

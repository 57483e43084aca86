/*
 * Polls the shooting manager on every frame and mirrors the gesture in a sliding, fading bar. Tick
 * drives it: _isShown turns the polled state into a single show or hide at each change, while the
 * fill is refreshed on every active frame. Showing and hiding share one _transition, so whichever
 * comes last takes over the panel's position and opacity.
 */
#include "ui/screen/ShootingBarPanel.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/tween/Tweens.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/WidgetTweens.h"
#include "shell/services/ShootingManager.h"
#include "world/loop/LoopManager.h"

namespace yard {

namespace {

// The outline lights up between these fractions of the firing distance.
constexpr float kGlowFrom = 0.8f;
constexpr float kGlowFull = 1.1f;

} // namespace

void ShootingBarPanelView::Describe(TypeBuilder<ShootingBarPanelView>& type) {
    type.Field("Self", &ShootingBarPanelView::self);
    type.Field("CanvasGroup", &ShootingBarPanelView::canvasGroup);
    type.Field("ProgressBar", &ShootingBarPanelView::progressBar);
    type.Field("ShootDistance", &ShootingBarPanelView::shootDistance);
    type.Field("FillImage", &ShootingBarPanelView::fillImage);
    type.Field("Outline", &ShootingBarPanelView::outline);
    type.Field("OutlineActive", &ShootingBarPanelView::outlineActive);
    type.Field("ShowPanelTimeSec", &ShootingBarPanelView::showPanelTimeSec);
    type.Field("HidePositionY", &ShootingBarPanelView::hidePositionY);
    type.Field("ShowPositionY", &ShootingBarPanelView::showPositionY);
}

void ShootingBarPanel::Describe(TypeBuilder<ShootingBarPanel>& type) {
    type.Base<UiElement>();
    type.Constructor<const ShootingManager&, LoopManager&>();
}

void ShootingBarPanel::InitializeInternal() {
    ScreenPartUiElement::InitializeInternal();
    HideProgressBar();
    EveryFrame(_loop, {this, &ShootingBarPanel::Tick});
}

void ShootingBarPanel::Tick() {
    if (_shootingManager.IsActive()) {
        if (!_isShown) ShowProgressBar();
        FillProgressBar();
    } else if (_isShown) {
        HideProgressBar();
    }
}

void ShootingBarPanel::ShowProgressBar() {
    _isShown = true;
    // The fade starts from fully transparent, even when the gesture returns while the panel is
    // still fading out.
    View().canvasGroup->alpha = 0;
    SlideAndFade(View().showPositionY, 1);
}

void ShootingBarPanel::HideProgressBar() {
    _isShown = false;
    View().outlineActive->color.a = 0;
    SlideAndFade(View().hidePositionY, 0);
}

void ShootingBarPanel::SlideAndFade(float y, float alpha) {
    const ShootingBarPanelView& view = View();
    // Without this, the old and new transitions would both write the position and alpha. The new
    // one starts from wherever the panel is now.
    _transition.Kill();
    _transition = tweens::Sequence()
                      .Append(tweens::AnchoredMoveY(*view.self, y, view.showPanelTimeSec))
                      .Join(tweens::Fade(*view.canvasGroup, alpha, view.showPanelTimeSec));
}

void ShootingBarPanel::FillProgressBar() {
    const ShootingBarPanelView& view = View();
    // 1 means that the touch distance equals the firing distance.
    const float strength = _shootingManager.TouchDistance() / _shootingManager.FiringDistance();
    // The right inset of the fill, at most 0 so that it cannot pass the bar's end. With a bar 500
    // wide and a mark at 400, strength 0.5 gives 200 - 500 = -300, and 1.25 gives 0, a full bar.
    const float right = std::min(strength * view.shootDistance->Size().x - view.progressBar->Size().x, 0.0f);
    RectTransform& fill = view.fillImage->GetRect();
    fill.SetOffsetMax({right, fill.OffsetMax().y});
    // Strength 0.95 lies halfway between 0.8 and 1.1, so the alpha becomes about 0.5.
    if (strength >= kGlowFrom) view.outlineActive->color.a = InverseLerp(kGlowFrom, kGlowFull, strength);
}

} // namespace yard

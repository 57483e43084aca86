/*
 * Shows a hint when a TooltipData message asks for it and takes it away on request or when its
 * time is up. Both directions kill the running scale and fade before starting their own, so the
 * latest request wins. _isShown turns false as soon as a hide begins, not when it ends, which
 * keeps Tick from starting the same hide again on each frame.
 */
#include "ui/screen/TooltipElement.h"

#include "engine/core/Time.h"
#include "engine/inject/MessageBus.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/tween/Tweens.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/WidgetTweens.h"
#include "shell/Messages.h"
#include "world/loop/LoopManager.h"

namespace yard {

namespace {

/// A bubble that was away starts its grow at this size, faded out, so that it never shows as a speck.
constexpr float kGrowFromScale = 0.6f;

} // namespace

void TooltipElementView::Describe(TypeBuilder<TooltipElementView>& type) {
    type.Field("HidePosition", &TooltipElementView::hidePosition);
    type.Field("ShowPosition", &TooltipElementView::showPosition);
    type.Field("ShowDuration", &TooltipElementView::showDuration);
    type.Field("HintText", &TooltipElementView::hintText);
    type.Field("Icon", &TooltipElementView::icon);
}

void TooltipElement::Describe(TypeBuilder<TooltipElement>& type) {
    type.Base<UiElement>();
    type.Constructor<MessageBus&, LoopManager&>();
}

void TooltipElement::InitializeInternal() {
    Keep(_bus.Subscribe<TooltipData>({this, &TooltipElement::ShowHideTooltip}));
    EveryFrame(_loop, {this, &TooltipElement::Tick});
    // Zero seconds, so that the bubble starts out hidden without a visible shrink.
    HideBubble(0);
}

void TooltipElement::SetTailShown(bool shown) {
    if (View().icon) View().icon->Owner().SetActive(shown);
}

void TooltipElement::ShowHideTooltip(const TooltipData& message) {
    if (!message.isVisible) return HideBubble(View().showDuration);
    // A message without a positive duration keeps whatever time is left from before.
    if (message.duration > 0) _duration = message.duration;
    // This must be read before _isShown changes. A bubble caught shrinking at 0.8 grows on from
    // there with its present alpha; one at 0.3 restarts at 0.6, transparent.
    const bool wasAway = !_isShown && View().GetTransform().LocalScale().x < kGrowFromScale;
    _isShown = true;
    _scaling.Kill();
    _fading.Kill();
    SetActive(true);
    View().hintText->text = message.text;
    Transform& bubble = View().GetTransform();
    if (wasAway) bubble.SetLocalScale(Vec3(kGrowFromScale, kGrowFromScale, 1));
    _scaling = tweens::Scale(bubble, 1, View().showDuration).With(Ease::OutBack);
    if (CanvasGroup* group = View().GetComponent<CanvasGroup>()) {
        if (wasAway) group->alpha = 0;
        // The fade ends before the growth does: 0.15 of 0.25 seconds.
        _fading = tweens::Fade(*group, 1, View().showDuration * 0.6f);
    }
}

void TooltipElement::HideBubble(float seconds) {
    // Tied to the end of the shrink, so the text stays in place while the bubble goes.
    const auto putAway = [this] {
        View().hintText->text.clear();
        SetActive(false);
    };
    _isShown = false;
    _scaling.Kill();
    _fading.Kill();
    _scaling = tweens::Scale(View().GetTransform(), 0, seconds).Then({this, putAway});
    if (CanvasGroup* group = View().GetComponent<CanvasGroup>()) _fading = tweens::Fade(*group, 0, seconds);
}

void TooltipElement::Tick() {
    if (!_isShown) return;
    if (_duration > 0) {
        // Unscaled time keeps the countdown independent of the game's speed.
        _duration -= Time::UnscaledDelta();
    } else {
        HideBubble(View().showDuration);
    }
}

} // namespace yard

#include "ui/screen/TooltipElement.h"

#include "engine/core/Time.h"
#include "engine/inject/MessageBus.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/tween/Tweens.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "shell/Messages.h"
#include "world/loop/LoopManager.h"

namespace yard {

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
    HideBubble(0);
}

void TooltipElement::ShowHideTooltip(const TooltipData& message) {
    if (!message.isVisible) return HideBubble(View().showDuration);
    if (message.duration > 0) _duration = message.duration;
    _isShown = true;
    _scaling.Kill();
    SetActive(true);
    View().hintText->text = message.text;
    _scaling = tweens::Scale(View().GetTransform(), 1, View().showDuration).With(Ease::OutBack);
}

void TooltipElement::HideBubble(float seconds) {
    const auto putAway = [this] {
        View().hintText->text.clear();
        SetActive(false);
    };
    _isShown = false;
    _scaling.Kill();
    _scaling = tweens::Scale(View().GetTransform(), 0, seconds).Then({this, putAway});
}

void TooltipElement::Tick() {
    if (!_isShown) return;
    if (_duration > 0) {
        _duration -= Time::UnscaledDelta();
    } else {
        HideBubble(View().showDuration);
    }
}

} // namespace yard

#pragma once

#include "engine/tween/Tween.h"
#include "ui/framework/UiElementBase.h"

namespace yard {

class Image;
class Label;
class MessageBus;
struct TooltipData;

class TooltipElementView final : public Component, public IView {
public:
    Vec2 hidePosition{0}, showPosition{0};
    /// The seconds it takes to grow or shrink.
    float showDuration = 0.25f;
    Ref<Label> hintText;
    Ref<Image> icon;

    static void Describe(TypeBuilder<TooltipElementView>& type);
};

/// The hint bubble. It follows TooltipData, and goes when the last duration that it was given has run out.
class TooltipElement final : public UiElementBase<TooltipElementView> {
public:
    TooltipElement(MessageBus& bus, LoopManager& loop) : _bus(bus), _loop(loop) {}
    static void Describe(TypeBuilder<TooltipElement>& type);

    /// The tail points at the daily button; without the button beside it, the bubble is a plain box.
    void SetTailShown(bool shown);

private:
    void InitializeInternal() override;
    void DestroyInternal() override {
        _scaling.Kill();
        _fading.Kill();
    }
    void ShowHideTooltip(const TooltipData& message);
    void HideBubble(float seconds);
    void Tick();

    MessageBus& _bus;
    LoopManager& _loop;
    Tween _scaling;
    Tween _fading;
    /// Real seconds left.
    float _duration = 0;
    bool _isShown = false;
};

} // namespace yard

/*
 * Fills a gauge from the activation power and slides it in or out along a curve. While enabled, it
 * listens for power changes; each one updates the fill and decides whether the gauge is needed.
 * Only a change of that decision starts a new Slide, which finds its starting time from the
 * present height through TimeAt.
 */
#include "ui/widgets/UIActivateHandler.h"

#include "devices/explosives/Explosive.h"
#include "devices/weapons/Firearm.h"
#include "engine/async/Wait.h"
#include "engine/core/Time.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/RectTransform.h"
#include "interaction/tools/MoveTouchTool.h"
#include "interaction/tools/SelectionTool.h"
#include "world/physical/PhysicalBeh.h"

namespace yard {

void UIActivateHandler::Describe(TypeBuilder<UIActivateHandler>& type) {
    type.Field("fillImage", &UIActivateHandler::_fillImage);
    type.Field("showCurve", &UIActivateHandler::_showCurve);
    type.Field("hideCurve", &UIActivateHandler::_hideCurve);
    type.Property("NeedShow", &UIActivateHandler::NeedShow);
}

void UIActivateHandler::OnCreate() {
    _rect = RequireComponent<RectTransform>();
    const Vec2 position = _rect->AnchoredPosition();
    // The gauge waits at the height where the show curve begins.
    _rect->SetAnchoredPosition({position.x, _showCurve.Evaluate(0)});
}

void UIActivateHandler::OnEnable() {
    MoveTouchTool::ActivatePowerChanged() += {this, &UIActivateHandler::OnPowerChanged};
}

void UIActivateHandler::OnDisable() {
    MoveTouchTool::ActivatePowerChanged() -= {this, &UIActivateHandler::OnPowerChanged};
}

void UIActivateHandler::OnPowerChanged(float power) {
    if (_fillImage) _fillImage->fillAmount = std::clamp(power, 0.0f, 1.0f);
    const PhysicalBeh* hovered = SelectionTool::main ? SelectionTool::main->CurrentlyUnderMouse().Get() : nullptr;
    const bool chargeable =
        hovered && (hovered->Owner().GetComponent<Firearm>() || hovered->Owner().GetComponent<Explosive>());
    SetNeedShow(chargeable && power > 0);
}

void UIActivateHandler::SetNeedShow(bool needShow) {
    // Power changes can arrive in quick succession; restarting the slide for the same answer would
    // serve nothing.
    if (needShow == _needShow) return;
    _needShow = needShow;
    // Two slides running together would both set the height.
    _slide.Stop();
    _slide = StartRoutine(Slide(_needShow ? _showCurve : _hideCurve));
}

float UIActivateHandler::TimeAt(const Curve& curve, float y) {
    const std::vector<CurveKey>& keys = curve.Keys();
    // Searches from the end, so if several pieces pass y, the latest one counts.
    for (std::size_t k = keys.size(); k-- > 1;) {
        const CurveKey& before = keys[k - 1];
        const CurveKey& after = keys[k];
        // The same share of the piece's time as of its height, whichever way the piece goes.
        const bool encloses = (before.value < y && y < after.value) || (after.value < y && y < before.value);
        // Between keys (0, -100) and (0.5, 100), y = 0 gives 0.5 * 100 / 200 = 0.25. The strict
        // comparisons rule out flat pieces, so the divisor is never 0.
        if (encloses)
            return before.time + (after.time - before.time) * (y - before.value) / (after.value - before.value);
    }
    return 0;
}

// The curve is held by reference across frames, so it must outlive the routine; both callers'
// choices are members.
Routine UIActivateHandler::Slide(const Curve& curve) {
    float time = TimeAt(curve, _rect->AnchoredPosition().y);
    const float end = curve.EndTime();
    const auto apply = [this, &curve](float at) {
        _rect->SetAnchoredPosition({_rect->AnchoredPosition().x, curve.Evaluate(at)});
    };
    apply(time);
    while (time < end) {
        co_await Wait::NextFrame();
        // The cap makes the last step land exactly on the curve's end.
        time = std::min(time + Time::Delta(), end);
        apply(time);
    }
}

void RightPanel::Describe(TypeBuilder<RightPanel>&) {}

} // namespace yard

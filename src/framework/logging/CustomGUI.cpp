/*
 * Watches for the switching gestures and draws the debug overlay. Each frame records a tap, tests
 * the three gestures, and flips the switch once per gesture; drawing then raises the event while
 * the switch is on. The switch and the event are kept per run, while the tap times belong to the
 * component.
 */
#include "framework/logging/CustomGUI.h"

#include "engine/core/PerRun.h"
#include "engine/input/Input.h"
#include "engine/render/Graphics.h"
#include "engine/render/Screen.h"
#include "framework/logging/CustomDebug.h"

namespace yard {
namespace {

constexpr int kSwitchFingers = 4;
/// Early enough to take a frame's input away before the game reads it.
constexpr int kExecutionOrder = -900;

struct OverlaySwitch {
    Event<Batch&> onDebugGui;
    bool needShowDebugGui = false;
    /// The gesture that is going on has switched already.
    bool needShowDebugSwitch = false;
};

// On a touch device only the first touch counts, and only in the frame in which it begins.
std::optional<Vec2> TapOfThisFrame() {
    if (CustomGUI::IsDevicePlatform()) {
        if (Input::TouchCount() > 0 && Input::TouchAt(0).phase == TouchPhase::Began) return Input::TouchAt(0).position;
    } else if (Input::Pressed(KeyCode::MouseLeft)) {
        return Input::MousePosition();
    }
    return std::nullopt;
}

} // namespace

void CustomGUI::Describe(TypeBuilder<CustomGUI>& type) {
    type.ExecutionOrder(kExecutionOrder);
    type.Field("shouldStopTouches", &CustomGUI::shouldStopTouches);
    type.Field("clicksCount", &CustomGUI::clicksCount);
    type.Field("secondsForClicks", &CustomGUI::secondsForClicks);
    type.Field("clicksRectMinRelativePosition", &CustomGUI::clicksRectMinRelativePosition);
    type.Field("clicksRectMaxRelativePosition", &CustomGUI::clicksRectMaxRelativePosition);
}

Event<Batch&>& CustomGUI::OnDebugGUI() {
    return PerRun<OverlaySwitch>().onDebugGui;
}

bool CustomGUI::NeedShowDebugGui() {
    return PerRun<OverlaySwitch>().needShowDebugGui;
}

bool CustomGUI::IsDevicePlatform() {
    return Input::TouchSupported();
}

// Exactly four: a fifth finger ends the gesture, and lifting it again starts a new one.
bool CustomGUI::IsSimultaneousTouchesSwitchAvailable() {
    return IsDevicePlatform() && Input::TouchCount() == kSwitchFingers;
}

bool CustomGUI::IsRightMouseButtonSwitchAvailable() {
    return !IsDevicePlatform() && Input::Pressed(KeyCode::MouseRight);
}

// The oldest stored tap must be recent enough. With 5 taps, 2 seconds and a time of 10, all five
// must have come at 8 or later. The check for empty is needed because the minimum of an empty
// range is undefined.
bool CustomGUI::IsMultipleClicksSwitchAvailable() const {
    return !_clickTimes.empty() && std::ranges::min(_clickTimes) >= Time::Unscaled() - secondsForClicks;
}

void CustomGUI::OnCreate() {
    SingletonComponent::OnCreate();
    if (!CustomDebug::Enable()) {
        SetEnabled(false);
        Destroy(this);
        return;
    }
    ForgetTaps();
    Graphics::AddOverlay(*this);
}

void CustomGUI::OnFrame() {
    // Recorded before the test, so that the tap completing a series switches in the same frame.
    RecordTap();
    OverlaySwitch& state = PerRun<OverlaySwitch>();
    const bool isGesture = IsSimultaneousTouchesSwitchAvailable() || IsRightMouseButtonSwitchAvailable() ||
                           IsMultipleClicksSwitchAvailable();
    // Four fingers held over many frames flip the overlay once, because needShowDebugSwitch stays
    // set until a frame without a gesture.
    if (isGesture && !state.needShowDebugSwitch) {
        state.needShowDebugGui = !state.needShowDebugGui;
        // Otherwise the same taps would still count as a gesture in the following frames.
        ForgetTaps();
    }
    state.needShowDebugSwitch = isGesture;
    // Comes last, after the gestures have been read, so they can also switch the overlay off.
    if (state.needShowDebugGui && shouldStopTouches) Input::IgnoreThisFrame();
}

void CustomGUI::DrawOverlay(Batch& batch) {
    if (IsActiveAndEnabled() && NeedShowDebugGui()) OnDebugGUI()(batch);
}

void CustomGUI::RecordTap() {
    const std::optional<Vec2> tap = TapOfThisFrame();
    // With no slots the index below would be taken modulo zero.
    if (!tap || _clickTimes.empty()) return;
    const Box area =
        Box::FromMinMax(clicksRectMinRelativePosition * Screen::Size(), clicksRectMaxRelativePosition * Screen::Size());
    if (!area.Contains(*tap)) return;
    _clickTimes[_clickTimesIndex] = Time::Unscaled();
    // The times form a ring in which a new tap replaces the oldest: with 5 slots, index 4 is
    // followed by 0.
    _clickTimesIndex = (_clickTimesIndex + 1) % _clickTimes.size();
}

void CustomGUI::ForgetTaps() {
    // The lowest float marks an unused slot. Zero would not do: at time 1 with a 2 second window
    // the limit is -1, and zero would pass as recent. A count of zero or less leaves no slots,
    // which turns the tap gesture off.
    _clickTimes.assign(std::max(clicksCount, 0), std::numeric_limits<float>::lowest());
}

} // namespace yard

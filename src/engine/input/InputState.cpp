#include "engine/input/InputState.h"

#include <algorithm>
#include <utility>

#include "engine/scene/Engine.h"

namespace yard {
namespace {

using Kind = InputEvent::Kind;

constexpr KeyCode kSecondFingerKey = KeyCode::Space;
constexpr KeyCode kFourFingerKey = KeyCode::F4;
constexpr float kDefaultWheelNotchPixels = 150;

/// Dialogs answer to these even while one of their fields is being typed into.
bool PassesTextFields(KeyCode key) {
    return IsMouseButton(key) || key == KeyCode::Escape || key == KeyCode::Return || key == KeyCode::KeypadEnter;
}

} // namespace

InputState::InputState() {
    // The handler finds the state through Current, so it holds no pointer to this object.
    Engine::On(Phase::Input) += [] { Current().BeginFrame(Time::UnscaledDelta()); };
}

InputState& InputState::Current() {
    return PerRun<InputState>();
}

void InputState::Queue(InputEvent event) {
    const bool ofFinger =
        event.kind == Kind::FingerDown || event.kind == Kind::FingerMove || event.kind == Kind::FingerUp;
    // Noted when the event arrives, not when its frame shows it. Other keys and plain mouse moves
    // leave it as it is.
    if (ofFinger || event.key == KeyCode::MouseLeft) playedByFingers = ofFinger;
    if (ofFinger && mode == InputMode::Mouse) return QueueFingerAsMouse(event);
    // A finger still on the screen loses the mouse here. Its later moves are dropped until a
    // finger lands anew.
    if (event.kind == Kind::ReleaseAll) _fingerOnMouse.reset();
    _queue.push_back(std::move(event));
}

void InputState::QueueFingerAsMouse(const InputEvent& event) {
    if (event.kind == Kind::FingerDown && !_fingerOnMouse) _fingerOnMouse = event.finger;
    // One finger at a time works the mouse. If 7 lands and then 9, all of 9's events are dropped,
    // and they stay dropped after 7 lifts until 9 lands again.
    if (_fingerOnMouse != event.finger) return;
    if (event.kind == Kind::FingerUp) {
        _fingerOnMouse.reset();
        // Goes straight to the queue, because a MouseLeft event passed through Queue would mark
        // the player as using the mouse.
        _queue.push_back({.kind = Kind::KeyUp, .key = KeyCode::MouseLeft});
        return;
    }
    // The move comes before the press, so that the button goes down where the finger landed.
    _queue.push_back({.kind = Kind::MouseMove, .position = event.position});
    if (event.kind == Kind::FingerDown) _queue.push_back({.kind = Kind::KeyDown, .key = KeyCode::MouseLeft});
}

void InputState::BeginFrame(float seconds) {
    _touches.BeginFrame();
    for (KeyStates* keys : {&_physicalKeys, &_gameKeys, &_fingerKeys}) keys->BeginFrame();
    frame.typed.clear();
    frame.wheel = 0;
    _cursorMoved = false;
    _anyApplied = false;

    // Stops at the first event that does not fit, even if later ones would, which keeps the order.
    // For A down, A up, B down, the first frame shows A down and the other two wait.
    for (; !_queue.empty() && FitsThisFrame(_queue.front()); _queue.pop_front()) Apply(_queue.front());
    if (mode == InputMode::Touch) {
        PlayFingers(seconds);
        MirrorFirstFinger();
    }
    // Copied last, after the fingers had their say on keys and touches.
    frame.keys = _gameKeys;
    frame.touches = _touches.Touches();
}

bool InputState::IsIdle() const {
    return _queue.empty() && !_mouseFingers.IsPlaying() && !_mouseFingers.HasWaitingPress();
}

/// A frame shows one change of each finger and key, at the place where it happened, and a move before the lift after
/// it.
bool InputState::FitsThisFrame(const InputEvent& event) const {
    if (mode == InputMode::Touch && _mouseFingers.HasWaitingPress()) return false;
    const Touch* touch = _touches.Find(event.finger);
    switch (event.kind) {
        case Kind::FingerDown: return std::ranges::none_of(_touches.Touches(), &Touch::IsLifted);
        // Only a landing blocks a move, so several moves of one finger merge into a frame. A
        // landing, a move to a new place and a lift fed together take three frames.
        case Kind::FingerMove: return !touch || touch->phase != TouchPhase::Began;
        case Kind::FingerUp: return !touch || touch->phase == TouchPhase::Stationary;
        // A move after a button change waits, so the press or release is seen where it happened.
        case Kind::MouseMove: return !PointerButtonChanged();
        case Kind::KeyDown:
        case Kind::KeyUp: {
            if (_physicalKeys.Changed(event.key)) return false;
            if (!IsMouseButton(event.key) && event.key != kSecondFingerKey) return true;
            // During a drag the last move gets a frame of its own before the button changes.
            // Without a drag, a move and the press after it share one frame.
            const bool dragging = _physicalKeys.Held(KeyCode::MouseLeft) || _physicalKeys.Held(event.key);
            return !PointerButtonChanged() && !(dragging && _cursorMoved);
        }
        // Must come first in its frame, so that what was applied before it is seen for one frame.
        case Kind::ReleaseAll: return !_anyApplied;
        case Kind::Wheel:
        case Kind::Text: break;
    }
    return true;
}

bool InputState::PointerButtonChanged() const {
    // The second-finger key counts only while it stands for a finger, hence the other key set.
    return _physicalKeys.Changed(KeyCode::MouseLeft) || _physicalKeys.Changed(KeyCode::MouseRight) ||
           _physicalKeys.Changed(KeyCode::MouseMiddle) || _fingerKeys.Changed(kSecondFingerKey);
}

void InputState::Apply(const InputEvent& event) {
    _anyApplied = true;
    switch (event.kind) {
        case Kind::FingerDown: _touches.Land(event.finger, event.position); break;
        case Kind::FingerMove: _touches.Move(event.finger, event.position); break;
        case Kind::FingerUp: _touches.Lift(event.finger); break;
        case Kind::MouseMove:
            // Accumulates over the frame, and a move to the same spot does not count.
            _cursorMoved |= _cursor != event.position;
            _cursor = event.position;
            break;
        case Kind::Wheel: frame.wheel += event.notches; break;
        case Kind::KeyDown: PressKey(event.key); break;
        case Kind::KeyUp:
            // The release goes to the set that holds the key. Asking WorksFingers again could pick
            // the wrong one, as its answer depends on the mode.
            _physicalKeys.Set(event.key, false);
            (_fingerKeys.Held(event.key) ? _fingerKeys : _gameKeys).Set(event.key, false);
            break;
        case Kind::Text: frame.typed.push_back({.text = event.text}); break;
        case Kind::ReleaseAll: ReleaseAll(); break;
    }
}

void InputState::PressKey(KeyCode key) {
    if (!IsMouseButton(key)) {
        // Modifiers are read from the physical keys, since Shift and Control do not reach the
        // game's set while a text field has the focus.
        const bool shift = _physicalKeys.Held(KeyCode::LeftShift) || _physicalKeys.Held(KeyCode::RightShift);
        const bool control = _physicalKeys.Held(KeyCode::LeftControl) || _physicalKeys.Held(KeyCode::RightControl);
        frame.typed.push_back({"", key, shift, control});
    }
    // A repeat ends here: text fields have been told above, but the game sees no second press.
    if (_physicalKeys.Held(key)) return;
    _physicalKeys.Set(key, true);
    // The key is already marked as physically down, so it stays hidden from the game until it is
    // released and pressed anew, even if the field loses the focus meanwhile.
    if (!PassesTextFields(key) && hooks.isTyping && hooks.isTyping()) return;
    (WorksFingers(key) ? _fingerKeys : _gameKeys).Set(key, true);
}

void InputState::ReleaseAll() {
    for (KeyStates* keys : {&_physicalKeys, &_gameKeys, &_fingerKeys}) keys->ReleaseAll();
    _touches.CancelAll();
    _mouseFingers.Reset();
}

bool InputState::WorksFingers(KeyCode key) const {
    return mode == InputMode::Touch && (IsMouseButton(key) || key == kSecondFingerKey || key == kFourFingerKey);
}

void InputState::PlayFingers(float seconds) {
    MouseHand hand{.cursor = _cursor,
                   .first = _fingerKeys.Held(KeyCode::MouseLeft),
                   .second = _fingerKeys.Held(KeyCode::MouseRight) || _fingerKeys.Held(kSecondFingerKey),
                   .tapFour = _fingerKeys.Pressed(kFourFingerKey)};
    // The surface is looked up only when the second finger or the wheel needs it.
    if (hooks.surfaceAt && (hand.second || frame.wheel != 0)) hand.surface = hooks.surfaceAt(_cursor);
    if (frame.wheel != 0 && hand.surface == PointerSurface::World) {
        // Two notches without a hook spread the pinch by 2 * 150 = 300 pixels, and turning the
        // other way makes it negative.
        hand.pinchPixels = frame.wheel * (hooks.wheelNotchPixels ? hooks.wheelNotchPixels() : kDefaultWheelNotchPixels);
    }
    // Cleared only after the pinch has used it. Over a list the notches stay for scrolling.
    if (hand.surface != PointerSurface::List) frame.wheel = 0;
    _mouseFingers.Update(hand, seconds);
}

void InputState::MirrorFirstFinger() {
    const std::vector<Touch>& touches = _touches.Touches();
    const auto first = std::ranges::find(touches, 0, &Touch::fingerId);
    // The game's left button follows finger 0, real or played, and goes up in the frame in which
    // that finger lifts.
    _gameKeys.Set(KeyCode::MouseLeft, first != touches.end() && !first->IsLifted());

    // A played gesture takes the mouse far off the screen; afterwards it comes back.
    if (_mouseFingers.IsPlaying()) {
        // Saved once, in the gesture's first frame; later frames would store a place that the
        // gesture itself chose.
        if (!_mouseBeforeGesture) _mouseBeforeGesture = _fingerMouse;
    } else if (_mouseBeforeGesture && (first == touches.end() || !first->IsLifted())) {
        // Waits until the lifted finger is gone from the list, or the line below would overwrite
        // the restored place. Emptying the saved value lets the next gesture store its own.
        _fingerMouse = *std::exchange(_mouseBeforeGesture, std::nullopt);
    }
    // Without a finger 0 the mouse stays at its last place.
    if (first != touches.end()) _fingerMouse = first->position;
}

} // namespace yard

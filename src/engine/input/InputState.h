#pragma once

#include <deque>
#include <optional>
#include <vector>

#include "engine/input/Input.h"
#include "engine/input/KeyStates.h"
#include "engine/input/MouseFingers.h"
#include "engine/input/TouchTracker.h"

namespace yard {

/// Something the player did, waiting for its frame.
struct InputEvent {
    enum class Kind { FingerDown, FingerMove, FingerUp, MouseMove, Wheel, KeyDown, KeyUp, Text, ReleaseAll };

    Kind kind;
    std::int64_t finger = 0;
    Vec2 position{0};
    float notches = 0;
    KeyCode key = KeyCode::None;
    std::string text{};
};

/// What stands behind `Input` and `InputFeed`: the queue of events, and the frame that is made from them.
class InputState {
public:
    /// What `Input` reports in this frame.
    struct Frame {
        KeyStates keys;
        std::vector<Touch> touches;
        std::vector<Keystroke> typed;
        float wheel = 0;
    };

    InputMode mode = InputMode::Touch;
    bool playedByFingers = false;
    InputHooks hooks;
    Frame frame;

    InputState();
    static InputState& Current();

    void Queue(InputEvent event);

    Vec2 MousePosition() const { return mode == InputMode::Touch ? _fingerMouse : _cursor; }
    Vec2 CursorPosition() const { return _cursor; }
    bool IsIdle() const;

private:
    /// Takes as many events as fit into one frame. `seconds` is the real time since the last one.
    void BeginFrame(float seconds);
    void QueueFingerAsMouse(const InputEvent& event);
    bool FitsThisFrame(const InputEvent& event) const;
    bool PointerButtonChanged() const;
    void Apply(const InputEvent& event);
    void PressKey(KeyCode key);
    void ReleaseAll();
    bool WorksFingers(KeyCode key) const;
    void PlayFingers(float seconds);
    void MirrorFirstFinger();

    std::deque<InputEvent> _queue;
    TouchTracker _touches;
    MouseFingers _mouseFingers{_touches};
    KeyStates _physicalKeys;
    KeyStates _gameKeys;   ///< Those that the game is told of.
    KeyStates _fingerKeys; ///< Those that work the stand-in fingers instead.
    Vec2 _cursor{0};
    Vec2 _fingerMouse{0};
    std::optional<Vec2> _mouseBeforeGesture;
    std::optional<std::int64_t> _fingerOnMouse;
    bool _cursorMoved = false;
    bool _anyApplied = false;
};

} // namespace yard

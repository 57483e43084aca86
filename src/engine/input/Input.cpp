/*
 * Answers the game's questions about input from the current InputState. Key, touch, wheel and
 * typing queries read the snapshot that BeginFrame fills, while mode and mouse positions come from
 * the state itself.
 */
#include "engine/input/Input.h"

#include "engine/input/InputState.h"

namespace yard {
namespace {

const InputState::Frame& ThisFrame() {
    return InputState::Current().frame;
}

} // namespace

InputMode Input::Mode() {
    return InputState::Current().mode;
}

bool Input::IsPlayedByFingers() {
    return InputState::Current().playedByFingers;
}

void Input::SetMode(InputMode mode) {
    InputState& state = InputState::Current();
    if (state.mode == mode) return;
    state.mode = mode;
    // The mode changes at once, but the release waits in the queue for a coming frame. Setting the
    // same mode again releases nothing.
    state.Queue({.kind = InputEvent::Kind::ReleaseAll});
}

InputHooks& Input::Hooks() {
    return InputState::Current().hooks;
}

std::span<const Touch> Input::Touches() {
    return ThisFrame().touches;
}

Touch Input::TouchAt(int index) {
    // A negative index becomes a huge one in the cast, so it throws too.
    return ThisFrame().touches.at(static_cast<std::size_t>(index));
}

Vec2 Input::MousePosition() {
    return InputState::Current().MousePosition();
}

Vec2 Input::CursorPosition() {
    return InputState::Current().CursorPosition();
}

float Input::Wheel() {
    return ThisFrame().wheel;
}

bool Input::Held(KeyCode key) {
    return ThisFrame().keys.Held(key);
}

bool Input::Pressed(KeyCode key) {
    return ThisFrame().keys.Pressed(key);
}

bool Input::Released(KeyCode key) {
    return ThisFrame().keys.Released(key);
}

bool Input::AnyHeld() {
    return ThisFrame().keys.AnyHeld();
}

bool Input::AnyPressed() {
    return ThisFrame().keys.AnyPressed();
}

std::span<const Keystroke> Input::Typed() {
    return ThisFrame().typed;
}

void Input::IgnoreThisFrame() {
    // Emptied rather than replaced, because the caller may be walking one of the lists.
    InputState::Frame& frame = InputState::Current().frame;
    // Clears the snapshot and not the key states behind it, so a key that stays down shows as held
    // again in the next frame. Typing is left alone.
    frame.keys = {};
    frame.touches.clear();
    frame.wheel = 0;
}

} // namespace yard

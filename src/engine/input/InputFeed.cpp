/*
 * Wraps each kind of incoming event in an InputEvent and puts it on the current InputState's
 * queue. Nothing is applied here; BeginFrame does that later.
 */
#include "engine/input/InputFeed.h"

#include "engine/input/InputState.h"

namespace yard {
namespace {

using Kind = InputEvent::Kind;

void Queue(InputEvent event) {
    InputState::Current().Queue(std::move(event));
}

} // namespace

void InputFeed::FingerDown(std::int64_t finger, Vec2 position) {
    Queue({.kind = Kind::FingerDown, .finger = finger, .position = position});
}

void InputFeed::FingerMove(std::int64_t finger, Vec2 position) {
    Queue({.kind = Kind::FingerMove, .finger = finger, .position = position});
}

// Carries no position, so a finger lifts where it last was. Feed a move first if it ends
// elsewhere.
void InputFeed::FingerUp(std::int64_t finger) {
    Queue({.kind = Kind::FingerUp, .finger = finger});
}

void InputFeed::MouseMove(Vec2 position) {
    Queue({.kind = Kind::MouseMove, .position = position});
}

void InputFeed::Wheel(float notches) {
    Queue({.kind = Kind::Wheel, .notches = notches});
}

void InputFeed::KeyDown(KeyCode key) {
    Queue({.kind = Kind::KeyDown, .key = key});
}

// A release left out keeps the key down until ReleaseAll.
void InputFeed::KeyUp(KeyCode key) {
    Queue({.kind = Kind::KeyUp, .key = key});
}

void InputFeed::Text(std::string_view text) {
    // The text is copied because the event may wait for several frames, longer than the caller's
    // buffer.
    Queue({.kind = Kind::Text, .text = std::string(text)});
}

void InputFeed::ReleaseAll() {
    Queue({.kind = Kind::ReleaseAll});
}

bool InputFeed::IsIdle() {
    return InputState::Current().IsIdle();
}

} // namespace yard

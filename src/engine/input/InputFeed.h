#pragma once

#include <cstdint>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/input/KeyCode.h"

namespace yard {

/// Where input enters: the window's events come through here, and so do those of tests and scripts.
///
/// Everything is queued and shows in `Input` from the next frame on. What cannot share a frame (a finger landing and
/// lifting, a press and the move after it) is spread over the following ones, in order.
/// Positions are screen pixels from the bottom left.
class InputFeed {
public:
    /// `finger` is any number that tells this finger from the others that are down.
    static void FingerDown(std::int64_t finger, Vec2 position);
    static void FingerMove(std::int64_t finger, Vec2 position);
    static void FingerUp(std::int64_t finger);

    static void MouseMove(Vec2 position);
    static void Wheel(float notches);

    /// Keys and mouse buttons. Pressing a key that is down repeats it for text fields.
    static void KeyDown(KeyCode key);
    static void KeyUp(KeyCode key);
    static void Text(std::string_view text);

    /// Releases every key and cancels every finger, as when the window loses the focus.
    static void ReleaseAll();

    /// Whether everything fed has been shown, and no wheel pinch or four-finger tap is still playing.
    static bool IsIdle();
};

} // namespace yard

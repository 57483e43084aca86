/*
 * Translates SDL events into calls to InputFeed, holding no state of its own. Positions from
 * fingers and mouse alike are turned into screen pixels from the bottom left, and buttons and keys
 * both end up as key codes.
 */
#include "engine/input/SdlInput.h"

#include <SDL_events.h>

#include "engine/input/InputFeed.h"

namespace yard {
namespace {

// Buttons beyond these five become None, which FeedKey drops.
KeyCode MouseButtonCode(int button) {
    switch (button) {
        case SDL_BUTTON_LEFT: return KeyCode::MouseLeft;
        case SDL_BUTTON_RIGHT: return KeyCode::MouseRight;
        case SDL_BUTTON_MIDDLE: return KeyCode::MouseMiddle;
        case SDL_BUTTON_X1: return KeyCode::MouseBack;
        case SDL_BUTTON_X2: return KeyCode::MouseForward;
        default: return KeyCode::None;
    }
}

void FeedKey(KeyCode key, bool down) {
    if (key != KeyCode::None) (down ? InputFeed::KeyDown : InputFeed::KeyUp)(key);
}

/// A trackpad reports its fingers too, but it works the mouse.
bool IsTrackpad(SDL_TouchID device) {
    // A device that SDL does not know has the type SDL_TOUCH_DEVICE_INVALID, which is below
    // DIRECT, so its fingers still count as touches.
    return SDL_GetNumTouchDevices() > 0 && SDL_GetTouchDeviceType(device) > SDL_TOUCH_DEVICE_DIRECT;
}

void FeedFinger(const SDL_TouchFingerEvent& finger, Vec2 screenPixels) {
    if (finger.touchId == SDL_MOUSE_TOUCHID || IsTrackpad(finger.touchId)) return;
    // SDL gives fingers as shares of the window, from the top left: (0.25, 0.25) on 1000 by 2000
    // pixels becomes (250, 1500).
    const Vec2 position = Vec2(finger.x, 1 - finger.y) * screenPixels;
    if (finger.type == SDL_FINGERDOWN) return InputFeed::FingerDown(finger.fingerId, position);
    if (finger.type == SDL_FINGERMOTION) return InputFeed::FingerMove(finger.fingerId, position);
    InputFeed::FingerUp(finger.fingerId);
}

} // namespace

void FeedSdlEvent(const SDL_Event& event, Vec2 screenPixels, float pixelsPerPoint) {
    const auto moveMouse = [&](int x, int y) {
        // Half a point is added to aim at the middle: with 2 pixels per point, x = 10 becomes 21,
        // not 20.
        const Vec2 fromTop = (Vec2(x, y) + 0.5f) * pixelsPerPoint;
        InputFeed::MouseMove({fromTop.x, screenPixels.y - fromTop.y});
    };
    // Mouse events that the system makes up from touches are left out: the touches themselves arrive too.
    switch (event.type) {
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: FeedFinger(event.tfinger, screenPixels); break;
        case SDL_MOUSEMOTION:
            if (event.motion.which != SDL_TOUCH_MOUSEID) moveMouse(event.motion.x, event.motion.y);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.which == SDL_TOUCH_MOUSEID) break;
            // The cursor goes first, so that the press or release is queued after the position
            // where it happened.
            moveMouse(event.button.x, event.button.y);
            FeedKey(MouseButtonCode(event.button.button), event.type == SDL_MOUSEBUTTONDOWN);
            break;
        case SDL_MOUSEWHEEL: InputFeed::Wheel(event.wheel.preciseY); break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: FeedKey(KeyAtScancode(event.key.keysym.scancode), event.type == SDL_KEYDOWN); break;
        case SDL_TEXTINPUT: InputFeed::Text(event.text.text); break;
        case SDL_WINDOWEVENT:
            // A key let go while another window has the focus may send no event here, and would
            // seem held.
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) InputFeed::ReleaseAll();
            break;
        default: break;
    }
}

} // namespace yard

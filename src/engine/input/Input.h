#pragma once

#include <functional>
#include <span>
#include <string>

#include "engine/core/Math.h"
#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"

namespace yard {

/// The kind of device the game is told it runs on.
enum class InputMode {
    /// A touch screen. Real fingers pass through and the mouse stands in for them (see MouseFingers).
    Touch,
    /// Mouse and keyboard, without touch. A real finger works the mouse.
    Mouse,
};

/// What lies under a screen point, as far as the mouse's stand-in fingers care.
enum class PointerSurface {
    World,
    /// Any interface element that is neither of the two below. The wheel does nothing here.
    Interface,
    /// Something that the wheel scrolls.
    List,
    /// A control that acts for as long as it is pressed. The second finger presses it by sliding onto it.
    HoldControl,
};

/// What the input layer asks of those above it. Any of them may be empty.
struct InputHooks {
    std::function<PointerSurface(Vec2 screenPosition)> surfaceAt;
    /// While a text field has the focus, keys other than Escape and Enter are only reported as `Input::Typed`.
    std::function<bool()> isTyping;
    /// How far one notch of the wheel spreads the pinch, in pixels. Lets zooming keep pace with the camera's size.
    std::function<float()> wheelNotchPixels;
};

/// One thing typed: either text, or a key that went down or repeated.
struct Keystroke {
    std::string text;
    KeyCode key = KeyCode::None;
    bool shift = false;
    bool control = false;
};

/// Fingers, mouse and keys as they are in this frame. Nothing changes between the start of one frame and the next, so
/// physics steps see the same as frame hooks. Positions are screen pixels from the bottom left. Main thread only.
class Input {
public:
    static InputMode Mode();
    static void SetMode(InputMode mode);
    static bool TouchSupported() { return Mode() == InputMode::Touch; }
    /// Whether the player's last touch came from a real finger and not from the mouse. For texts that name controls.
    static bool IsPlayedByFingers();
    static InputHooks& Hooks();

    /// In the order they landed. A finger that lifted in this frame is still among them.
    static std::span<const Touch> Touches();
    static int TouchCount() { return static_cast<int>(Touches().size()); }
    /// Throws std::out_of_range.
    static Touch TouchAt(int index);

    /// On a touch device the mouse is finger 0: it stays where that lifted, and `KeyCode::MouseLeft` is its contact.
    static Vec2 MousePosition();
    /// Where the real mouse is, in either mode. For scrolling and hover looks; gameplay uses `MousePosition`.
    static Vec2 CursorPosition();
    /// Notches turned in this frame, positive away from the user. On a touch device only those over a list.
    static float Wheel();

    /// Keys and mouse buttons. Even the shortest press is pressed and held in one frame, and released in a later one.
    static bool Held(KeyCode key);
    static bool Pressed(KeyCode key);
    static bool Released(KeyCode key);
    static bool AnyHeld();
    static bool AnyPressed();

    /// This frame's typing, in order, for text fields.
    static std::span<const Keystroke> Typed();

    /// Hides keys, buttons, wheel and touches from whoever asks during the rest of this frame.
    static void IgnoreThisFrame();
};

} // namespace yard

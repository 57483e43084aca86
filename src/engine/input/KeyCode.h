#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "engine/core/JsonFwd.h"

namespace yard {

// clang-format off
/// A key, by its place on a US keyboard, or a mouse button. The numbers are stored in files.
enum class KeyCode {
    None = 0, Backspace = 8, Tab, Return = 13, Pause = 19, Escape = 27, Space = 32, Quote = 39, Comma = 44, Minus,
    Period, Slash, Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9, Semicolon = 59,
    Equals = 61, LeftBracket = 91, Backslash, RightBracket, Backquote = 96, A, B, C, D, E, F, G, H, I, J, K, L, M, N,
    O, P, Q, R, S, T, U, V, W, X, Y, Z, Delete = 127, Keypad0 = 256, Keypad1, Keypad2, Keypad3, Keypad4, Keypad5,
    Keypad6, Keypad7, Keypad8, Keypad9, KeypadPeriod, KeypadDivide, KeypadMultiply, KeypadMinus, KeypadPlus,
    KeypadEnter, UpArrow = 273, DownArrow, RightArrow, LeftArrow, Insert, Home, End, PageUp, PageDown, F1, F2, F3, F4,
    F5, F6, F7, F8, F9, F10, F11, F12, CapsLock = 301, RightShift = 303, LeftShift, RightControl, LeftControl,
    RightAlt, LeftAlt, MouseLeft = 323, MouseRight, MouseMiddle, MouseBack, MouseForward,
};
// clang-format on

/// One more than the largest code.
inline constexpr int kKeyCodeLimit = static_cast<int>(KeyCode::MouseForward) + 1;

constexpr bool IsMouseButton(KeyCode key) {
    return key >= KeyCode::MouseLeft;
}

/// Every code but None, in ascending order.
std::span<const KeyCode> AllKeyCodes();
/// The enumerator's name; empty for a number that is no code.
std::string_view KeyName(KeyCode key);
/// The code of that name, in any case.
std::optional<KeyCode> ParseKeyCode(std::string_view name);
/// The key at a position as the window system numbers them; None for one that has no code.
KeyCode KeyAtScancode(int scancode);

/// Read from its name or its number, written as its name.
void FromJson(const Json& json, KeyCode& key);
void ToJson(Json& json, const KeyCode& key);

} // namespace yard

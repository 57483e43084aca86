/*
 * Ties key codes to their names and to SDL's scancodes through one constant table, which the
 * lookups search from the front. The first match wins, so the order of the rows matters: None
 * leads, and the rest follow in ascending order of code. The JSON functions build on the name
 * lookups, so a code can be read from a file and written to one as soon as it has its row.
 */
#include "engine/input/KeyCode.h"

#include <SDL_scancode.h>

#include <algorithm>
#include <array>
#include <stdexcept>

#include "engine/core/Json.h"
#include "engine/core/Strings.h"

namespace yard {
namespace {

using enum KeyCode;

// One row of the table. A code without a row has no name, cannot be parsed and is refused by
// FromJson, so a new enumerator needs a row at its numeric place.
struct KeyRecord {
    KeyCode code;
    std::string_view name;
    // SDL_SCANCODE_UNKNOWN for None and for the mouse buttons, which have no place on the
    // keyboard.
    int scancode;
};

// clang-format off
constexpr KeyRecord kKeys[] = {
    {None, "None", SDL_SCANCODE_UNKNOWN}, {Backspace, "Backspace", SDL_SCANCODE_BACKSPACE},
    {Tab, "Tab", SDL_SCANCODE_TAB}, {Return, "Return", SDL_SCANCODE_RETURN}, {Pause, "Pause", SDL_SCANCODE_PAUSE},
    {Escape, "Escape", SDL_SCANCODE_ESCAPE}, {Space, "Space", SDL_SCANCODE_SPACE},
    {Quote, "Quote", SDL_SCANCODE_APOSTROPHE}, {Comma, "Comma", SDL_SCANCODE_COMMA},
    {Minus, "Minus", SDL_SCANCODE_MINUS}, {Period, "Period", SDL_SCANCODE_PERIOD},
    {Slash, "Slash", SDL_SCANCODE_SLASH}, {Digit0, "Digit0", SDL_SCANCODE_0}, {Digit1, "Digit1", SDL_SCANCODE_1},
    {Digit2, "Digit2", SDL_SCANCODE_2}, {Digit3, "Digit3", SDL_SCANCODE_3}, {Digit4, "Digit4", SDL_SCANCODE_4},
    {Digit5, "Digit5", SDL_SCANCODE_5}, {Digit6, "Digit6", SDL_SCANCODE_6}, {Digit7, "Digit7", SDL_SCANCODE_7},
    {Digit8, "Digit8", SDL_SCANCODE_8}, {Digit9, "Digit9", SDL_SCANCODE_9},
    {Semicolon, "Semicolon", SDL_SCANCODE_SEMICOLON}, {Equals, "Equals", SDL_SCANCODE_EQUALS},
    {LeftBracket, "LeftBracket", SDL_SCANCODE_LEFTBRACKET}, {Backslash, "Backslash", SDL_SCANCODE_BACKSLASH},
    {RightBracket, "RightBracket", SDL_SCANCODE_RIGHTBRACKET}, {Backquote, "Backquote", SDL_SCANCODE_GRAVE},
    {A, "A", SDL_SCANCODE_A}, {B, "B", SDL_SCANCODE_B}, {C, "C", SDL_SCANCODE_C}, {D, "D", SDL_SCANCODE_D},
    {E, "E", SDL_SCANCODE_E}, {F, "F", SDL_SCANCODE_F}, {G, "G", SDL_SCANCODE_G}, {H, "H", SDL_SCANCODE_H},
    {I, "I", SDL_SCANCODE_I}, {J, "J", SDL_SCANCODE_J}, {K, "K", SDL_SCANCODE_K}, {L, "L", SDL_SCANCODE_L},
    {M, "M", SDL_SCANCODE_M}, {N, "N", SDL_SCANCODE_N}, {O, "O", SDL_SCANCODE_O}, {P, "P", SDL_SCANCODE_P},
    {Q, "Q", SDL_SCANCODE_Q}, {R, "R", SDL_SCANCODE_R}, {S, "S", SDL_SCANCODE_S}, {T, "T", SDL_SCANCODE_T},
    {U, "U", SDL_SCANCODE_U}, {V, "V", SDL_SCANCODE_V}, {W, "W", SDL_SCANCODE_W}, {X, "X", SDL_SCANCODE_X},
    {Y, "Y", SDL_SCANCODE_Y}, {Z, "Z", SDL_SCANCODE_Z}, {Delete, "Delete", SDL_SCANCODE_DELETE},
    {Keypad0, "Keypad0", SDL_SCANCODE_KP_0}, {Keypad1, "Keypad1", SDL_SCANCODE_KP_1},
    {Keypad2, "Keypad2", SDL_SCANCODE_KP_2}, {Keypad3, "Keypad3", SDL_SCANCODE_KP_3},
    {Keypad4, "Keypad4", SDL_SCANCODE_KP_4}, {Keypad5, "Keypad5", SDL_SCANCODE_KP_5},
    {Keypad6, "Keypad6", SDL_SCANCODE_KP_6}, {Keypad7, "Keypad7", SDL_SCANCODE_KP_7},
    {Keypad8, "Keypad8", SDL_SCANCODE_KP_8}, {Keypad9, "Keypad9", SDL_SCANCODE_KP_9},
    {KeypadPeriod, "KeypadPeriod", SDL_SCANCODE_KP_PERIOD}, {KeypadDivide, "KeypadDivide", SDL_SCANCODE_KP_DIVIDE},
    {KeypadMultiply, "KeypadMultiply", SDL_SCANCODE_KP_MULTIPLY}, {KeypadMinus, "KeypadMinus", SDL_SCANCODE_KP_MINUS},
    {KeypadPlus, "KeypadPlus", SDL_SCANCODE_KP_PLUS}, {KeypadEnter, "KeypadEnter", SDL_SCANCODE_KP_ENTER},
    {UpArrow, "UpArrow", SDL_SCANCODE_UP}, {DownArrow, "DownArrow", SDL_SCANCODE_DOWN},
    {RightArrow, "RightArrow", SDL_SCANCODE_RIGHT}, {LeftArrow, "LeftArrow", SDL_SCANCODE_LEFT},
    {Insert, "Insert", SDL_SCANCODE_INSERT}, {Home, "Home", SDL_SCANCODE_HOME}, {End, "End", SDL_SCANCODE_END},
    {PageUp, "PageUp", SDL_SCANCODE_PAGEUP}, {PageDown, "PageDown", SDL_SCANCODE_PAGEDOWN},
    {F1, "F1", SDL_SCANCODE_F1}, {F2, "F2", SDL_SCANCODE_F2}, {F3, "F3", SDL_SCANCODE_F3},
    {F4, "F4", SDL_SCANCODE_F4}, {F5, "F5", SDL_SCANCODE_F5}, {F6, "F6", SDL_SCANCODE_F6},
    {F7, "F7", SDL_SCANCODE_F7}, {F8, "F8", SDL_SCANCODE_F8}, {F9, "F9", SDL_SCANCODE_F9},
    {F10, "F10", SDL_SCANCODE_F10}, {F11, "F11", SDL_SCANCODE_F11}, {F12, "F12", SDL_SCANCODE_F12},
    {CapsLock, "CapsLock", SDL_SCANCODE_CAPSLOCK}, {RightShift, "RightShift", SDL_SCANCODE_RSHIFT},
    {LeftShift, "LeftShift", SDL_SCANCODE_LSHIFT}, {RightControl, "RightControl", SDL_SCANCODE_RCTRL},
    {LeftControl, "LeftControl", SDL_SCANCODE_LCTRL}, {RightAlt, "RightAlt", SDL_SCANCODE_RALT},
    {LeftAlt, "LeftAlt", SDL_SCANCODE_LALT}, {MouseLeft, "MouseLeft", SDL_SCANCODE_UNKNOWN},
    {MouseRight, "MouseRight", SDL_SCANCODE_UNKNOWN}, {MouseMiddle, "MouseMiddle", SDL_SCANCODE_UNKNOWN},
    {MouseBack, "MouseBack", SDL_SCANCODE_UNKNOWN}, {MouseForward, "MouseForward", SDL_SCANCODE_UNKNOWN},
};
// clang-format on

constexpr auto kAllCodes = [] {
    std::array<KeyCode, std::size(kKeys) - 1> codes{};
    // Skips the first row, so None has to stay there. The ascending order that AllKeyCodes
    // promises is simply the order of the rows.
    std::transform(kKeys + 1, std::end(kKeys), codes.begin(), [](const KeyRecord& key) { return key.code; });
    return codes;
}();

} // namespace

std::span<const KeyCode> AllKeyCodes() {
    return kAllCodes;
}

// None has a name of its own, "None", so an empty result means a number from a gap between the
// codes, such as 12. The view points at a string literal and stays valid.
std::string_view KeyName(KeyCode key) {
    const auto* record = std::ranges::find(kKeys, key, &KeyRecord::code);
    return record == std::end(kKeys) ? std::string_view() : record->name;
}

// Compares whole names, so "digit0" finds Digit0 while "0" finds nothing. "None" yields
// KeyCode::None, not an empty optional.
std::optional<KeyCode> ParseKeyCode(std::string_view name) {
    for (const KeyRecord& key : kKeys) {
        if (strings::EqualsIgnoreCase(key.name, name)) return key.code;
    }
    return std::nullopt;
}

// A mouse button never comes out of here: it shares its scancode with None, whose row is found
// first.
KeyCode KeyAtScancode(int scancode) {
    const auto* record = std::ranges::find(kKeys, scancode, &KeyRecord::scancode);
    return record == std::end(kKeys) ? None : record->code;
}

// Throws for an unknown name or number and then leaves the key as it was.
void FromJson(const Json& json, KeyCode& key) {
    const auto code = json.is_string() ? ParseKeyCode(json.get<std::string>()) : static_cast<KeyCode>(json.get<int>());
    // A number fills the optional even if it is no code, so the name lookup has to catch it: 97
    // passes as A, while 12 has no row and throws. The empty optional stands for a name that was
    // not found.
    if (!code || KeyName(*code).empty()) throw std::invalid_argument("there is no key " + json.dump());
    key = *code;
}

// Numbers are read but not written, so a file that holds them turns to names when it is saved
// again.
void ToJson(Json& json, const KeyCode& key) {
    json = KeyName(key);
}

} // namespace yard

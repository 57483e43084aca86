/*
 * Answers whether a shortcut is held, pressed or released by joining three tests: its universe
 * matches the current one, the engine reports the main key in that state, and the secondary key is
 * down. InputSystem supplies the current universe and, in turn, calls these queries for the
 * actions it keeps by name. The remaining functions turn keys and action descriptions into text
 * for display.
 */
#include "interaction/input/InputAction.h"

#include <fmt/format.h>

#include "engine/input/Input.h"
#include "engine/reflect/TypeBuilder.h"
#include "interaction/input/InputSystem.h"

namespace yard {

void InputAction::Describe(TypeBuilder<InputAction>& type) {
    type.Field("Key", &InputAction::key);
    type.Field("SecondaryKey", &InputAction::secondaryKey);
    type.Field("HoldRequired", &InputAction::holdRequired);
    type.Field("Universe", &InputAction::universe);
}

bool InputAction::IsInCurrentUniverse() const {
    return InputSystem::IsInUniverse(universe);
}

namespace {

// An unbound secondary key counts as held, so a single-key action depends on its main key alone.
bool SecondaryHeld(KeyCode secondary) {
    return secondary == KeyCode::None || Input::Held(secondary);
}

} // namespace

bool InputAction::IsHeld() const {
    return IsInCurrentUniverse() && Input::Held(key) && SecondaryHeld(secondaryKey);
}

bool InputAction::IsPressed() const {
    return IsInCurrentUniverse() && Input::Pressed(key) && SecondaryHeld(secondaryKey);
}

// The secondary key must still be down when the main key comes up: for A+LeftShift, letting go of
// LeftShift first gives no release.
bool InputAction::IsReleased() const {
    return IsInCurrentUniverse() && Input::Released(key) && SecondaryHeld(secondaryKey);
}

std::string InputAction::GetDisplayText() const {
    if (secondaryKey == KeyCode::None) return KeyToString(key);
    return KeyToString(key) + "+" + KeyToString(secondaryKey);
}

std::string InputAction::KeyToString(KeyCode key) {
    switch (key) {
        case KeyCode::MouseLeft: return "Left Mouse";
        case KeyCode::MouseRight: return "Right Mouse";
        case KeyCode::MouseMiddle: return "Middle Mouse";
        default: return std::string(KeyName(key));
    }
}

namespace GeneralTypes {

void Describe(EnumBuilder<ActionCategory>& type) {
    type.Names({"General", "UserInterface", "Camera", "MapEditor", "Modded"});
}

std::string ActionDescription::ToString() const {
    return fmt::format("{} [{}]", name, EnumName(category));
}

} // namespace GeneralTypes

} // namespace yard

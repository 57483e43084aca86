#pragma once

#include <string>

#include "engine/input/KeyCode.h"
#include "engine/reflect/TypeInfo.h"
#include "world/utils/GeneralTypes.h"

namespace yard {

/// A key or mouse button, perhaps with a second one to hold. It answers only while its universe is the current one.
struct InputAction {
    KeyCode key = KeyCode::None;
    KeyCode secondaryKey = KeyCode::None;
    bool holdRequired = false;
    GeneralTypes::ActionUniverse universe = GeneralTypes::ActionUniverse::None;

    static void Describe(TypeBuilder<InputAction>& type);

    bool IsInCurrentUniverse() const;
    bool IsHeld() const;
    bool IsPressed() const;
    bool IsReleased() const;
    /// Held or released, as `holdRequired` says.
    bool Evaluate() const { return holdRequired ? IsHeld() : IsReleased(); }

    /// "A+LeftShift"
    std::string GetDisplayText() const;
    static std::string KeyToString(KeyCode key);
};

namespace GeneralTypes {

enum class ActionCategory { General, UserInterface, Camera, MapEditor, Modded };
void Describe(EnumBuilder<ActionCategory>& type);

/// What a controls menu shows of an action.
struct ActionDescription {
    std::string name;
    std::string codename;
    ActionCategory category = ActionCategory::General;
    ActionUniverse universe = ActionUniverse::None;
    KeyCode defaultKey = KeyCode::None;
    KeyCode secondaryKey = KeyCode::None;
    bool invisibleInMenu = false;

    /// "Zoom in [Camera]"
    std::string ToString() const;
};

} // namespace GeneralTypes

} // namespace yard

#pragma once

#include <map>
#include <string>
#include <string_view>

#include "catalogue/GameContentNames.h"
#include "interaction/input/InputAction.h"

namespace yard {

/// Keyboard and mouse shortcuts by name: `InputSystem::Held("snap")`. A name that is not bound logs a warning.
namespace InputSystem {

using ActionMap = std::map<std::string, InputAction, std::less<>>;

inline constexpr std::string_view kFilePath = GameAssets::ControlScheme;

ActionMap& Actions();
/// Merges the control scheme into the actions. A scheme that cannot be read is logged and changes nothing.
void Load();

/// `All` until it is set.
GeneralTypes::ActionUniverse CurrentUniverse();
void SetCurrentUniverse(GeneralTypes::ActionUniverse universe);
bool IsInUniverse(GeneralTypes::ActionUniverse universe);

bool Held(std::string_view name);
bool Down(std::string_view name);
bool Up(std::string_view name);
bool Get(std::string_view name);
bool Has(std::string_view name);
std::string GetDisplayText(std::string_view name);

} // namespace InputSystem

} // namespace yard

#pragma once

#include "engine/reflect/TypeInfo.h"

namespace yard {

namespace GeneralTypes {

/// Where an input action applies.
enum class ActionUniverse { None, All, Game, MapEditor };
void Describe(EnumBuilder<ActionUniverse>& type);

} // namespace GeneralTypes

} // namespace yard

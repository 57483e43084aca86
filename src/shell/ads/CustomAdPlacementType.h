#pragma once

#include "engine/reflect/TypeInfo.h"

namespace yard {

/// Where the game asks for adverts. A value's name is its placement's name in the advertising manager.
enum class CustomAdPlacementType {
    BuddyRecover = 1,
    ClearAll,
    UndoAction,
    ChangeMap,
    BuyItem,
    Tutorial,
    SaveObject,
    MainMenu,
    Scene,
    CheatPanel
};

void Describe(EnumBuilder<CustomAdPlacementType>& type);

} // namespace yard

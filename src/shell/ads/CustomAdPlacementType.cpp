/*
 * Names the ten placements in enum order, counting from 1, so `BuddyRecover` is 1 and `CheatPanel`
 * is 10; a new value must go in at the same position in both lists.
 */
#include "shell/ads/CustomAdPlacementType.h"

#include "engine/reflect/TypeBuilder.h"

namespace yard {

void Describe(EnumBuilder<CustomAdPlacementType>& type) {
    type.Names({"BuddyRecover", "ClearAll", "UndoAction", "ChangeMap", "BuyItem", "Tutorial", "SaveObject", "MainMenu",
                "Scene", "CheatPanel"},
               1);
}

} // namespace yard

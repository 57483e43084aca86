/*
 * Gives the two tutorial enums their text names, which must keep the order of the enumerators:
 * Shooting is 2 among the video types but 1 in TutorialType.
 */
#include "shell/configs/TutorialTypes.h"

#include "engine/reflect/TypeBuilder.h"

namespace yard {

void Describe(EnumBuilder<VideoTutorialType>& type) {
    type.Names({"None", "MovingObjects", "Shooting", "EquipWeapon", "GrenadeActivating", "ContextMenu",
                "ConnectingObjects", "SceneCleaning", "SavingObjects", "Scaling"});
}

void Describe(EnumBuilder<TutorialType>& type) {
    type.Names({"None", "Shooting", "Test"});
}

} // namespace yard

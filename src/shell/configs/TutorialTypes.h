#pragma once

#include "engine/reflect/TypeInfo.h"

namespace yard {

// The numbers of these are stored in the player's file.

enum class VideoTutorialType {
    None,
    MovingObjects,
    Shooting,
    EquipWeapon,
    GrenadeActivating,
    ContextMenu,
    ConnectingObjects,
    SceneCleaning,
    SavingObjects,
    Scaling
};
enum class TutorialType { None, Shooting, Test };

void Describe(EnumBuilder<VideoTutorialType>& type);
void Describe(EnumBuilder<TutorialType>& type);

} // namespace yard

/*
 * Lists the kinds of window, panel, screen and popup as enums, each with a Describe overload that
 * names its values.
 */
#pragma once

#include "engine/reflect/TypeInfo.h"

namespace yard {

// The values skip 2, 12, 13, 15, 16 and 18. The runs of names in UiTypes.cpp rely on this
// numbering, so change both together.
enum class UiWindowType {
    None = 0,
    SettingsWindow = 1,
    MapsWindow = 3,
    DailyWindow = 4,
    SaveObjectWindow = 5,
    DeleteObjectWindow = 6,
    TutorialWindow = 7,
    RecoverBuddyWindow = 8,
    CannotSaveWindow = 9,
    GiftWindow = 10,
    BuyItemWindow = 11,
    LootBoxWindow = 14,
    TutorialHistoryWindow = 17,
    NoInternetWindow = 19,
    CannotSaveFileWindow = 20,
    RewardWindow = 21,
};
enum class UiPanelType { None, MainMenu, InGameLeft, InGameRight, Currency, Shooting, Extra };
enum class UiScreenType { None, MainScreen };
enum class UiPopupType { None };

void Describe(EnumBuilder<UiWindowType>& type);
void Describe(EnumBuilder<UiPanelType>& type);
void Describe(EnumBuilder<UiScreenType>& type);
void Describe(EnumBuilder<UiPopupType>& type);

} // namespace yard

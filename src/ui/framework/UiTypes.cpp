/*
 * Gives the reflection builders a name for each value of the four interface enums.
 */
#include "ui/framework/UiTypes.h"

#include "engine/reflect/TypeBuilder.h"

namespace yard {

void Describe(EnumBuilder<UiWindowType>& type) {
    // Names are numbered on from 0 here, and the second call starts at 3 because 2 has no window:
    // MapsWindow is 3 and BuyItemWindow ends the run at 11.
    type.Names({"None", "SettingsWindow"});
    type.Names({"MapsWindow", "DailyWindow", "SaveObjectWindow", "DeleteObjectWindow", "TutorialWindow",
                "RecoverBuddyWindow", "CannotSaveWindow", "GiftWindow", "BuyItemWindow"},
               static_cast<int>(UiWindowType::MapsWindow));
    // After 11 the values are sparse, so each name is paired with its value.
    type.Values({
        {"LootBoxWindow", UiWindowType::LootBoxWindow},
        {"TutorialHistoryWindow", UiWindowType::TutorialHistoryWindow},
        {"NoInternetWindow", UiWindowType::NoInternetWindow},
        {"CannotSaveFileWindow", UiWindowType::CannotSaveFileWindow},
        {"RewardWindow", UiWindowType::RewardWindow},
    });
}

void Describe(EnumBuilder<UiPanelType>& type) {
    type.Names({"None", "MainMenu", "InGameLeft", "InGameRight", "Currency", "Shooting", "Extra"});
}

void Describe(EnumBuilder<UiScreenType>& type) {
    type.Names({"None", "MainScreen"});
}

void Describe(EnumBuilder<UiPopupType>& type) {
    type.Names({"None"});
}

} // namespace yard

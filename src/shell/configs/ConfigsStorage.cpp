/*
 * Looks up each configuration asset by its GameAssets name and keeps the result for the header's
 * getters.
 */
#include "shell/configs/ConfigsStorage.h"

#include "catalogue/ContextMenuData.h"
#include "catalogue/GameContentNames.h"
#include "catalogue/MenuItemsConfig.h"
#include "engine/assets/Resources.h"
#include "shell/configs/DailyConfig.h"
#include "shell/configs/MapsConfig.h"
#include "shell/configs/ShootingInputConfig.h"
#include "shell/configs/VideoTutorialConfig.h"
#include "shell/tutorial/TutorialConfig.h"
#include "ui/framework/UiElementsConfig.h"

namespace yard {

// The results are stored unchecked, so an empty one shows itself only when its getter is called. A
// new asset needs a line here besides its member and getter, or the getter would throw. Running
// this again repeats the lookups and replaces the pointers.
void ConfigsStorage::Initialize() {
    _menuItemsConfig = Resources::Find<MenuItemsConfig>(GameAssets::MenuItemsConfig);
    _contextMenuData = Resources::Find<ContextMenuData>(GameAssets::ContextMenuData);
    _uiElementsConfig = Resources::Find<UiElementsConfig>(GameAssets::UiElementsConfig);
    _mapsConfig = Resources::Find<MapsConfig>(GameAssets::MapsConfig);
    _dailyConfig = Resources::Find<DailyConfig>(GameAssets::DailyConfig);
    _videoTutorialConfig = Resources::Find<VideoTutorialConfig>(GameAssets::VideoTutorialConfig);
    _shootingInputConfig = Resources::Find<ShootingInputConfig>(GameAssets::ShootingInputConfig);
    _tutorialConfig = Resources::Find<TutorialConfig>(GameAssets::TutorialConfig);
}

} // namespace yard

#include "shell/configs/ConfigsStorage.h"

#include "catalogue/ContextMenuData.h"
#include "catalogue/MenuItemsConfig.h"
#include "engine/assets/Resources.h"
#include "shell/configs/DailyConfig.h"
#include "shell/configs/MapsConfig.h"
#include "shell/configs/ShootingInputConfig.h"
#include "shell/configs/VideoTutorialConfig.h"
#include "shell/tutorial/TutorialConfig.h"
#include "ui/framework/UiElementsConfig.h"

namespace yard {

void ConfigsStorage::Initialize() {
    _menuItemsConfig = Resources::Find<MenuItemsConfig>("Configs/Items/MenuItemsConfig");
    _contextMenuData = Resources::Find<ContextMenuData>("Configs/UiConfigs/ContextMenuData");
    _uiElementsConfig = Resources::Find<UiElementsConfig>("Configs/UiConfigs/UiElementsConfig");
    _mapsConfig = Resources::Find<MapsConfig>("Configs/UiConfigs/MapsConfig");
    _dailyConfig = Resources::Find<DailyConfig>("Configs/UiConfigs/DailyConfig");
    _videoTutorialConfig = Resources::Find<VideoTutorialConfig>("Configs/UiConfigs/VideoTutorialConfig");
    _shootingInputConfig = Resources::Find<ShootingInputConfig>("Configs/Input/ShootingInputConfig");
    _tutorialConfig = Resources::Find<TutorialConfig>("Configs/Game/TutorialConfig");
}

} // namespace yard

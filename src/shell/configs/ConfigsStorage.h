/*
 * Keeps a shared pointer to each configuration asset and hands the asset out as a const reference.
 * Initialize fills the pointers; before that they are empty and the getters fail in Required. Two
 * getters implement IConfigs, and the others need this class itself.
 */
#pragma once

#include "engine/core/Ref.h"
#include "world/ports/IConfigs.h"

namespace yard {

// Declarations suffice for pointers and references; code that reads a config includes its own
// header.
class DailyConfig;
class MapsConfig;
class ShootingInputConfig;
class TutorialConfig;
class UiElementsConfig;
class VideoTutorialConfig;

/// The game's configuration assets, loaded once at start-up. Asking for one that is missing throws.
class ConfigsStorage final : public IConfigs {
public:
    // Call this before the first getter. After a second call this object no longer keeps the
    // earlier assets alive for references already handed out.
    void Initialize();

    const MenuItemsConfig& GetMenuItemsConfig() const override { return Required(_menuItemsConfig); }
    const ContextMenuData& GetContextMenuData() const override { return Required(_contextMenuData); }
    const UiElementsConfig& GetUiElementsConfig() const { return Required(_uiElementsConfig); }
    const MapsConfig& GetMapsConfig() const { return Required(_mapsConfig); }
    const DailyConfig& GetDailyConfig() const { return Required(_dailyConfig); }
    const VideoTutorialConfig& GetVideoTutorialConfig() const { return Required(_videoTutorialConfig); }
    const ShootingInputConfig& GetShootingInputConfig() const { return Required(_shootingInputConfig); }
    /// Its steps keep their own progress as they run.
    const TutorialConfig& GetTutorialConfig() const { return Required(_tutorialConfig); }

private:
    std::shared_ptr<MenuItemsConfig> _menuItemsConfig;
    std::shared_ptr<ContextMenuData> _contextMenuData;
    std::shared_ptr<UiElementsConfig> _uiElementsConfig;
    std::shared_ptr<MapsConfig> _mapsConfig;
    std::shared_ptr<DailyConfig> _dailyConfig;
    std::shared_ptr<VideoTutorialConfig> _videoTutorialConfig;
    std::shared_ptr<ShootingInputConfig> _shootingInputConfig;
    std::shared_ptr<TutorialConfig> _tutorialConfig;
};

} // namespace yard

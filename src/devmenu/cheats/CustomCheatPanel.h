#pragma once

#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilder.h"

namespace yard {

class DailyProgressController;
class DevContent;
class KelpAdvertisingManager;
class ModelStorage;

/// The game's own page of the developer menu: four tabs that reset the preferences, toggle the limbs' health bars,
/// set the ambient temperature, move the daily rewards and ask for test adverts. Nothing in the game makes one; a
/// build that wants it registers it in the game's scope, or constructs it, once the three services exist. The menu
/// it fills outlives it and survives scene loads.
class CustomCheatPanel {
public:
    static constexpr const char* ButtonText = "Click Me";

    CustomCheatPanel(DailyProgressController& dailyProgressController, ModelStorage& modelStorage,
                     KelpAdvertisingManager& advertisingManager);
    static void Describe(TypeBuilder<CustomCheatPanel>& type);

    void InitializeTabs();

private:
    void SetupMainTab();
    void SetupGameCheatTab();
    void SetupAdvertisingCheatTab();
    void SetupTestCheatTab();

    DailyProgressController& _dailyProgressController;
    ModelStorage& _modelStorage;
    KelpAdvertisingManager& _advertisingManager;
    Ref<DevContent> _devContent;
};

} // namespace yard

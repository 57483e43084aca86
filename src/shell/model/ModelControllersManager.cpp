/*
 * Connects the controllers to the loaded player: Initialize takes the one Player held by
 * ModelStorage and passes its parts on by reference. ModelStorage must be initialized first, since
 * GetPlayer throws until then, and the controllers need their parts before they are used.
 */
#include "shell/model/ModelControllersManager.h"

#include "engine/inject/Container.h"
#include "shell/economy/ConsumablesController.h"
#include "shell/economy/DailyProgressController.h"
#include "shell/economy/ProgressControllers.h"
#include "shell/economy/ResourcesController.h"
#include "shell/economy/UnlockItemsController.h"
#include "shell/model/ModelStorage.h"

namespace yard {

void ModelControllersManager::Describe(TypeBuilder<ModelControllersManager>& type) {
    type.Constructor<Container&>();
}

void ModelControllersManager::Initialize() {
    // SetModel in BaseModelController keeps the part's address, so the parts have to come from the
    // stored Player and not from a copy.
    Player& player = _container.Resolve<ModelStorage>().GetPlayer();
    _container.Resolve<ResourcesController>().SetModel(player.resources);
    _container.Resolve<ConsumablesController>().SetModel(player.consumables);
    _container.Resolve<VideoTutorialProgressController>().SetModel(player.videoTutorialProgress);
    _container.Resolve<DailyProgressController>().SetModel(player.dailyProgress);
    _container.Resolve<UnlockItemsController>().SetModel(player.unlockedItems);
    _container.Resolve<SettingsController>().SetModel(player.settings);
    _container.Resolve<TutorialProgressController>().SetModel(player.tutorialsProgress);
    _container.Resolve<ItemHintsController>().SetModel(player.hintsProgress);
}

} // namespace yard

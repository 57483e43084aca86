#include "shell/model/SaveModelManager.h"

#include "engine/inject/MessageBus.h"
#include "shell/Messages.h"
#include "shell/model/ModelStorage.h"
#include "shell/model/SaveModelService.h"

namespace yard {

SaveModelManager::SaveModelManager(SaveModelService& saveModelService, MessageBus& bus, ModelStorage& modelStorage) {
    const auto save = [&saveModelService, &modelStorage](const EmptyData&) {
        if (modelStorage.IsLoaded()) saveModelService.SaveModel(modelStorage.GetPlayer());
    };
    for (const EventType event : {EventType::ApplicationFocusOff, EventType::ApplicationQuit}) {
        _subscriptions.push_back(bus.Subscribe<EmptyData>(event, save));
    }
}

void SaveModelManager::Describe(TypeBuilder<SaveModelManager>& type) {
    type.Constructor<SaveModelService&, MessageBus&, ModelStorage&>();
}

} // namespace yard

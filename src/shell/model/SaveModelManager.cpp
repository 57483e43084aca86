/*
 * Decides when the player model is saved. Losing the focus and quitting save at once through
 * message subscriptions, while a late tick compares the model with its last written text every
 * kChangeCheckSeconds. Neither path saves until ModelStorage holds a player.
 */
#include "shell/model/SaveModelManager.h"

#include "engine/core/Time.h"
#include "engine/inject/MessageBus.h"
#include "shell/Messages.h"
#include "shell/model/ModelStorage.h"
#include "shell/model/SaveModelService.h"
#include "world/loop/LoopManager.h"

namespace yard {

SaveModelManager::SaveModelManager(SaveModelService& saveModelService, MessageBus& bus, ModelStorage& modelStorage,
                                   LoopManager& loopManager)
    : _saveModelService(saveModelService), _modelStorage(modelStorage), _loopManager(loopManager) {
    for (const EventType event : {EventType::ApplicationFocusOff, EventType::ApplicationQuit}) {
        _subscriptions.push_back(bus.Subscribe<EmptyData>(event, [this](const EmptyData&) { Save(); }));
    }
    // After the frame, when whatever it changed is done.
    _loopManager.LoopOn({this, &SaveModelManager::SaveIfChanged}, LoopType::LateTick);
}

void SaveModelManager::Describe(TypeBuilder<SaveModelManager>& type) {
    type.Constructor<SaveModelService&, MessageBus&, ModelStorage&, LoopManager&>();
}

void SaveModelManager::Dispose() {
    // The handlers hold `this`, so they must be removed before the object goes. LoopOff names the
    // same method and loop type as LoopOn.
    _subscriptions.clear();
    _loopManager.LoopOff({this, &SaveModelManager::SaveIfChanged}, LoopType::LateTick);
}

void SaveModelManager::Save() {
    if (_modelStorage.IsLoaded()) _saveModelService.SaveModel(_modelStorage.GetPlayer());
}

void SaveModelManager::SaveIfChanged() {
    const float now = Time::Unscaled();
    // With the last check at 10, 11.5 is skipped and 12 compares. A clock that has gone back, say
    // to 3, also compares and restarts the interval.
    if (now - _lastCheck < kChangeCheckSeconds && now >= _lastCheck) return;
    _lastCheck = now;
    if (_modelStorage.IsLoaded()) _saveModelService.SaveModelIfChanged(_modelStorage.GetPlayer());
}

} // namespace yard

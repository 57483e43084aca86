#pragma once

#include "engine/core/Subscription.h"
#include "engine/reflect/TypeInfo.h"

namespace yard {

class MessageBus;
class ModelStorage;
class SaveModelService;

/// Saves the player model whenever the game loses the focus, and when it quits.
class SaveModelManager final : public IDisposable {
public:
    SaveModelManager(SaveModelService& saveModelService, MessageBus& bus, ModelStorage& modelStorage);
    static void Describe(TypeBuilder<SaveModelManager>& type);

    void Dispose() override { _subscriptions.clear(); }

private:
    std::vector<Subscription> _subscriptions;
};

} // namespace yard

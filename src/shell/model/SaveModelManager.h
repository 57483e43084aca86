#pragma once

#include "engine/core/Object.h"
#include "engine/core/Subscription.h"
#include "engine/reflect/TypeInfo.h"

namespace yard {

class LoopManager;
class MessageBus;
class ModelStorage;
class SaveModelService;

/// Saves the player model whenever the game loses the focus and when it quits, and also a moment after it changes,
/// so that a crash or a kill loses at most a few seconds of progress. Changes within that moment share one write.
class SaveModelManager final : public Object, public IDisposable {
public:
    /// How often the model is compared with what was last written.
    static constexpr float kChangeCheckSeconds = 2;

    SaveModelManager(SaveModelService& saveModelService, MessageBus& bus, ModelStorage& modelStorage,
                     LoopManager& loopManager);
    static void Describe(TypeBuilder<SaveModelManager>& type);

    void Dispose() override;

private:
    void Save();
    void SaveIfChanged();

    SaveModelService& _saveModelService;
    ModelStorage& _modelStorage;
    LoopManager& _loopManager;
    std::vector<Subscription> _subscriptions;
    /// Unscaled time of the latest comparison.
    float _lastCheck = 0;
};

} // namespace yard

#pragma once

#include "engine/async/Task.h"
#include "engine/reflect/TypeInfo.h"
#include "shell/startup/BaseInitializer.h"

namespace yard {

class ConfigsStorage;
class ConsumablesManager;
class LoaderScreen;
class ModelControllersManager;
class ModelStorage;
class SaveModelManager;
class SceneHierarchy;
class SceneLoader;
class SoundManagerWrapper;

/// The start-up in the first scene: configuration, the player model, the settings of the outside services, the queue
/// that starts those, and at last the loading of the sandbox. If the queue fails or has no configuration, the loader
/// stays on screen.
class RootInitializer final : public BaseInitializer {
public:
    /// The order matters: it is the order in which the container makes them, and the consumables must hear of a lost
    /// focus, and stamp their times, before the model is saved.
    RootInitializer(SceneLoader& sceneLoader, ConfigsStorage& configs, const SceneHierarchy& hierarchy,
                    ModelStorage& modelStorage, ModelControllersManager& controllers, ConsumablesManager& consumables,
                    SaveModelManager& saveModelManager, SoundManagerWrapper& sounds, LoaderScreen& loaderScreen);
    static void Describe(TypeBuilder<RootInitializer>& type);
    static RootInitializer& Instance() { return *_instance; }

    void Initialize() override;
    void OnStateChanged() override;

private:
    void StartQueue();
    Task<> OnInitQueueComplete();

    static Ref<RootInitializer> _instance;
    SceneLoader& _sceneLoader;
    ConfigsStorage& _configs;
    const SceneHierarchy& _hierarchy;
    ModelStorage& _modelStorage;
    ModelControllersManager& _controllers;
    ConsumablesManager& _consumables;
    SoundManagerWrapper& _sounds;
    Ref<LoaderScreen> _loaderScreen;
};

} // namespace yard

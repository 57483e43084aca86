/*
 * Runs the start-up chain of the first scene. Entering the bootstrap state calls Initialize, which
 * loads configuration and player data, applies the sound settings and starts the service queue;
 * the queue's completion then loads the sandbox scene on top of the first. The loader shows 5
 * percent when the local part is done and 100 when the queue is. When the sandbox takes over the
 * state, OnStateChanged hides the first scene's UI.
 */
#include "shell/startup/RootInitializer.h"

#include "framework/abstraction/IAdvertisingManager.h"
#include "framework/init_queue/InitializationQueue.h"
#include "framework/init_queue/InitializationQueueConfiguration.h"
#include "framework/ioc/Services.h"
#include "framework/logging/CustomDebug.h"
#include "shell/configs/ConfigsStorage.h"
#include "shell/economy/ConsumablesManager.h"
#include "shell/model/ModelControllersManager.h"
#include "shell/model/ModelStorage.h"
#include "shell/model/SaveModelManager.h"
#include "shell/scene/SceneHierarchy.h"
#include "shell/scene/SceneLoader.h"
#include "shell/startup/ServiceSettings.h"
#include "sound/SoundManagerWrapper.h"
#include "ui/loader/LoaderScreen.h"

namespace yard {

namespace {

constexpr float kPercentBeforeServices = 5;
constexpr float kPercentWhenDone = 100;

void ReportServiceError(const ServiceObject&, InitializationStatus status) {
    CustomDebug::LogError("Error has occured while initialization: " + EnumName(status));
}

} // namespace

Ref<RootInitializer> RootInitializer::_instance;

RootInitializer::RootInitializer(SceneLoader& sceneLoader, ConfigsStorage& configs, const SceneHierarchy& hierarchy,
                                 ModelStorage& modelStorage, ModelControllersManager& controllers,
                                 ConsumablesManager& consumables, SaveModelManager&, SoundManagerWrapper& sounds,
                                 LoaderScreen& loaderScreen)
    : _sceneLoader(sceneLoader),
      _configs(configs),
      _hierarchy(hierarchy),
      _modelStorage(modelStorage),
      _controllers(controllers),
      _consumables(consumables),
      _sounds(sounds),
      _loaderScreen(loaderScreen) {
    // From here on Instance() is usable, which the handler of the bootstrap state's entry message
    // relies on.
    _instance = this;
}

void RootInitializer::Describe(TypeBuilder<RootInitializer>& type) {
    type.Constructor<SceneLoader&, ConfigsStorage&, const SceneHierarchy&, ModelStorage&, ModelControllersManager&,
                     ConsumablesManager&, SaveModelManager&, SoundManagerWrapper&, LoaderScreen&>();
}

void RootInitializer::Initialize() {
    _configs.Initialize();
    // The model has to be initialized before the two sound settings are read from its player
    // below.
    _modelStorage.Initialize();
    _controllers.Initialize();
    _consumables.Initialize();
    _sounds.SetSoundEnabled(_modelStorage.GetPlayer().settings.sound);
    _sounds.SetMusicEnabled(_modelStorage.GetPlayer().settings.music);

    Log::SetFilter(LogLevel::Error);
    _loaderScreen->SetProgress(kPercentBeforeServices);
    // The settings must be registered before the queue starts, since the services it starts look
    // them up.
    RegisterServiceSettings();
    if (InitializationQueueConfiguration::DoesInstanceExist()) StartQueue();
}

void RootInitializer::StartQueue() {
    // Both callbacks are attached before Apply, so neither a completion nor an error can be
    // missed.
    InitializationQueue::Instance()
        .SetOnComplete({this, &RootInitializer::OnInitQueueComplete})
        .SetOnError(&ReportServiceError)
        .Apply(InitializationQueueConfiguration::Instance());
}

Task<> RootInitializer::OnInitQueueComplete() {
    Required(Services::AdvertisingManager()).CreateInactivityTimer(nullptr);
    _loaderScreen->SetProgressRaw(kPercentWhenDone);
    // An additive load keeps the first scene, and with it the root services that the sandbox's
    // scope uses.
    co_await _sceneLoader.LoadSceneAsync(kInGameScene, SceneLoadMode::Additive, true);
}

void RootInitializer::OnStateChanged() {
    // The first scene stays loaded beneath the sandbox, so its camera and UI would remain active
    // unless switched off here. The names are looked up in the root scope's own hierarchy.
    _hierarchy.GetElement("UiCamera").SetActive(false);
    _hierarchy.GetElement("Ui").SetActive(false);
}

} // namespace yard

/*
 * Registers the services shared by the whole run: message bus, state manager, player model,
 * configuration, sound, advertising and analytics. After the build, the callback maps the active
 * scene's elements and brings RootInitializer into being, so that it stands ready for the
 * bootstrap state's entry message. EntryPoint, the component beside this scope, is given the state
 * manager and GameInitializer, which joins the start-up to the state messages.
 */
#include "engine/inject/Container.h"
#include "engine/inject/MessageBus.h"
#include "shell/ads/KelpAbTestService.h"
#include "shell/ads/KelpAdvertisingManager.h"
#include "shell/analytics/KelpAnalyticsManager.h"
#include "shell/configs/ConfigsStorage.h"
#include "shell/economy/ConsumablesController.h"
#include "shell/economy/ConsumablesManager.h"
#include "shell/economy/DailyProgressController.h"
#include "shell/economy/ProgressControllers.h"
#include "shell/economy/ResourcesController.h"
#include "shell/economy/UnlockItemsController.h"
#include "shell/model/MigrationManager.h"
#include "shell/model/ModelControllersManager.h"
#include "shell/model/ModelStorage.h"
#include "shell/model/PlayerCreator.h"
#include "shell/model/SaveModelManager.h"
#include "shell/model/SaveModelService.h"
#include "shell/scene/SceneHierarchy.h"
#include "shell/scene/SceneLoader.h"
#include "shell/services/FileService.h"
#include "shell/services/NetworkService.h"
#include "shell/services/ScreenshotService.h"
#include "shell/startup/EntryPoint.h"
#include "shell/startup/GameInitializer.h"
#include "shell/startup/LifetimeScopes.h"
#include "shell/startup/RootInitializer.h"
#include "shell/states/GameStateManager.h"
#include "sound/SoundManagerWrapper.h"
#include "ui/loader/LoaderScreen.h"
#include "world/loop/LoopManager.h"

namespace yard {

namespace {

void RegisterPlayerModel(ContainerBuilder& builder) {
    builder.Register<SaveModelService>();
    builder.Register<SaveModelManager>();
    builder.Register<ModelStorage>();
    builder.Register<MigrationManager>();
    // Consumers ask for the default creator of a Player and need not know the concrete class.
    builder.Register<PlayerCreator>().As<IDefaultModelCreator<Player>>();
    builder.Register<ModelControllersManager>();

    builder.Register<ResourcesController>().As<IWallet>();
    builder.Register<ConsumablesController>();
    builder.Register<VideoTutorialProgressController>();
    builder.Register<DailyProgressController>();
    builder.Register<UnlockItemsController>();
    builder.Register<SettingsController>();
    builder.Register<ItemHintsController>();
    builder.Register<TutorialProgressController>();
    builder.Register<ConsumablesManager>();
}

void RegisterServices(ContainerBuilder& builder) {
    builder.Register<ConfigsStorage>().As<IConfigs>();
    // Made here by its factory function instead of by the container, then registered as a finished
    // instance.
    builder.RegisterInstance(SoundManagerWrapper::CreateWithGameManagers());
    builder.RegisterLoopEntry<LoopManager>();
    // Scoped, unlike its neighbours, so a child scope gets an instance of its own.
    builder.Register<ScreenshotService>(Lifetime::Scoped).As<IPreviews>();
    builder.Register<FileService>().As<IFiles>();
    builder.Register<NetworkService>();
    builder.Register<KelpAbTestService>();
    builder.Register<KelpAdvertisingManager>();
    builder.Register<KelpAnalyticsManager>().As<ISandboxAnalytics>();
}

} // namespace

void RootLifetimeScope::Describe(TypeBuilder<RootLifetimeScope>& type) {
    type.Base<LifetimeScope>();
}

void RootLifetimeScope::Configure(ContainerBuilder& builder) {
    // States publish on this global bus directly, so the injected bus has to be the same object,
    // or GameInitializer would not hear them. It is borrowed because the container does not own
    // it.
    builder.RegisterBorrowed(MessageBus::Global());
    builder.Register<SceneLoader>();
    builder.Register<SceneHierarchy>(Lifetime::Scoped).As<ISceneElements>();
    builder.Register<GameStateManager>().As<IPlayState>();
    builder.Register<GameInitializer>();
    // The sandbox's scope registers a different class under the same interface. Each scope's built
    // callback resolves the interface and so gets the initializer of its own scope.
    builder.Register<RootInitializer>(Lifetime::Scoped).As<Initialization::IInitializable>();
    builder.RegisterComponent(Required(Scenes::FindComponent<LoaderScreen>(true)));
    RegisterPlayerModel(builder);
    RegisterServices(builder);

    builder.OnBuilt([](Container& container) {
        // RootInitializer later looks up "UiCamera" and "Ui" in this map, so it is filled from the
        // first scene while that is still the active one.
        container.Resolve<SceneHierarchy>().CreateElementsMapForActiveScene();
        // The returned object is not needed; resolving it runs the constructor that sets
        // RootInitializer's static instance.
        container.Resolve<Initialization::IInitializable>();
    });
    builder.RegisterComponent(RequireComponent<EntryPoint>());
}

} // namespace yard

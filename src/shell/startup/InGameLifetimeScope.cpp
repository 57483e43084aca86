/*
 * Registers what the sandbox's scene needs and, once the container is built, starts the sandbox.
 * Configure only describes the services; EnterSandbox, run as the built callback, resolves the few
 * that must exist at once and then switches the game state. That switch publishes the messages
 * that make RootInitializer hide the first scene's UI and InGameInitializer set the sandbox up.
 * Services such as GameStateManager and SceneLoader come from the registrations of the root scope.
 */
#include "bodies/limbs/BodyPartBehaviourManager.h"
#include "bodies/limbs/ConnectedNode.h"
#include "bodies/volumes/Water.h"
#include "devices/activation/ContinuouslyUsing.h"
#include "engine/inject/Container.h"
#include "interaction/camera/CameraController.h"
#include "interaction/context_menu/ContextMenuBuilder.h"
#include "interaction/custom_objects/CustomObjectsStorage.h"
#include "interaction/custom_objects/SaveCustomObjectsService.h"
#include "interaction/preferences/PreferencesManager.h"
#include "interaction/tools/ToolManager.h"
#include "interaction/touch/TouchInputManager.h"
#include "interaction/undo/UndoControllerBehaviour.h"
#include "shell/maps/LevelService.h"
#include "shell/maps/MapManager.h"
#include "shell/scene/ClassFactory.h"
#include "shell/scene/SceneHierarchy.h"
#include "shell/scene/SceneLoader.h"
#include "shell/scene/SceneObjectFactory.h"
#include "shell/services/HoverObjectsManager.h"
#include "shell/services/LockUiElementsService.h"
#include "shell/services/PopupService.h"
#include "shell/services/ShootingManager.h"
#include "shell/services/SpawnService.h"
#include "shell/services/TimeService.h"
#include "shell/services/VideoTutorialService.h"
#include "shell/startup/InGameInitializer.h"
#include "shell/startup/LifetimeScopes.h"
#include "shell/states/GameStateManager.h"
#include "shell/tutorial/TutorialManager.h"
#include "ui/UiRegistration.h"
#include "ui/framework/UiManager.h"
#include "world/loop/PhysicalBehManager.h"
#include "world/ports/ISandboxUi.h"

namespace yard {

namespace {

void RegisterSandbox(ContainerBuilder& builder) {
    builder.Register<UndoControllerBehaviour>();
    builder.Register<ContextMenuBuilder>();
    builder.Register<SaveCustomObjectsService>();
    builder.Register<CustomObjectsStorage>();

    // They run in this order.
    builder.RegisterLoopEntry<BodyPartBehaviourManager>();
    // The order of registration is the order of execution, so moving a line changes which manager
    // sees the others' results within a frame.
    builder.RegisterLoopEntry<PhysicalBehManager>();
    builder.RegisterLoopEntry<WaterManager>();
    builder.RegisterLoopEntry<PreferencesManager>();
    builder.RegisterLoopEntry<ConnectedNodesController>();
    builder.RegisterLoopEntry<ContinuouslyUsing>();
    builder.RegisterLoopEntry<ToolManager>();
    builder.RegisterLoopEntry<TouchInputManager>();
}

void RegisterShellServices(ContainerBuilder& builder) {
    builder.Register<TimeService>().As<ITimeControl>();
    builder.Register<UiManager>().As<ISandboxUi>();
    builder.Register<LockUiElementsService>();
    builder.Register<PopupService>().As<IPopups>();
    builder.Register<SpawnService>();
    builder.Register<VideoTutorialService>();
    builder.Register<SceneObjectFactory>();
    builder.Register<ClassFactory>();
    builder.Register<MapManager>();
    builder.Register<LevelService>();
    builder.Register<ShootingManager>();
    builder.Register<TutorialManager>().As<ITutorialState>();
    builder.Register<HoverObjectsManager>();
}

void EnterSandbox(Container& container) {
    // The elements map comes first, because InGameInitializer looks up "Tools" and the tool
    // objects in it as soon as the state is entered.
    container.Resolve<SceneHierarchy>().CreateElementsMap(container.Resolve<SceneLoader>().ActiveSceneName());
    // Resolved for its creation alone; the result is not used here.
    container.Resolve<UndoControllerBehaviour>();
    container.Resolve<UiManager>().Init();
    // Yields InGameInitializer, whose constructor sets the static instance. It has to happen
    // before the state change below, whose entry message is routed to that instance.
    container.Resolve<Initialization::IInitializable>();
    // The old state's exit is announced before the new state's entry, so the bootstrap UI is
    // switched off before the sandbox is initialized.
    container.Resolve<GameStateManager>().SetState<InGameState>();
}

} // namespace

void InGameLifetimeScope::Describe(TypeBuilder<InGameLifetimeScope>& type) {
    type.Base<LifetimeScope>();
}

void InGameLifetimeScope::Configure(ContainerBuilder& builder) {
    builder.Register<InGameInitializer>(Lifetime::Scoped).As<Initialization::IInitializable>();
    // The root scope registers its own hierarchy as well; being scoped, this one maps the sandbox
    // scene's elements separately.
    builder.Register<SceneHierarchy>(Lifetime::Scoped).As<ISceneElements>();
    RegisterSandbox(builder);
    RegisterShellServices(builder);
    RegisterUiElements(builder);
    // The camera controller already exists in the scene, so the container only lends it out and
    // does not own it.
    builder.RegisterBorrowed(Required(Scenes::FindComponent<CameraController>(true)));
    builder.OnBuilt(EnterSandbox);
}

} // namespace yard

/*
 * Prepares the sandbox when the in-game state is entered, then waits for the scene-loaded event to
 * show the main screen and, for a player who has not finished it, the shooting tutorial. Setup and
 * display are split because Initialize runs from the state's entry message, while the screen waits
 * for the scene. The event subscription made in Initialize is undone in InternalDispose.
 */
#include "shell/startup/InGameInitializer.h"

#include "catalogue/GameContentNames.h"
#include "engine/assets/Resources.h"
#include "engine/scene/Scenes.h"
#include "interaction/custom_objects/CustomObjectsStorage.h"
#include "shell/economy/DailyProgressController.h"
#include "shell/economy/ProgressControllers.h"
#include "shell/maps/MapManager.h"
#include "shell/scene/SceneHierarchy.h"
#include "shell/scene/SceneObjectFactory.h"
#include "shell/tutorial/TutorialManager.h"
#include "sound/SoundManagerWrapper.h"
#include "ui/framework/UiManager.h"
#include "ui/screen/MainScreen.h"

namespace yard {

Ref<InGameInitializer> InGameInitializer::_instance;

InGameInitializer::InGameInitializer(SceneHierarchy& hierarchy, UiManager& uiManager, MapManager& mapManager,
                                     CustomObjectsStorage& customObjects, SoundManagerWrapper& sounds,
                                     const SceneObjectFactory& factory, TutorialManager& tutorials,
                                     const TutorialProgressController& tutorialProgress,
                                     DailyProgressController& dailyProgress)
    : _hierarchy(hierarchy),
      _uiManager(uiManager),
      _mapManager(mapManager),
      _customObjects(customObjects),
      _sounds(sounds),
      _factory(factory),
      _tutorials(tutorials),
      _tutorialProgress(tutorialProgress),
      _dailyProgress(dailyProgress) {
    // GameInitializer finds this object through Instance(), so construction has to come before the
    // entry into InGameState.
    _instance = this;
}

void InGameInitializer::Describe(TypeBuilder<InGameInitializer>& type) {
    type.Constructor<SceneHierarchy&, UiManager&, MapManager&, CustomObjectsStorage&, SoundManagerWrapper&,
                     const SceneObjectFactory&, TutorialManager&, const TutorialProgressController&,
                     DailyProgressController&>();
}

void InGameInitializer::Initialize() {
    _customObjects.Initialize();
    AddTool("GameTool", GameTemplates::GameTool);
    AddTool("ResizeHandles", GameTemplates::ResizeHandles);
    _mapManager.InitializeMapConfig();
    _mapManager.CreateLastOrDefaultMap();
    _tutorials.Initialize();
    Scenes::Loaded() += {this, &InGameInitializer::OnSceneLoaded};
    _sounds.Play(SoundName::AmbientSoundLoop);
    _dailyProgress.UpdateEnteredDay();
}

void InGameInitializer::AddTool(std::string_view elementName, std::string_view templatePath) {
    // The game's scene extends the sandbox's, which has a bare stand-in of its own for each tool object.
    if (SceneObject* standIn = _hierarchy.TryGetElement(elementName)) {
        Destroy(standIn);
        _hierarchy.RemoveElement(elementName);
    }
    Transform& tools = _hierarchy.GetElement("Tools").GetTransform();
    _hierarchy.AddElement(elementName, _factory.Instantiate(Resources::LoadTemplate(templatePath), &tools));
}

void InGameInitializer::OnSceneLoaded(Scene& scene) {
    // The event is raised for other scenes too, and those must not bring up the sandbox's screen.
    if (scene.Name() != kInGameScene) return;
    _uiManager.ShowScreen<MainScreen>(UiScreenType::MainScreen);
    if (_tutorialProgress.IsCompleted(TutorialType::Shooting)) return;

    using enum UiPanelType;
    // Until the shooting tutorial is completed the main screen is cut down to these four panels.
    // Once it is completed, the return above leaves the screen as ShowScreen made it.
    _uiManager.ChangeScreenPanelsVisibility({Currency, InGameLeft, InGameRight, Shooting});
    _tutorials.RunTutorial(TutorialType::Shooting);
}

void InGameInitializer::InternalDispose() {
    // Without this the event would go on calling an initializer that has been disposed.
    Scenes::Loaded().RemoveOwner(this);
    _hierarchy.ClearMap();
}

} // namespace yard

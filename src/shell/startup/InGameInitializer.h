/*
 * Declares the initializer behind the in-game state, a scoped service that the container builds
 * and that GameInitializer then reaches through a static reference. Its collaborators are held by
 * reference, so they have to outlive it.
 */
#pragma once

#include "engine/core/Ref.h"
#include "engine/reflect/TypeInfo.h"
#include "shell/startup/BaseInitializer.h"

namespace yard {

class CustomObjectsStorage;
class DailyProgressController;
class MapManager;
class Scene;
class SceneHierarchy;
class SceneObjectFactory;
class SoundManagerWrapper;
class TutorialManager;
class TutorialProgressController;
class UiManager;

/// Sets the sandbox up while its scene loads, and shows the main screen once it has.
class InGameInitializer final : public BaseInitializer {
public:
    InGameInitializer(SceneHierarchy& hierarchy, UiManager& uiManager, MapManager& mapManager,
                      CustomObjectsStorage& customObjects, SoundManagerWrapper& sounds,
                      const SceneObjectFactory& factory, TutorialManager& tutorials,
                      const TutorialProgressController& tutorialProgress, DailyProgressController& dailyProgress);
    static void Describe(TypeBuilder<InGameInitializer>& type);
    // Valid only after the constructor has run, which sets the reference.
    static InGameInitializer& Instance() { return *_instance; }

    void Initialize() override;
    // Leaving the in-game state needs no work here; the cleanup is tied to disposal instead, in
    // InternalDispose.
    void OnStateChanged() override {}

private:
    void InternalDispose() override;
    // Puts a template's instance under "Tools" and registers it by name, replacing an element
    // already registered under that name.
    void AddTool(std::string_view elementName, std::string_view templatePath);
    void OnSceneLoaded(Scene& scene);

    static Ref<InGameInitializer> _instance;
    SceneHierarchy& _hierarchy;
    UiManager& _uiManager;
    MapManager& _mapManager;
    CustomObjectsStorage& _customObjects;
    SoundManagerWrapper& _sounds;
    const SceneObjectFactory& _factory;
    TutorialManager& _tutorials;
    const TutorialProgressController& _tutorialProgress;
    DailyProgressController& _dailyProgress;
};

} // namespace yard

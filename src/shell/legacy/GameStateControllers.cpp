/*
 * Loads one scene for a game state, passes control to the controller found in that scene, and
 * later unloads it. LoadNew sets the data and state that Load needs; Load then gives the data to
 * the other controller through OnLoaded and destroys its own object. From then on that controller
 * watches for its scene being unloaded, whether by UnLoad or by other code.
 */
#include "shell/legacy/GameStateControllers.h"

#include "engine/core/Log.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Scenes.h"

namespace yard {

void GameStateController::Describe(TypeBuilder<GameStateController>& type) {
    type.Field("state", &GameStateController::_state);
    type.Property("Status", &GameStateController::Status);
}

Routine GameStateController::Load(Action loaded) {
    if (!_stateData) {
        Log::Error("Load() called for state {} but no stateData set!", EnumName(State()));
        co_return;
    }
    _status = GameStateStatus::Loading;
    const std::string scene = _stateData->sceneReference.resource;
    try {
        co_await Scenes::LoadAsync(scene, SceneLoadMode::Additive);
    } catch (const std::exception& error) {
        Log::Error("{}", error.what());
        co_return;
    }
    _sceneHandles[scene] = true;
    if (Scene* loadedScene = Scenes::Find(scene)) Scenes::SetActive(*loadedScene);
    // The first other controller with the same state takes over; if there is none, loaded is not
    // called and this object stays.
    for (GameStateController* other : Scenes::FindComponents<GameStateController>(true)) {
        if (other == this || other->State() != State()) continue;
        other->_status = GameStateStatus::Loaded;
        other->OnLoaded(*_stateData);
        if (loaded) loaded();
        Destroy(&Owner());
        break;
    }
}

Routine GameStateController::UnLoad(Action unloaded) {
    if (_status != GameStateStatus::UnLoaded) {
        // Set before the scene goes, so that OnSceneUnloaded ignores the event and OnUnloaded does
        // not run twice.
        _status = GameStateStatus::Unloading;
        const std::string scene = _stateData ? _stateData->sceneReference.resource : std::string();
        const bool isLoaded = !scene.empty() && Scenes::Find(scene);
        if (isLoaded) {
            _sceneHandles.erase(scene);
            co_await Scenes::Unload(scene);
        }
        if (_stateData) OnUnloaded(*_stateData);
        _status = GameStateStatus::UnLoaded;
    }
    if (unloaded) unloaded();
}

void GameStateController::OnLoaded(const GameStateData& data) {
    Scenes::KeepAcrossLoads(Owner());
    // The old watch goes first: its action removes this same handler, and running it after the +=
    // below would undo the new subscription.
    _unloadWatch = {};
    _stateData = data;
    _sceneHandles[data.sceneReference.resource] = true;
    Scenes::Unloaded() += {this, &GameStateController::OnSceneUnloaded};
    _unloadWatch = Subscription([this] { Scenes::Unloaded() -= {this, &GameStateController::OnSceneUnloaded}; });
}

void GameStateController::OnSceneUnloaded(Scene& scene) {
    if (_status == GameStateStatus::Unloading || _status == GameStateStatus::UnLoaded || !_stateData) return;
    // Only a scene that this state loaded counts.
    if (!_sceneHandles.erase(scene.Name())) return;
    const GameStateStatus before = _status;
    OnUnloaded(*_stateData);
    _status = GameStateStatus::UnLoaded;
    Log::Warning("State '{}': Scene unload detected, state status was {}", EnumName(State()), EnumName(before));
}

void GameStateLoaderController::Describe(TypeBuilder<GameStateLoaderController>& type) {
    type.Base<GameStateController>();
}

// The data is taken by value because the coroutine may outlive the caller's argument. It must be
// set before Load, which gives up without it.
Routine GameStateLoaderController::LoadNew(GameStateData data, Action loaded) {
    Scenes::KeepAcrossLoads(Owner());
    _stateData = data;
    _state = data.state;
    _status = GameStateStatus::Loading;
    co_await Load(std::move(loaded));
}

void CustomInit::Describe(TypeBuilder<CustomInit>& type) {
    type.Field("CustomState", &CustomInit::customState);
}

} // namespace yard

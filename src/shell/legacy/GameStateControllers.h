#pragma once

#include <map>

#include "engine/assets/Resources.h"
#include "engine/async/Routine.h"
#include "engine/async/Task.h"
#include "engine/core/Subscription.h"
#include "engine/scene/Component.h"
#include "shell/legacy/ConfigStore.h"

namespace yard {

class Asset;
class Scene;

/// An older controller that loads one scene for a state and unloads it again. Nothing in the game uses it.
class GameStateController : public Component {
public:
    static void Describe(TypeBuilder<GameStateController>& type);

    virtual GameStateId State() const { return _state; }
    GameStateStatus Status() const { return _status; }
    const std::optional<GameStateData>& StateData() const { return _stateData; }

    /// Loads the state's scene beside the others and hands over to the controller that the scene brings.
    Routine Load(Action loaded = {});
    Routine UnLoad(Action unloaded = {});
    virtual void OnLoaded(const GameStateData& data);
    virtual void OnUnloaded(const GameStateData&) {}
    void OnSceneLoaded() { _status = GameStateStatus::Loaded; }

protected:
    GameStateId _state = GameStateId::Launch;
    GameStateStatus _status = GameStateStatus::NotInitialized;
    std::optional<GameStateData> _stateData;

private:
    /// A scene of this state that went by other means than `UnLoad`.
    void OnSceneUnloaded(Scene& scene);

    std::map<std::string, bool> _sceneHandles;
    Subscription _unloadWatch;
};

class GameStateLoaderController final : public GameStateController {
public:
    static void Describe(TypeBuilder<GameStateLoaderController>& type);
    Routine LoadNew(GameStateData data, Action loaded = {});
};

/// Names the state of a scene that starts on its own.
class CustomInit final : public Component {
public:
    GameStateId customState = GameStateId::Main;

    static void Describe(TypeBuilder<CustomInit>& type);
};

/// Loads an asset in the background; a release asked for before it arrives is carried out when it does.
template <class T>
class AsyncLoader {
public:
    explicit AsyncLoader(std::string key)
        : _state(std::make_shared<State>()), _loader(Resources::Acquire(TypeOf<T>(), std::move(key))) {
        _loader.Then([state = _state, loader = _loader] { OnCompleted(*state, loader); });
    }

    bool IsReady() const { return _loader.IsDone(); }
    /// Null until it is ready.
    std::shared_ptr<T> Resource() const {
        return IsReady() && _loader.Status() == TaskStatus::Succeeded ? std::static_pointer_cast<T>(_loader.Get())
                                                                      : nullptr;
    }
    void Release() {
        if (_state->released) return;
        if (!IsReady()) {
            _state->shouldBeReleasedWhenCompleted = true;
            return;
        }
        ReleaseNow(*_state, _loader);
    }
    bool IsReleased() const { return _state->released; }

private:
    struct State {
        bool shouldBeReleasedWhenCompleted = false;
        bool released = false;
    };

    static void OnCompleted(State& state, const Task<std::shared_ptr<Asset>>& loader) {
        if (state.shouldBeReleasedWhenCompleted && !state.released) {
            ReleaseNow(state, loader);
            state.shouldBeReleasedWhenCompleted = false;
        }
    }
    static void ReleaseNow(State& state, const Task<std::shared_ptr<Asset>>& loader) {
        state.released = true;
        if (loader.Status() != TaskStatus::Succeeded) return;
        if (const std::shared_ptr<Asset> asset = loader.Get()) Resources::Release(*asset);
    }

    std::shared_ptr<State> _state;
    Task<std::shared_ptr<Asset>> _loader;
};

class Texture;
using Texture2DLoader = AsyncLoader<Texture>;

} // namespace yard

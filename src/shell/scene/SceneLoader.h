#pragma once

#include "engine/scene/Scenes.h"

namespace yard {

class LifetimeScope;

/// Loads scenes so that the scopes in them become children of the root scope.
class SceneLoader final : public Object {
public:
    explicit SceneLoader(LifetimeScope& parent) : _parent(parent) {}
    static void Describe(TypeBuilder<SceneLoader>& type);

    Task<> LoadSceneAsync(std::string sceneName, SceneLoadMode mode, bool isActive);
    void LoadScene(std::string_view sceneName, SceneLoadMode mode, bool isActive);
    Task<> UnloadSceneAsync(std::string sceneName) const { return Scenes::Unload(std::move(sceneName)); }

    /// The last scene made active through this loader.
    Scene* ActiveScene() const { return _activeScene; }
    /// The scene most recently asked for, from the moment its load begins.
    const std::string& ActiveSceneName() const { return _activeSceneName; }

private:
    void Activate(std::string_view sceneName);

    LifetimeScope& _parent;
    Ref<Scene> _activeScene;
    std::string _activeSceneName;
};

} // namespace yard

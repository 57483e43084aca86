/*
 * Loads scenes by name, blocking or as a coroutine, while the parent scope adopts the scopes that
 * come into being. Both ways record the name first, load second and activate last, since Activate
 * looks the scene up among the loaded ones.
 */
#include "shell/scene/SceneLoader.h"

#include "engine/inject/LifetimeScope.h"

namespace yard {

void SceneLoader::Describe(TypeBuilder<SceneLoader>& type) {
    type.Constructor<LifetimeScope&>();
}

// The name is taken by value because the coroutine uses it again after the wait, when the caller's
// string may be gone.
Task<> SceneLoader::LoadSceneAsync(std::string sceneName, SceneLoadMode mode, bool isActive) {
    _activeSceneName = sceneName;
    // Must live until the load is over: scopes are adopted only while this subscription exists. As
    // a local of the coroutine it survives the suspension.
    const Subscription adopting = _parent.AdoptNewScopes();
    co_await Scenes::LoadAsync(sceneName, mode);
    if (isActive) Activate(sceneName);
}

void SceneLoader::LoadScene(std::string_view sceneName, SceneLoadMode mode, bool isActive) {
    _activeSceneName = sceneName;
    const Subscription adopting = _parent.AdoptNewScopes();
    Scenes::Load(sceneName, mode);
    if (isActive) Activate(sceneName);
}

void SceneLoader::Activate(std::string_view sceneName) {
    // The scene must be loaded by now, as the result is dereferenced at once.
    _activeScene = Scenes::Find(sceneName);
    Scenes::SetActive(*_activeScene);
}

} // namespace yard

/*
 * Loads, unloads and finds scenes by driving the single Lifecycle, which holds the scene list, the
 * active scene and the events; no state is kept here. A load reads a template, clones it into a
 * new scene, detaches the roots and then wakes them. Doomed scenes stay in the list until the end
 * of the frame, so searches can still meet them.
 */
#include "engine/scene/Scenes.h"

#include "engine/assets/TemplateReader.h"
#include "engine/async/Wait.h"
#include "engine/scene/Lifecycle.h"

namespace yard {

Scene& Scenes::Load(std::string_view name, SceneLoadMode mode) {
    Lifecycle& lifecycle = Lifecycle::Get();
    SceneObject& holder = TemplateReader::ReadScene("Scenes/" + std::string(name));

    if (mode == SceneLoadMode::Single) {
        for (const auto& other : lifecycle.LoadedScenes()) {
            if (other.get() != &lifecycle.KeptScene()) lifecycle.DoomScene(*other);
        }
        Time::_state.levelLoad = Time::Precise();
    }
    Scene& scene = lifecycle.NewScene(std::string(name));
    // Active before anything is woken, so that objects which waking components make without a
    // parent land here and not in a doomed scene.
    if (mode == SceneLoadMode::Single) SetActive(scene);

    // Copied as one tree, so that references between the roots hold; then the holder is taken away.
    SceneObject& copy = lifecycle.Clone(holder, nullptr, &scene);
    lifecycle.Discard(holder);
    std::vector<SceneObject*> roots;
    // Walks a copy, because Reparent takes each root out of the live child list.
    for (Transform* root : std::vector(copy.GetTransform().Children())) {
        lifecycle.Reparent(*root, nullptr);
        roots.push_back(&root->Owner());
    }
    lifecycle.Discard(copy);

    // Waits until all roots are detached, so that no component wakes with the copied holder above
    // it.
    lifecycle.WakeScene(roots);
    lifecycle.sceneLoaded(scene);
    return scene;
}

Task<> Scenes::LoadAsync(std::string name, SceneLoadMode mode) {
    co_await Wait::NextFrame();
    Load(name, mode);
}

Task<> Scenes::Unload(std::string name) {
    Scene* scene = Find(name);
    if (!scene) throw std::invalid_argument("The scene \"" + name + "\" is not loaded");
    Lifecycle::Get().DoomScene(*scene);
    co_await Wait::NextFrame();
}

Event<Scene&>& Scenes::Loaded() {
    return Lifecycle::Get().sceneLoaded;
}

Event<Scene&>& Scenes::Unloaded() {
    return Lifecycle::Get().sceneUnloaded;
}

Scene& Scenes::Active() {
    return *Lifecycle::Get().activeScene;
}

void Scenes::SetActive(Scene& scene) {
    Lifecycle::Get().activeScene = scene;
}

Scene* Scenes::Find(std::string_view name) {
    const auto& scenes = Lifecycle::Get().LoadedScenes();
    // Searched from the back: when a single load repeats a loaded scene, the old one is still
    // listed under the same name, and the newer must win.
    const auto found = std::ranges::find(scenes.rbegin(), scenes.rend(), name, &Scene::Name);
    return found == scenes.rend() ? nullptr : found->get();
}

void Scenes::KeepAcrossLoads(SceneObject& object) {
    Lifecycle& lifecycle = Lifecycle::Get();
    if (object.GetScene() != &lifecycle.KeptScene()) {
        lifecycle.MoveToScene(object.GetTransform().Root().Owner(), lifecycle.KeptScene());
    }
}

bool Scenes::IsTearingDown() {
    return Lifecycle::Get().IsTearingDown();
}

void Scenes::Walk(bool includeInactive, FunctionRef<bool(SceneObject&)> visit) {
    const auto& scenes = Lifecycle::Get().LoadedScenes();
    // Goes by index and reads the size anew, so that a visitor may load another scene meanwhile.
    for (std::size_t i = 0; i < scenes.size(); ++i) {
        for (const Transform* root : std::vector(scenes[i]->Roots())) {
            const SceneObject& object = root->Owner();
            if ((includeInactive || object.ActiveSelf()) && !object.Walk(includeInactive, visit)) return;
        }
    }
}

SceneObject* Scenes::FindObject(std::string_view name, bool includeInactive) {
    SceneObject* found = nullptr;
    // The assignment sets found back to null at a mismatch; a match ends the walk.
    Walk(includeInactive, [&](SceneObject& object) { return !(found = object.Name() == name ? &object : nullptr); });
    return found;
}

std::size_t Scenes::ObjectCount() {
    return Lifecycle::Get().ObjectCount();
}

} // namespace yard

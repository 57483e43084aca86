/*
 * Builds a by-name index of a scene's objects and answers lookups from it. Filling starts from an
 * empty map, takes each root through AddElement and then walks what lies below it, so the result
 * is a snapshot that later changes in the scene do not reach. GetElement is TryGetElement with an
 * exception in place of null.
 */
#include "shell/scene/SceneHierarchy.h"

#include <fmt/core.h>

#include "engine/scene/Scenes.h"

namespace yard {

void SceneHierarchy::CreateElementsMap(const Scene& scene) {
    ClearMap();
    // Names of roots must be free, those below them need not be. If root "A" has a child "B", a
    // later root "B" throws, while a second child "B" is passed over by emplace and the first
    // stays mapped.
    for (const Transform* root : scene.Roots()) {
        AddElement(root->ObjectName(), root->Owner());
        root->Owner().Walk(true, [this](SceneObject& object) {
            _map.emplace(object.Name(), object);
            return true;
        });
    }
}

void SceneHierarchy::CreateElementsMap(std::string_view sceneName) {
    CreateElementsMap(Required(Scenes::Find(sceneName)));
}

void SceneHierarchy::CreateElementsMapForActiveScene() {
    CreateElementsMap(Scenes::Active());
}

void SceneHierarchy::AddElement(std::string_view name, SceneObject& element) {
    if (!_map.emplace(name, element).second) {
        throw std::invalid_argument(fmt::format("There already is a scene element \"{}\"", name));
    }
}

void SceneHierarchy::RemoveElement(std::string_view name) {
    // Found first and erased by iterator, because std::map::erase takes no string_view key before
    // C++23, while find does through std::less<>.
    if (const auto found = _map.find(name); found != _map.end()) _map.erase(found);
}

SceneObject* SceneHierarchy::TryGetElement(std::string_view name) const {
    const auto found = _map.find(name);
    // The map holds a Ref, not the object itself, so a name can still be mapped when its object is
    // gone; the result is then null and GetElement throws.
    return found == _map.end() ? nullptr : found->second.Get();
}

SceneObject& SceneHierarchy::GetElement(std::string_view name) const {
    if (SceneObject* element = TryGetElement(name)) return *element;
    throw std::out_of_range(fmt::format("There is no scene element \"{}\"", name));
}

} // namespace yard

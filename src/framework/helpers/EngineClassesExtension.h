#pragma once

#include <optional>
#include <string_view>

#include "engine/assets/Resources.h"
#include "engine/scene/Scenes.h"

namespace yard {

namespace ObjectExtension {

/// True for a null pointer, and for a Ref whose object has been destroyed.
template <class Pointer>
bool IsNull(const Pointer& object) {
    return object == nullptr;
}

} // namespace ObjectExtension

namespace EngineClassesExtension {

/// At the end of the frame. Null is harmless.
inline void SafeDestroy(SceneObject* object) {
    Destroy(object);
}
inline void SafeDestroy(Component* component) {
    Destroy(component);
}
inline void SafeDestroy(SceneObject& object) {
    Destroy(object);
}
inline void SafeDestroy(Component& component) {
    Destroy(component);
}

/// Back to the origin, unturned and at scale 1. The depth stays unless one is given.
void LocalReset(Transform& t, std::optional<float> z = {});
void GlobalReset(Transform& t, std::optional<float> z = {});
/// Sets the local scale that gives this scale in the world.
void SetGlobalScale(Transform& t, float x, float y, float z);
/// Stretches an interface rectangle over its parent. Any other object is left alone.
void FillParent(Transform& t);

/// The scene's first active T, or failing that its first inactive one.
template <class T>
T* GetRootComponent(const Scene* scene) {
    if (!scene) return nullptr;
    for (const bool includeInactive : {false, true}) {
        for (const Transform* root : scene->Roots()) {
            if (!includeInactive && !root->Owner().ActiveSelf()) continue;
            if (T* found = root->GetComponentInChildren<T>(includeInactive)) return found;
        }
    }
    return nullptr;
}

/// Copies the template at `path` and returns the copy's T. Throws when there is no such template or component.
template <class T>
T& Instantiate(std::string_view path, Transform* parent) {
    const T& original = Resources::LoadTemplate(path).RequireComponent<T>();
    return yard::Instantiate(original.Owner(), parent).template RequireComponent<T>();
}

} // namespace EngineClassesExtension

} // namespace yard

#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/render/SortingLayer.h"
#include "engine/scene/SceneObject.h"

namespace yard {

class Shader;

/// Searches and changes over an object's tree. Unless it says otherwise, each includes inactive objects.
namespace SceneObjectExtension {

/// Null is ignored.
void SetLayerRecursively(SceneObject* object, int layer);
inline void SetLayerRecursively(SceneObject& object, int layer) {
    SetLayerRecursively(&object, layer);
}
/// Sets renderers and canvases. Without an order, each keeps its own.
void SetSortingLayerRecursively(SceneObject& object, SortingLayer layer, std::optional<int> order = {});

/// The cached component, else the object's, else a new one; whichever it is ends up in `cached`.
template <class T>
T& GetRequiredComponent(SceneObject& object, Ref<T>& cached) {
    if (!cached) cached = object.GetComponent<T>();
    if (!cached) cached = object.AddComponent<T>();
    return *cached;
}

/// Leaves out inactive descendants.
template <class T>
bool TryGetComponentInChildren(const SceneObject& object, T*& component) {
    component = object.GetComponentInChildren<T>();
    return component != nullptr;
}

template <class T>
T* FindComponentInChildren(const SceneObject* object) {
    return object ? object->GetComponentInChildren<T>(true) : nullptr;
}

/// Appends at most one component of each object.
template <class T>
void FindComponentsInChildren(const SceneObject& object, std::vector<T*>& list) {
    object.Walk(true, [&](SceneObject& visited) {
        if (T* component = visited.GetComponent<T>()) list.push_back(component);
        return true;
    });
}

template <class T>
T* FindComponentInParent(const SceneObject& object) {
    return object.GetComponentInParent<T>(true);
}

/// Leaves out the object itself and its inactive ancestors.
Component* GetComponentOnlyInParent(const SceneObject& object, const TypeInfo& type);

template <class T>
T* GetComponentOnlyInParent(const SceneObject& object) {
    for (const Transform* at = object.GetTransform().Parent(); at; at = at->Parent()) {
        if (!at->Owner().ActiveInHierarchy()) continue;
        if (T* found = at->GetComponent<T>()) return found;
    }
    return nullptr;
}

/// Always empty in the running game: only an editor can list its scenes' contents this way. See Scenes::FindComponents.
template <class T>
std::vector<T*> GetAllObjectsInScene() {
    return {};
}
inline std::vector<Component*> GetAllObjectsInScene(const TypeInfo&) {
    return {};
}

/// When set, Render draws with this shader in place of the materials' own.
std::shared_ptr<Shader>& ReplaceShader();
/// Draws the tree's meshes at once, as if the object stood at `position`. Each part is turned by `angle` about its own
/// origin; the offsets between the parts are not. Call it only while something is being drawn.
void Render(const SceneObject& object, Vec3 position, float angle, Vec3 scale = Vec3(1));

} // namespace SceneObjectExtension
} // namespace yard

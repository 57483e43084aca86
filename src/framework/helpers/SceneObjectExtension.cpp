/*
 * Sets a layer on an object's whole tree, and looks up the chain of parents for a component of a
 * type given at run time.
 */
#include "framework/helpers/SceneObjectExtension.h"

namespace yard::SceneObjectExtension {

void SetLayerRecursively(SceneObject* object, int layer) {
    if (!object) return;
    object->Walk(true, [layer](SceneObject& visited) {
        visited.SetLayer(layer);
        return true;
    });
}

Component* GetComponentOnlyInParent(const SceneObject& object, const TypeInfo& type) {
    for (const Transform* at = object.GetTransform().Parent(); at; at = at->Parent()) {
        // An inactive ancestor is skipped without ending the climb, since one above it may be
        // active.
        if (!at->Owner().ActiveInHierarchy()) continue;
        if (Component* found = at->Owner().GetComponent(type)) return found;
    }
    return nullptr;
}

} // namespace yard::SceneObjectExtension

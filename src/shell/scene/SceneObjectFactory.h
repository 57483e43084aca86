#pragma once

#include "engine/scene/SceneObject.h"

namespace yard {

/// The shell's way of making objects. They come back injected, as the engine has the innermost scope do for every
/// new component; the sandbox relies on that and calls the engine directly.
class SceneObjectFactory {
public:
    SceneObject& Instantiate(const SceneObject& original, Transform* parent, bool worldPositionStays = false) const;
    SceneObject& Instantiate(const SceneObject& original, Vec3 position, float angle,
                             Transform* parent = nullptr) const {
        return yard::Instantiate(original, position, angle, parent);
    }

    Component& AddComponent(SceneObject& object, const TypeInfo& type) const { return object.AddComponent(type); }
    template <class T>
    T& AddComponent(SceneObject& object) const {
        return object.AddComponent<T>();
    }
    template <class T>
    T& GetOrAddComponent(SceneObject& object) const {
        T* existing = object.GetComponent<T>();
        return existing ? *existing : AddComponent<T>(object);
    }
};

} // namespace yard

#pragma once

#include "engine/reflect/TypeInfo.h"

namespace yard {

class SceneObject;
class SceneObjectFactory;
class Transform;

/// Puts the templates of catalogue items into the sandbox.
class SpawnService {
public:
    explicit SpawnService(const SceneObjectFactory& factory) : _factory(factory) {}
    static void Describe(TypeBuilder<SpawnService>& type);

    /// Whether new objects face left.
    bool IsMirrored() const { return _isMirrored; }
    void SetMirrored(bool isMirrored) { _isMirrored = isMirrored; }

    /// Undo, analytics and placing it are the caller's business.
    SceneObject& Create(const SceneObject& original, Transform& parent) const;
    /// While an object is carried its bodies, colliders and heat exchange rest. Releasing it also wakes a character.
    static void Suspend(SceneObject& object) { SetSimulated(object, false); }
    static void Release(SceneObject& object);

private:
    static void SetSimulated(SceneObject& object, bool simulated);

    const SceneObjectFactory& _factory;
    bool _isMirrored = false;
};

} // namespace yard

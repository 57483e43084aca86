#pragma once

#include "engine/core/Math.h"

namespace yard {

class SceneObject;

/// Instantiates and destroys through one pool per template that carries a PoolableObject. Main thread only.
namespace ObjectPoolController {

/// When the template is not poolable or its pool is used up, the instance is an ordinary one.
SceneObject& Instantiate(SceneObject& original, Vec3 position, float angle);
SceneObject& Instantiate(SceneObject& original);
SceneObject& InstantiateWithoutPool(SceneObject& original, Vec3 position, float angle);
SceneObject& InstantiateWithoutPool(SceneObject& original);

/// Parks a pooled instance and destroys any other. An object that is not poolable lets go of its children first.
void Destroy(SceneObject& object);
/// Parks new instances until the pool holds the template's `preloadCount`.
void Preload(SceneObject& original);

/// For the creation hook of an instance, to learn how it is being made.
bool IsDuringInstantiate();
bool IsDuringPreload();

} // namespace ObjectPoolController
} // namespace yard

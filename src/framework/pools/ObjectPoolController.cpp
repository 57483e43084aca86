/*
 * Routes the making and destroying of scene objects through one TemplatePool per poolable
 * template, held in a map that belongs to the current run. Instantiate asks the template's pool
 * first and falls back to an ordinary instance, while Destroy tries to give an object back before
 * really destroying it. Two flags in the same per-run state are raised while Instantiate or
 * Preload is working, so code running inside them can ask which of the two is under way.
 */
#include "framework/pools/ObjectPoolController.h"

#include <map>

#include "engine/core/PerRun.h"
#include "framework/pools/TemplatePool.h"

namespace yard::ObjectPoolController {
namespace {

struct Pools {
    std::map<Ref<PoolableObject>, TemplatePool> byTemplate;
    bool isDuringInstantiate = false;
    bool isDuringPreload = false;
};

// The template serves both as the key and as the constructor argument, so the pool is built on the
// first request and found again later. Map nodes do not move, so the reference stays valid when a
// creation hook adds pools for other templates.
TemplatePool& PoolOf(PoolableObject& original) {
    return PerRun<Pools>().byTemplate.try_emplace(original, original).first->second;
}

/// Sets the flag until the result is dropped.
Subscription Raise(bool& flag) {
    // The earlier value is restored instead of plain false. When a creation hook calls Instantiate
    // again, the inner call saves true and puts true back, and the flag drops only when the outer
    // call ends.
    return Subscription([&flag, before = std::exchange(flag, true)] { flag = before; });
}

bool ReturnIfPooled(SceneObject& object) {
    auto* poolable = object.GetComponent<PoolableObject>();
    if (!poolable || !poolable->Pool()) return false;
    poolable->Pool()->Return(*poolable);
    return true;
}

} // namespace

SceneObject& Instantiate(SceneObject& original, Vec3 position, float angle) {
    const Subscription during = Raise(PerRun<Pools>().isDuringInstantiate);
    auto* poolable = original.GetComponent<PoolableObject>();
    // Take gives null when the pool is full and nothing is parked: with a maxPoolSize of 10 and 10
    // instances in use, the eleventh is an ordinary one that Destroy later really destroys.
    SceneObject* pooled = poolable ? PoolOf(*poolable).Take(position, angle) : nullptr;
    return pooled ? *pooled : InstantiateWithoutPool(original, position, angle);
}

SceneObject& Instantiate(SceneObject& original) {
    // The qualified name keeps argument-dependent lookup from adding yard::Instantiate as a
    // candidate.
    return ObjectPoolController::Instantiate(original, original.GetTransform().Position(),
                                             original.GetTransform().Angle());
}

SceneObject& InstantiateWithoutPool(SceneObject& original, Vec3 position, float angle) {
    return TemplatePool::CreateUnpooled(original, position, angle);
}

SceneObject& InstantiateWithoutPool(SceneObject& original) {
    return InstantiateWithoutPool(original, original.GetTransform().Position(), original.GetTransform().Angle());
}

void Destroy(SceneObject& object) {
    if (ReturnIfPooled(object)) return;
    if (const auto* poolable = object.GetComponent<PoolableObject>()) {
        if (!poolable->WasCreatedWithPoolController()) {
            CustomDebug::LogWarning("Poolable object " + object.Name() + " not created with ObjectPoolController");
        }
    } else {
        // The loop runs over a copy because both returning and detaching a child change the
        // parent's list of children.
        for (Transform* child : std::vector(object.GetTransform().Children())) {
            if (!ReturnIfPooled(child->Owner())) child->SetParent(nullptr);
        }
    }
    yard::Destroy(object);
}

void Preload(SceneObject& original) {
    auto* poolable = original.GetComponent<PoolableObject>();
    if (!poolable) return CustomDebug::LogWarning(original.Name() + " cannot be preloaded because it is not poolable");
    // Preload creates through the pool directly, so this flag alone is raised unless an
    // Instantiate is already in progress.
    const Subscription during = Raise(PerRun<Pools>().isDuringPreload);
    PoolOf(*poolable).Preload();
}

bool IsDuringInstantiate() {
    return PerRun<Pools>().isDuringInstantiate;
}

bool IsDuringPreload() {
    return PerRun<Pools>().isDuringPreload;
}

} // namespace yard::ObjectPoolController

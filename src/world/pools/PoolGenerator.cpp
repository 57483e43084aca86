/*
 * Keeps one pool per template, keyed by instance id and made as a child object at the first
 * request. Spawn goes through it for tagged templates and otherwise instantiates directly.
 */
#include "world/pools/PoolGenerator.h"

namespace yard {

void PoolGenerator::Describe(TypeBuilder<PoolGenerator>& type) {
    type.Field("poolSize", &PoolGenerator::poolSize);
    type.Field("poolInactivityThreshold", &PoolGenerator::poolInactivityThreshold);
}

SceneObject* PoolGenerator::RequestTemplate(SceneObject& original, Vec2 position) {
    // An unknown id inserts an empty Ref, which the check below fills.
    Ref<ObjectPoolBehaviour>& pool = _pools[original.InstanceId()];
    if (!pool) {
        SceneObject& holder = SceneObject::Create(original.Name() + " pool", &GetTransform());
        pool = holder.AddComponent<ObjectPoolBehaviour>([&](ObjectPoolBehaviour& made) {
            made.objectTemplate = original;
            // Copied once, so later changes reach only new pools. The size limit itself stays off.
            made.maxPoolSize = poolSize;
            made.inactivityThresholdInSeconds = poolInactivityThreshold;
        });
    }
    return pool->Request(position);
}

SceneObject& PoolGenerator::Spawn(SceneObject& original, Vec2 position, Transform* parent) {
    if (instance && original.HasTag(ObjectPoolBehaviour::kPoolableTag)) {
        // The generator's pools never refuse.
        if (SceneObject* pooled = instance->RequestTemplate(original, position)) return *pooled;
    }
    return Instantiate(original, position, 0, parent);
}

} // namespace yard

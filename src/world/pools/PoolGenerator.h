#pragma once

#include <cstdint>
#include <unordered_map>

#include "world/pools/ObjectPoolBehaviour.h"

namespace yard {

/// Makes a pool for each template that is asked for. There is one in the scene.
class PoolGenerator final : public Component {
public:
    static inline Ref<PoolGenerator> instance;

    std::uint32_t poolSize = 256;
    float poolInactivityThreshold = 300;

    static void Describe(TypeBuilder<PoolGenerator>& type);

    SceneObject* RequestTemplate(SceneObject& original, Vec2 position);

    /// An instance from the scene's pools if the template is tagged as poolable; otherwise a new, unturned copy
    /// below `parent`.
    static SceneObject& Spawn(SceneObject& original, Vec2 position, Transform* parent = nullptr);

private:
    void OnCreate() override { instance = this; }

    std::unordered_map<int, Ref<ObjectPoolBehaviour>> _pools;
};

} // namespace yard

#pragma once

#include "engine/scene/SceneObject.h"
#include "world/Messages.h"

namespace yard {

/// Added by a pool to every instance, so that the pool forgets one that is destroyed.
class KelpPoolableBehaviour final : public Component, public Messages::IOnPoolableInitialised {
public:
    static void Describe(TypeBuilder<KelpPoolableBehaviour>& type);
    void OnPoolableInitialised(Ref<ObjectPoolBehaviour> pool) override { _pool = pool; }

private:
    void OnDestroy() override;

    Ref<ObjectPoolBehaviour> _pool;
};

/// Gives a reused instance its first scale back.
class PoolableSizeHelper final : public Component, public Messages::IOnPoolableReinitialised {
public:
    static void Describe(TypeBuilder<PoolableSizeHelper>& type);
    void OnPoolableReinitialised(Ref<ObjectPoolBehaviour> pool) override;

private:
    void OnCreate() override { _localScaleAtStart = GetTransform().LocalScale(); }

    Vec3 _localScaleAtStart{1, 1, 1};
};

class ReturnToPoolAfterTime final : public Component, public Messages::IOnPoolableInitialised {
public:
    /// Seconds.
    float life = 1;

    static void Describe(TypeBuilder<ReturnToPoolAfterTime>& type);
    void OnPoolableInitialised(Ref<ObjectPoolBehaviour> pool) override;
    float Progress() const { return _time / life; }

private:
    void OnFrame() override;

    Ref<ObjectPoolBehaviour> _pool;
    float _time = 0;
};

} // namespace yard

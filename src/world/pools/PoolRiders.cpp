/*
 * Small components that sit on pooled instances and act on the pool's messages: one reports
 * destruction, one restores the scale, one gives the instance back when its time is up.
 */
#include "world/pools/PoolRiders.h"

#include "engine/core/Time.h"
#include "world/pools/ObjectPoolBehaviour.h"

namespace yard {

void KelpPoolableBehaviour::Describe(TypeBuilder<KelpPoolableBehaviour>& type) {
    type.Method(Messages::kOnPoolableInitialised, &KelpPoolableBehaviour::OnPoolableInitialised);
}

void KelpPoolableBehaviour::OnDestroy() {
    if (ObjectPoolBehaviour* pool = _pool) pool->RemoveObjectFromPool(Owner());
}

void PoolableSizeHelper::Describe(TypeBuilder<PoolableSizeHelper>& type) {
    type.Method(Messages::kOnPoolableReinitialised, &PoolableSizeHelper::OnPoolableReinitialised);
}

void PoolableSizeHelper::OnPoolableReinitialised(Ref<ObjectPoolBehaviour> /*pool*/) {
    GetTransform().SetLocalScale(_localScaleAtStart);
}

void ReturnToPoolAfterTime::Describe(TypeBuilder<ReturnToPoolAfterTime>& type) {
    type.Field("life", &ReturnToPoolAfterTime::life);
    type.Property("Progress", &ReturnToPoolAfterTime::Progress);
    type.Method(Messages::kOnPoolableInitialised, &ReturnToPoolAfterTime::OnPoolableInitialised);
}

void ReturnToPoolAfterTime::OnPoolableInitialised(Ref<ObjectPoolBehaviour> pool) {
    // Without this, a reused instance would still be past its life and go back in its first frame.
    _time = 0;
    _pool = pool;
}

void ReturnToPoolAfterTime::OnFrame() {
    _time += Time::Delta();
    // Without a pool the instance simply stays. At exactly `life` it also stays, until the next
    // frame.
    if (_time > life && _pool) _pool->Return(&Owner());
}

} // namespace yard

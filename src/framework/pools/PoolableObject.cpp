/*
 * Gives each instance access to its siblings through the TemplatePool that made it, and signs it
 * off from that pool when it is destroyed.
 */
#include "framework/pools/PoolableObject.h"

#include "framework/pools/TemplatePool.h"

namespace yard {

void PoolableObject::Describe(TypeBuilder<PoolableObject>& type) {
    type.Field("maxPoolSize", &PoolableObject::maxPoolSize);
    type.Field("preloadCount", &PoolableObject::preloadCount);
    type.Field("doNotDestroyOnLoad", &PoolableObject::doNotDestroyOnLoad);
    type.Field("sendCreateStartDestroyMessages", &PoolableObject::sendCreateStartDestroyMessages);
    type.Field("sendPoolableActivateDeactivateMessages", &PoolableObject::sendPoolableActivateDeactivateMessages);
}

std::vector<PoolableObject*> PoolableObject::GetAllPoolableObjectsOfMyKind(bool includeInactiveObjects) const {
    if (!_myPool) return {};
    std::vector<PoolableObject*> instances = _myPool->Instances();
    // The list is a copy, so filtering it leaves the pool's own list alone.
    if (!includeInactiveObjects) std::erase_if(instances, std::mem_fn(&PoolableObject::IsDeactivated));
    return instances;
}

void PoolableObject::DeactivateAllPoolableObjectsOfMyKind() {
    // Without a pool the list is empty, so _myPool is not touched.
    for (PoolableObject* instance : GetAllPoolableObjectsOfMyKind(false)) _myPool->Return(*instance);
}

void PoolableObject::OnDestroy() {
    if (_myPool) _myPool->Forget(*this);
    // The flag is set when the pool has already sent OnDestroy on return, so destroying such a
    // parked instance stays silent.
    if (!_destroyMessageFromPoolController) TemplatePool::Send(Owner(), "OnPoolableInstanceDestroy");
}

} // namespace yard

/*
 * Reuses objects through stacks of parked ones, one ObjectPool component per template. PoolManager
 * maps a template's instance id to its pool and makes missing pools on demand. A
 * PoolableObjectInfo on the object leads back to its pool and says whether it is parked. Clone
 * finds a pool through that marker or the manager and pops from it, and ReturnToPool goes through
 * the marker to push the object back.
 */
#include "framework/pools/ObsoletePool.h"

#include "engine/scene/Engine.h"
#include "framework/helpers/Errors.h"
#include "framework/logging/CustomDebug.h"

namespace yard::Obsolete {
namespace {

PoolableObjectInfo& MarkerOf(SceneObject& object) {
    auto* marker = object.GetComponent<PoolableObjectInfo>();
    return marker ? *marker : object.AddComponent<PoolableObjectInfo>();
}

SceneObject& CopyWithName(const SceneObject& original) {
    SceneObject& copy = Instantiate(original);
    copy.SetName(original.Name());
    return copy;
}

} // namespace

void ObjectPool::Describe(TypeBuilder<ObjectPool>& type) {
    type.Field("template", &ObjectPool::poolTemplate);
    type.Field("preInstantiateCount", &ObjectPool::preInstantiateCount);
    type.Field("autoExtend", &ObjectPool::autoExtend);
    type.Property("currentCount", &ObjectPool::CurrentCount);
}

// The order matters. The marker is set first, so a callback that calls ReturnToPool finds the
// object already parked and does nothing. Callbacks run before the object is moved and switched
// off, because their search reaches active descendants only.
void ObjectPool::Push(SceneObject& object) {
    MarkerOf(object).inPool = true;
    PushObject(object);
    for (IPoolCallback* callback : object.GetComponentsInChildren<IPoolCallback>()) callback->OnReturnToPool();
    for (IPoolCallback* callback : object.GetComponents<IPoolCallback>()) callback->OnPush();

    object.GetTransform().SetPosition(GO_POOL_POSITION);
    // Before OnStart has set _parent, parked objects hang below the manager's shared root.
    object.GetTransform().SetParent(_parent ? _parent.Get() : &PoolManager::Instance().PoolObjectsRoot());
    object.SetActive(false);
    _currentCount = GetObjectsCount();
}

SceneObject* ObjectPool::Pop(const PreAction& preAction) {
    SceneObject* object = PopObject();
    if (!object && !autoExtend) return nullptr;
    if (!object) object = &CreateNewObject();

    // Activation comes before the callbacks for the same reason that Push deactivates last:
    // inactive descendants would not be found.
    object->SetActive(true);
    MarkerOf(*object).inPool = false;
    if (preAction) preAction(*object);
    for (IPoolCallback* callback : object->GetComponentsInChildren<IPoolCallback>()) callback->OnCreateFromPool();
    for (IPoolCallback* callback : object->GetComponents<IPoolCallback>()) callback->OnPop();
    _currentCount = GetObjectsCount();
    return object;
}

std::string ObjectPool::MissingTemplateError() const {
    return "The pool '" + ObjectName() + "' has no template";
}

void ObjectPool::OnStart() {
    // Set before the loop, since Push hangs the objects there. With a preInstantiateCount of 3,
    // three objects are made and parked, each getting OnReturnToPool and OnPush without ever
    // having been popped.
    _parent = GetTransform();
    for (int i = 0; i < preInstantiateCount; ++i) Push(CreateNewObject());
}

SceneObject* ObjectPool::PopObject() {
    // Parked objects may have gone with their scene.
    SceneObject* object = nullptr;
    // The step pops after each pass, including the one that finds a live object, so that object
    // leaves the stack too. With a live object below two vanished ones, three passes run and the
    // stack ends up empty.
    for (; !object && !_stack.empty(); _stack.pop_back()) object = _stack.back();
    return object;
}

SceneObject& ObjectPool::CreateNewObject() {
    if (!poolTemplate) throw InvalidOperationError(MissingTemplateError());
    SceneObject& object = CopyWithName(*poolTemplate);
    MarkerOf(object).poolReference = this;
    return object;
}

void PoolableObjectInfo::Describe(TypeBuilder<PoolableObjectInfo>& type) {
    type.Field("poolReference", &PoolableObjectInfo::poolReference);
    type.Field("distanceToPutToPoolX", &PoolableObjectInfo::distanceToPutToPoolX);
    type.Field("distanceToPutToPoolRightX", &PoolableObjectInfo::distanceToPutToPoolRightX);
    type.Field("distanceToPutToPoolY", &PoolableObjectInfo::distanceToPutToPoolY);
    type.Field("distanceToPutToPoolZ", &PoolableObjectInfo::distanceToPutToPoolZ);
    type.Field("checkX", &PoolableObjectInfo::checkX);
    type.Field("checkRightX", &PoolableObjectInfo::checkRightX);
    type.Field("checkY", &PoolableObjectInfo::checkY);
    type.Field("checkZ", &PoolableObjectInfo::checkZ);
    type.Field("isDisappearDistanceZFixed", &PoolableObjectInfo::isDisappearDistanceZFixed);
    type.Field("checkLifeTime", &PoolableObjectInfo::checkLifeTime);
    type.Field("lifeTime", &PoolableObjectInfo::lifeTime);
    type.Field("lifeTimeCounter", &PoolableObjectInfo::lifeTimeCounter);
}

// The inPool test keeps an object from lying on the stack twice, which would hand it to two
// callers. Push itself does not check.
void PoolableObjectInfo::ReturnToPool() {
    if (poolReference && !inPool) poolReference->Push(Owner());
}

// An instance that came from a pool keeps that pool, so cloning it yields copies of the pool's
// template, not of the instance. The reference is stored, so the manager is asked only while there
// is none.
ObjectPool& PoolableObjectInfo::GetPool() {
    if (!poolReference) poolReference = PoolManager::Instance().PoolForObject(Owner());
    return *poolReference;
}

PoolManager& PoolManager::Instance() {
    PoolManager* existing = InstanceIfExist();
    return existing ? *existing : SceneObject::Create("PoolManager").AddComponent<PoolManager>();
}

Transform& PoolManager::PoolObjectsRoot() {
    if (!_poolObjectsRoot) _poolObjectsRoot = SceneObject::Create("PoolObjectsRoot").GetTransform();
    return *_poolObjectsRoot;
}

// An entry whose pool has gone gives null, just like a missing entry. PoolForObject then makes a
// new pool and replaces the stale entry by plain assignment.
ObjectPool* PoolManager::FindPool(const SceneObject& poolTemplate) const {
    const auto found = _poolMap.find(poolTemplate.InstanceId());
    return found == _poolMap.end() ? nullptr : found->second.Get();
}

ObjectPool& PoolManager::PoolForObject(SceneObject& poolTemplate) {
    if (ObjectPool* existing = FindPool(poolTemplate)) return *existing;
    auto& pool = SceneObject::Create(poolTemplate.Name() + "Pool", &GetTransform()).AddComponent<ObjectPool>();
    pool.GetTransform().SetPosition(Vec3(0));
    pool.poolTemplate = poolTemplate;
    // A new pool starts with an empty stack, so without this its first Pop would return null.
    pool.autoExtend = true;
    _poolMap[poolTemplate.InstanceId()] = pool;
    return pool;
}

void PoolManager::RemoveObjectPool(const ObjectPool* pool) {
    std::erase_if(_poolMap, [pool](const auto& entry) { return entry.second.Get() == pool; });
}

void PoolManager::OnCreate() {
    SingletonComponent::OnCreate();
    // For two pools with the same template, emplace keeps the first and the second is only
    // reported. A pool without a template is reported and left out of the map as well.
    for (ObjectPool* pool : GetComponentsInChildren<ObjectPool>()) {
        if (!pool->poolTemplate) {
            CustomDebug::LogError(pool->MissingTemplateError(), pool);
        } else if (!_poolMap.emplace(pool->poolTemplate->InstanceId(), pool).second) {
            CustomDebug::LogError("Duplicate : " + pool->poolTemplate->Name(), pool);
        }
    }
}

// Pools are used only while the engine runs. A marker on the original decides before
// autoCreatePool does, so a marked object uses its pool even when that argument is false. A pool
// that is empty and may not grow leads to a plain copy.
SceneObject& ObjectPoolHelper::Clone(SceneObject& original, bool autoCreatePool, const PreAction& preAction) {
    ObjectPool* pool = nullptr;
    if (Engine::IsRunning()) {
        if (auto* marker = original.GetComponent<PoolableObjectInfo>()) {
            pool = &marker->GetPool();
        } else if (autoCreatePool) {
            pool = &PoolManager::Instance().PoolForObject(original);
        }
    }
    SceneObject* pooled = pool ? pool->Pop(preAction) : nullptr;
    return pooled ? *pooled : CopyWithName(original);
}

void ObjectPoolHelper::ReturnToPool(SceneObject& object) {
    if (auto* marker = object.GetComponent<PoolableObjectInfo>()) {
        marker->ReturnToPool();
    } else {
        Destroy(object);
    }
}

} // namespace yard::Obsolete

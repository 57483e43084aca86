#pragma once

#include <functional>
#include <map>
#include <vector>

#include "framework/singletons/SingletonComponent.h"

/// The oldest pool: one component per template, each a stack of parked objects. Main thread only.
namespace yard::Obsolete {

using PreAction = std::function<void(SceneObject&)>;

/// For components of pooled objects. The first two reach the object's active descendants as well.
class IPoolCallback {
public:
    virtual ~IPoolCallback() = default;

    virtual void OnCreateFromPool() = 0;
    virtual void OnReturnToPool() = 0;
    virtual void OnPop() = 0;
    virtual void OnPush() = 0;
};

class ObjectPool : public Component {
public:
    /// Where parked objects are put.
    static constexpr Vec3 GO_POOL_POSITION{0, 0, -1000};

    Ref<SceneObject> poolTemplate;
    /// Made and parked when the pool starts.
    int preInstantiateCount = 0;
    /// Whether an empty pool makes a new object.
    bool autoExtend = false;

    static void Describe(TypeBuilder<ObjectPool>& type);

    virtual void Push(SceneObject& object);
    /// `preAction` runs on the activated object before its callbacks. Null when the pool is empty and may not grow.
    virtual SceneObject* Pop(const PreAction& preAction = {});
    virtual int GetObjectsCount() const { return GetStackLength(); }
    int GetStackLength() const { return static_cast<int>(_stack.size()); }
    /// The number of parked objects after the last Push or Pop.
    int CurrentCount() const { return _currentCount; }
    /// Takes the top object off the stack without waking it.
    SceneObject* PopObjectForUnload() { return PopObject(); }
    /// Where parked objects hang; null until the pool has started.
    Transform* Parent() const { return _parent; }

    std::string MissingTemplateError() const;

protected:
    void OnStart() override;
    virtual void PushObject(SceneObject& object) { _stack.emplace_back(object); }
    virtual SceneObject* PopObject();
    virtual SceneObject& CreateNewObject();

private:
    Ref<Transform> _parent;
    int _currentCount = 0;
    std::vector<Ref<SceneObject>> _stack;
};

/// Marks a pooled object and remembers its pool.
class PoolableObjectInfo final : public Component {
public:
    Ref<ObjectPool> poolReference;
    bool inPool = false;

    // When the object should go back. Templates carry these for their own components; the pool does not act on them.
    float distanceToPutToPoolX = 0;
    float distanceToPutToPoolRightX = 0;
    float distanceToPutToPoolY = 0;
    float distanceToPutToPoolZ = -30;
    bool checkX = false;
    bool checkRightX = false;
    bool checkY = false;
    bool checkZ = true;
    bool isDisappearDistanceZFixed = false;
    bool checkLifeTime = false;
    float lifeTime = 0;
    float lifeTimeCounter = 0;

    static void Describe(TypeBuilder<PoolableObjectInfo>& type);

    /// Does nothing without a pool, or when the object is parked already.
    void ReturnToPool();
    /// Without a pool so far, the object becomes the template of one.
    ObjectPool& GetPool();
};

/// Finds or makes the pool of a template. Pools placed below it are registered when it is created.
class PoolManager final : public SingletonComponent<PoolManager> {
public:
    /// Unlike other singletons, it is made anew whenever there is none.
    static PoolManager& Instance();

    Transform& PoolObjectsRoot();
    ObjectPool* FindPool(const SceneObject& poolTemplate) const;
    ObjectPool& PoolForObject(SceneObject& poolTemplate);
    void RemoveObjectPool(const ObjectPool* pool);

private:
    void OnCreate() override;

    /// By the template's instance id.
    std::map<int, Ref<ObjectPool>> _poolMap;
    Ref<Transform> _poolObjectsRoot;
};

namespace ObjectPoolHelper {

/// An object from the template's pool, or else a plain copy; either is named like the template.
SceneObject& Clone(SceneObject& original, bool autoCreatePool = false, const PreAction& preAction = {});
/// Destroys an object that has no PoolableObjectInfo.
void ReturnToPool(SceneObject& object);

} // namespace ObjectPoolHelper
} // namespace yard::Obsolete

#pragma once

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "engine/core/Delegate.h"
#include "engine/scene/SceneObject.h"
#include "framework/ioc/ServiceObject.h"

namespace yard {

/// A component that resets itself when its object returns to a named pool.
class IPoolRestorable {
public:
    virtual ~IPoolRestorable() = default;
    virtual void Restore() = 0;
};

/// The counterpart for reuse. The pool leaves calling it to whoever takes the object.
class IPoolRespawnable {
public:
    virtual ~IPoolRespawnable() = default;
    virtual void Respawn() = 0;
};

namespace General::Pool {

class Pool;
class PoolManager;
class UnitGroup;

/// What a group is known by: a scene object or component, which is also its template, or any other Object or hashable
/// value, which is only a key.
class TemplateKey {
public:
    template <class T>
    TemplateKey(const T& source) {
        if constexpr (std::is_base_of_v<Object, T>) {
            _id = {true, source.InstanceId()};
        } else {
            _id = {false, std::hash<T>()(source)};
        }
        if constexpr (std::is_same_v<T, SceneObject>) _template = source.GetTransform().Owner();
        if constexpr (std::is_base_of_v<Component, T>) _template = source.Owner();
    }

    SceneObject* Template() const { return _template; }
    bool operator<(const TemplateKey& other) const { return _id < other._id; }

private:
    /// The flag keeps instance ids apart from hashes.
    std::pair<bool, std::size_t> _id;
    Ref<SceneObject> _template;
};

enum class PoolUnitStateType { None = 0, Idle = 1, Work = 2 };

/// One pooled instance.
struct PoolUnit {
    ServiceObject target;
    /// Of the whole target, by which the pool recognises it.
    const void* address = nullptr;
    UnitGroup* parentList = nullptr;
    PoolUnitStateType state = PoolUnitStateType::Idle;

    void Restore();
    /// Null for a plain object.
    SceneObject* GetTargetGo() const;
};

/// The units of one template within a pool.
class UnitGroup {
public:
    /// Makes a unit's target from the template, which may be null. An empty result means that there is none to make.
    using Factory = PoolUnit (*)(SceneObject* groupTemplate);

    /// Whether a returning object's IPoolRestorable components are called.
    bool restoreComponents;

    UnitGroup(Pool& pool, SceneObject* groupTemplate, bool restore)
        : restoreComponents(restore), _pool(pool), _template(groupTemplate) {}

    /// The unit that has been idle longest, or a new one.
    ServiceObject TakeUnit(Factory create);
    void Restore(PoolUnit& unit);
    /// True when no unit is out afterwards.
    bool Clear(bool clearWorkList);

private:
    using Units = std::vector<std::shared_ptr<PoolUnit>>;

    std::shared_ptr<PoolUnit> TakeIdleUnit();
    void Discard(const PoolUnit& unit);

    Pool& _pool;
    Ref<SceneObject> _template;
    Units _idleList;
    Units _workList;
};

/// Reusable instances, grouped by template. It grows without limit. Main thread only.
class Pool {
public:
    explicit Pool(PoolManager& manager) : _poolManager(manager) {}
    Pool(const Pool&) = delete;

    /// A SceneObject is a copy of the template and a Component the first one of such a copy; the scene owns both. Any
    /// other T is default-constructed. Null when nothing can be made, or the idle unit is of another type.
    template <class T>
    std::shared_ptr<T> TakeObject(const TemplateKey& key) {
        const ServiceObject target = GroupOf(key).TakeUnit(&CreateUnit<T>);
        return target.As<T>();
    }
    SceneObject* TakeSceneObject(const TemplateKey& key) { return TakeObject<SceneObject>(key).get(); }

    /// False when the instance is not from this pool.
    template <class T>
    bool Restore(const T* instance) {
        return RestoreAt(DelegateKey::Address(instance));
    }

    void SetRestoreComponentsByDefault(bool value, bool applyForAlreadyCreatedGroups);
    void SetRestoreComponentsForObject(const TemplateKey& key, bool value) { GroupOf(key).restoreComponents = value; }

    /// Both destroy the idle units, and on request those that are out. A group goes once none of its units is out.
    void ClearGroup(const TemplateKey& key, bool clearWorkList);
    /// True when no group is left.
    bool Clear(bool clearWorkList);

    /// Units made and not yet destroyed.
    int CreatedCount() const { return _createdCount; }

private:
    friend class UnitGroup;

    template <class T>
    static PoolUnit CreateUnit([[maybe_unused]] SceneObject* groupTemplate) {
        std::shared_ptr<T> target;
        if constexpr (std::is_same_v<T, SceneObject>) {
            if (groupTemplate) target = Unowned(&Instantiate(*groupTemplate));
        } else if constexpr (std::is_same_v<T, Component>) {
            if (groupTemplate) target = Unowned(Instantiate(*groupTemplate).Components().front().get());
        } else {
            static_assert(!std::is_base_of_v<Component, T>, "take the scene object, and ask it for the component");
            target = std::make_shared<T>();
        }
        return {target, DelegateKey::Address(target.get())};
    }

    UnitGroup& GroupOf(const TemplateKey& key);
    bool RestoreAt(const void* address);

    PoolManager& _poolManager;
    std::map<TemplateKey, UnitGroup> _poolCache;
    std::map<const void*, PoolUnit*> _unitGroupMark;
    bool _restoreComponentsByDefault = true;
    int _createdCount = 0;
};

/// The run's pools by name. Objects that are out hang under its "Work", parked ones under the inactive "Idle".
class PoolManager {
public:
    PoolManager();

    static PoolManager& Instance();

    Transform& WorkAnchor() const { return *_workAnchor; }
    Transform& IdleAnchor() const { return *_idleAnchor; }

    /// The pool named "Pool".
    General::Pool::Pool& Pool() { return MakePool("Pool"); }
    General::Pool::Pool& MakePool(const std::string& name);
    /// Null when there is none of that name.
    General::Pool::Pool* GetPool(const std::string& name);

    void ClearGroup(const std::string& poolName, const TemplateKey& key, bool clearWorkList);
    void ClearPoolGroup(const std::string& poolName, const SceneObject& groupTemplate, bool clearWorkList) {
        ClearGroup(poolName, groupTemplate, clearWorkList);
    }
    /// The pool itself goes once it has no group left.
    void ClearPool(const std::string& poolName, bool clearWorkList);

private:
    std::map<std::string, General::Pool::Pool> _pools;
    Ref<Transform> _workAnchor;
    Ref<Transform> _idleAnchor;
};

} // namespace General::Pool
} // namespace yard

#pragma once

#include <vector>

#include "engine/scene/SceneObject.h"
#include "framework/logging/CustomDebug.h"

namespace yard {

class TemplatePool;

/// Lets ObjectPoolController reuse the instances of a template.
///
/// The pool calls methods that the instance's components describe by name: "OnCreate" and "OnStart" on reuse,
/// "OnDestroy" on return, "OnPoolableObjectActivated", "OnPoolableObjectDeactivated", and "OnPoolableInstanceDestroy"
/// when an instance in use is destroyed outright.
class PoolableObject final : public Component {
public:
    int maxPoolSize = 10;
    int preloadCount = 0;
    /// Parked instances survive scene loads.
    bool doNotDestroyOnLoad = false;
    bool sendCreateStartDestroyMessages = true;
    bool sendPoolableActivateDeactivateMessages = false;

    static void Describe(TypeBuilder<PoolableObject>& type);

    int GetSerialNumber() const { return _serialNumber; }
    /// How often the instance has been handed out.
    int GetUsageCount() const { return _usageCount; }
    bool IsDeactivated() const { return _isAvailableForPooling; }
    bool WasPreloaded() const { return _wasPreloaded; }
    bool WasCreatedWithPoolController() const { return _createdWithPoolController; }
    /// Null for an instance made outside a pool.
    TemplatePool* Pool() const { return _myPool; }

    std::vector<PoolableObject*> GetAllPoolableObjectsOfMyKind(bool includeInactiveObjects) const;
    void DeactivateAllPoolableObjectsOfMyKind();

private:
    friend class TemplatePool;

    void OnStart() override { _wasStartedByEngine = true; }
    void OnDestroy() override;

    bool _isAvailableForPooling = false;
    bool _createdWithPoolController = false;
    bool _destroyMessageFromPoolController = false;
    bool _wasPreloaded = false;
    bool _wasStartedByEngine = false;
    Ref<TemplatePool> _myPool;
    int _serialNumber = 0;
    int _usageCount = 0;
};

/// A handle to a component of a pooled instance that empties once the instance has gone back to its pool.
template <class T>
class PoolableReference {
public:
    PoolableReference() = default;
    explicit PoolableReference(T* component) { Set(component); }

    void Set(T* component, bool allowNonePoolable = false) {
        Reset();
        if (!component) return;
        _objComponent = component;
        _pooledObj = component->template GetComponent<PoolableObject>();
        if (_pooledObj) {
            _initialUsageCount = _pooledObj->GetUsageCount();
        } else if (!allowNonePoolable) {
            CustomDebug::LogError("Object for PoolableReference must be poolable", component);
        }
    }

    T* Get() {
        if (_pooledObj && (_pooledObj->IsDeactivated() || _pooledObj->GetUsageCount() != _initialUsageCount)) Reset();
        return _objComponent;
    }

    void Reset() { *this = {}; }

private:
    Ref<T> _objComponent;
    Ref<PoolableObject> _pooledObj;
    int _initialUsageCount = 0;
};

} // namespace yard

/*
 * Holds the instances of one template in a single list, both those in use and those parked, and
 * tells them apart by _isAvailableForPooling. Take reuses a parked instance or creates one while
 * there is room, and Return parks it below an inactive object. Since a reused instance is neither
 * created nor destroyed by the engine, the pool calls the matching hooks by name.
 */
#include "framework/pools/TemplatePool.h"

#include "engine/core/PerRun.h"
#include "engine/scene/Scenes.h"

namespace yard {
namespace {

struct SerialNumbers {
    // Shared by the pools of all templates, so a serial number is unique within the run.
    int globalSerialNumber = 0;
};

void SendTo(const std::vector<Component*>& components, std::string_view message) {
    for (Component* component : components) {
        const MethodInfo* method = component->GetType().FindMethod(message);
        if (!method || method->parameter) continue;
        // The method was looked up on the runtime type, so it gets the address of the complete
        // object, which dynamic_cast to void* yields.
        Guarded([&] { method->Invoke(dynamic_cast<void*>(component), nullptr); }, component->ObjectName());
    }
}

/// Those that have never been active get their first notifications from the engine, not from the pool.
std::vector<Component*> OnlyCreated(std::vector<Component*> components) {
    std::erase_if(components, [](const Component* component) { return !component->IsCreated(); });
    return components;
}

std::vector<Component*> CreatedComponentsBelow(const SceneObject& object) {
    return OnlyCreated(object.GetComponentsInChildren<Component>(true));
}

} // namespace

SceneObject& TemplatePool::CreateUnpooled(SceneObject& original, Vec3 position, float angle) {
    SceneObject& object = Instantiate(original, position, angle);
    if (auto* poolable = object.GetComponent<PoolableObject>()) poolable->_createdWithPoolController = true;
    return object;
}

void TemplatePool::Send(SceneObject& object, std::string_view message) {
    SendTo(OnlyCreated(object.GetComponents<Component>()), message);
}

SceneObject* TemplatePool::Take(Vec3 position, float angle) {
    const std::vector<PoolableObject*> instances = Instances();
    const auto parked = std::ranges::find_if(instances, &PoolableObject::IsDeactivated);
    // Instances in use count towards the limit: with a maxPoolSize of 10 and 9 in use a tenth is
    // made, with 10 in use the result is null.
    if (parked == instances.end() && std::ssize(instances) >= _template->maxPoolSize) return nullptr;

    PoolableObject& instance = parked != instances.end() ? **parked : CreateInstance(position, angle);
    // Counted before any hook runs, so a PoolableReference from an earlier use is already stale:
    // one that stored 1 empties once the count is 2.
    ++instance._usageCount;
    if (instance.IsDeactivated()) Reuse(instance, position, angle);
    if (instance.sendPoolableActivateDeactivateMessages)
        SendTo(CreatedComponentsBelow(instance.Owner()), "OnPoolableObjectActivated");
    return &instance.Owner();
}

void TemplatePool::Return(PoolableObject& instance) {
    // Marking before the loop ends the recursion when the search comes upon the instance itself,
    // and makes a repeated return do nothing.
    if (std::exchange(instance._isAvailableForPooling, true)) return;
    // Nested pooled instances go back to their own pools first, or they would be parked in here
    // while still counting as in use.
    for (PoolableObject* nested : instance.GetComponentsInChildren<PoolableObject>(true)) {
        if (nested->_myPool) nested->_myPool->Return(*nested);
    }
    instance.GetTransform().SetParent(&Parking());
    instance.Owner().SetActive(false);

    const std::vector<Component*> receivers = CreatedComponentsBelow(instance.Owner());
    if (instance.sendCreateStartDestroyMessages) {
        instance._destroyMessageFromPoolController = true;
        SendTo(receivers, "OnDestroy");
    }
    if (instance.sendPoolableActivateDeactivateMessages) SendTo(receivers, "OnPoolableObjectDeactivated");
}

void TemplatePool::Preload() {
    // Existing instances count as well: with a preloadCount of 5 and 2 present, three are made.
    // maxPoolSize is not consulted.
    for (auto count = std::ssize(Instances()); count < _template->preloadCount; ++count) {
        PoolableObject& instance = CreateInstance({}, 0);
        instance._wasPreloaded = true;
        Return(instance);
    }
}

void TemplatePool::Forget(PoolableObject& instance) {
    std::erase(_instances, Ref(&instance));
}

std::vector<PoolableObject*> TemplatePool::Instances() {
    // Destroyed instances must not take up room under maxPoolSize.
    std::erase_if(_instances, [](const auto& instance) { return !instance || instance->IsPendingDestroy(); });
    return {_instances.begin(), _instances.end()};
}

PoolableObject& TemplatePool::CreateInstance(Vec3 position, float angle) {
    auto& instance = CreateUnpooled(_template->Owner(), position, angle).RequireComponent<PoolableObject>();
    instance._myPool = this;
    instance._serialNumber = ++PerRun<SerialNumbers>().globalSerialNumber;
    _instances.emplace_back(instance);
    return instance;
}

void TemplatePool::Reuse(PoolableObject& instance, Vec3 position, float angle) {
    // Collected before activation. A component that wakes for the first time below gets its
    // notifications from the engine, and collecting later would send it OnCreate twice.
    const std::vector<Component*> receivers = CreatedComponentsBelow(instance.Owner());
    instance._isAvailableForPooling = false;
    instance._destroyMessageFromPoolController = false;

    Transform& transform = instance.GetTransform();
    // The parking object is inactive, so the instance must leave it to become active in the
    // hierarchy.
    transform.SetParent(nullptr);
    transform.SetPosition(position);
    transform.SetAngle(angle);
    transform.SetLocalScale(_template->GetTransform().LocalScale());
    instance.Owner().SetActive(true);

    if (!instance.sendCreateStartDestroyMessages) return;
    SendTo(receivers, "OnCreate");
    // An OnCreate hook may have switched the instance off, and one that the engine has not started
    // yet still has its real OnStart to come.
    if (instance.Owner().ActiveInHierarchy() && instance._wasStartedByEngine) SendTo(receivers, "OnStart");
}

Transform& TemplatePool::Parking() {
    // Made on the first return, and again if it has gone with its scene.
    if (!_parking) {
        _parking = SceneObject::Create("POOL:" + _template->ObjectName());
        _parking->SetActive(false);
        if (_template->doNotDestroyOnLoad) Scenes::KeepAcrossLoads(*_parking);
    }
    return _parking->GetTransform();
}

} // namespace yard

/*
 * Lends out instances of a template and takes them back, reusing idle ones before it makes more.
 * The created set holds the instances on loan as well as the idle ones, and the available set is
 * the idle part of it. Request moves an instance out of the available set, Return switches it off
 * and puts it back, and OnFrame destroys them all once none is on loan and no request has come for
 * long enough.
 */
#include "world/pools/ObjectPoolBehaviour.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "world/Messages.h"
#include "world/pools/PoolRiders.h"

namespace yard {

void ObjectPoolBehaviour::Describe(TypeBuilder<ObjectPoolBehaviour>& type) {
    type.Field("template", &ObjectPoolBehaviour::objectTemplate);
    type.Field("usePoolSizeLimit", &ObjectPoolBehaviour::usePoolSizeLimit);
    type.Field("maxPoolSize", &ObjectPoolBehaviour::maxPoolSize);
    type.Field("inactivityThresholdInSeconds", &ObjectPoolBehaviour::inactivityThresholdInSeconds);
    type.Property("PoolSize", &ObjectPoolBehaviour::GetGetPoolSize);
    type.Property("ActivePoolSize", &ObjectPoolBehaviour::GetGetActivePoolSize);
    type.Property("InactivePoolSize", &ObjectPoolBehaviour::GetGetInactivePoolSize);
}

SceneObject* ObjectPoolBehaviour::Request(Vec2 position) {
    // Every request restarts the idle clock, even one that ends up refused.
    _inactivityTimer = 0;
    if (SceneObject* reused = TakeAvailable()) {
        Transform& transform = reused->GetTransform();
        // The last user may have hung it below another object; detached, it no longer follows that
        // one.
        transform.SetParent(nullptr);
        transform.SetPosition(Vec3(position, 0));
        reused->SetActive(true);
        const Ref<ObjectPoolBehaviour> pool = this;
        reused->Broadcast(Messages::kOnPoolableInitialised, pool);
        reused->Broadcast(Messages::kOnPoolableReinitialised, pool);
        return reused;
    }
    return CreateInstance(position);
}

SceneObject* ObjectPoolBehaviour::TakeAvailable() {
    if (_availableObjects.empty()) return nullptr;
    // A copy, because the erase below destroys the element in the set.
    const Ref<SceneObject> first = *_availableObjects.begin();
    if (!first || first->IsPendingDestroy()) {
        // One gone usually means more are: sweep them all and make a fresh one this time.
        std::erase_if(_availableObjects,
                      [](const Ref<SceneObject>& object) { return !object || object->IsPendingDestroy(); });
        // Idle instances may remain after the sweep. If the set held a dead one, A and B, this
        // request goes on to CreateInstance, and a later one takes A or B.
        return nullptr;
    }
    _availableObjects.erase(_availableObjects.begin());
    return first.Get();
}

SceneObject* ObjectPoolBehaviour::CreateInstance(Vec2 position) {
    // Counts instances on loan and idle alike. With the limit on and a maximum of 256, the 256th
    // is still made and the 257th is refused.
    if (usePoolSizeLimit && _createdObjects.size() >= maxPoolSize) {
        Log::Error("pool overwhelmed");
        return nullptr;
    }
    SceneObject& instance = Instantiate(Required(objectTemplate.Get()), position, 0);
    // Must be in place before the broadcast below, which tells it the pool that it has to notify
    // when the instance is destroyed.
    if (!instance.GetComponent<KelpPoolableBehaviour>()) instance.AddComponent<KelpPoolableBehaviour>();
    instance.SetActive(true);
    instance.Broadcast(Messages::kOnPoolableInitialised, Ref<ObjectPoolBehaviour>(this));
    _createdObjects.insert(instance);
    return &instance;
}

void ObjectPoolBehaviour::Return(SceneObject* instance) {
    if (!instance || instance->IsPendingDestroy() || !_createdObjects.contains(instance)) {
        Log::Write(LogLevel::Error, "Invalid object being returned to the pool", instance ? instance->Path() : "");
        return;
    }
    instance->SetActive(false);
    // Being a set, it keeps an instance that is returned twice only once.
    _availableObjects.insert(instance);
}

// Erases from both sets, since OnFrame compares their sizes; a key that is absent does no harm.
void ObjectPoolBehaviour::RemoveObjectFromPool(SceneObject& instance) {
    const Ref<SceneObject> key = instance;
    _availableObjects.erase(key);
    _createdObjects.erase(key);
}

void ObjectPoolBehaviour::Clear() {
    // Destroying lets each rider tell us, so walk a copy.
    const std::set<Ref<SceneObject>> doomed = std::move(_createdObjects);
    // A moved-from set has no guaranteed content, so it is emptied explicitly. With both sets
    // empty before the first Destroy, the riders' calls to RemoveObjectFromPool find nothing to
    // erase.
    _createdObjects.clear();
    _availableObjects.clear();
    for (const Ref<SceneObject>& object : doomed) Destroy(object.Get());
}

// Goes by the instance's own active flag. One on loan that its user has switched off counts
// neither here nor as inactive.
int ObjectPoolBehaviour::GetGetActivePoolSize() const {
    return static_cast<int>(std::ranges::count_if(
        _createdObjects, [](const Ref<SceneObject>& object) { return object && object->ActiveSelf(); }));
}

void ObjectPoolBehaviour::OnFrame() {
    if (_createdObjects.empty()) return;
    _inactivityTimer += Time::Delta();
    // Equal sizes mean that nothing is on loan. The time runs from the last request, not the last
    // return: with a threshold of 300, an instance lent for 400 seconds can be destroyed in the
    // first frame after it comes back.
    if (_inactivityTimer > inactivityThresholdInSeconds && _createdObjects.size() == _availableObjects.size()) {
        Clear();
        _inactivityTimer = 0;
    }
}

} // namespace yard

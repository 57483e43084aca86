#pragma once

#include <string_view>
#include <vector>

#include "framework/pools/PoolableObject.h"

namespace yard {

/// The instances of one template, behind ObjectPoolController.
class TemplatePool final : public Object {
public:
    explicit TemplatePool(PoolableObject& original) : _template(original) {}

    /// A copy that belongs to no pool.
    static SceneObject& CreateUnpooled(SceneObject& original, Vec3 position, float angle);
    /// Calls the described method of that name on the object's components, whether or not the object is active.
    static void Send(SceneObject& object, std::string_view message);

    /// Null when every instance is in use and the pool may not grow.
    SceneObject* Take(Vec3 position, float angle);
    /// Harmless for an instance that is parked already.
    void Return(PoolableObject& instance);
    void Preload();
    void Forget(PoolableObject& instance);
    std::vector<PoolableObject*> Instances();

private:
    PoolableObject& CreateInstance(Vec3 position, float angle);
    void Reuse(PoolableObject& instance, Vec3 position, float angle);
    Transform& Parking();

    Ref<PoolableObject> _template;
    std::vector<Ref<PoolableObject>> _instances;
    Ref<SceneObject> _parking;
};

} // namespace yard

#pragma once

#include <cstdint>
#include <set>
#include <string_view>

#include "catalogue/GameContentNames.h"
#include "engine/scene/SceneObject.h"

namespace yard {

/// Keeps deactivated instances of one template for reuse, and destroys them once it has long been idle.
///
/// Each instance that it hands out is sent "OnPoolableInitialised", and a reused one "OnPoolableReinitialised" after
/// that, both with a `Ref<ObjectPoolBehaviour>`.
class ObjectPoolBehaviour : public Component {
public:
    /// Marks the templates that should come from a pool.
    static constexpr std::string_view kPoolableTag = GameTags::kPoolable;

    Ref<SceneObject> objectTemplate;
    bool usePoolSizeLimit = false;
    std::uint32_t maxPoolSize = 256;
    float inactivityThresholdInSeconds = 300;

    static void Describe(TypeBuilder<ObjectPoolBehaviour>& type);

    /// Null only when the limit is enforced and reached.
    SceneObject* Request(Vec2 position);
    void Return(SceneObject* instance);
    void RemoveObjectFromPool(SceneObject& instance);
    /// Destroys every instance, also those in use.
    void Clear();

    int GetGetPoolSize() const { return static_cast<int>(_createdObjects.size()); }
    int GetGetActivePoolSize() const;
    int GetGetInactivePoolSize() const { return static_cast<int>(_availableObjects.size()); }

private:
    void OnFrame() override;

    SceneObject* TakeAvailable();
    SceneObject* CreateInstance(Vec2 position);

    std::set<Ref<SceneObject>> _createdObjects;
    std::set<Ref<SceneObject>> _availableObjects;
    float _inactivityTimer = 0;
};

} // namespace yard

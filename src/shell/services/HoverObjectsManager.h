#pragma once

#include <map>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace yard {

class SceneHierarchy;

/// Keeps a marker above its target's colliders, and removes it when the target is gone.
class HoverTargetFollower final : public Component {
public:
    Vec3 offset{0, 0.3f, 0};

    void SetTarget(SceneObject& target);

private:
    void OnFrame() override;

    Ref<SceneObject> _target;
    std::vector<Ref<Collider>> _targetColliders;
};

/// Points the tutorial's arrows at objects in the sandbox.
class HoverObjectsManager {
public:
    explicit HoverObjectsManager(const SceneHierarchy& hierarchy);
    static void Describe(TypeBuilder<HoverObjectsManager>& type);

    /// An object gets one arrow at most.
    void HoverOn(SceneObject& target);
    void HoverOff(SceneObject& target);
    void ClearHovers();

private:
    Ref<SceneObject> _hoverTemplate;
    Ref<Transform> _hoversContainer;
    std::map<Ref<SceneObject>, Ref<SceneObject>> _hoveredObjects; ///< From target to marker.
};

} // namespace yard

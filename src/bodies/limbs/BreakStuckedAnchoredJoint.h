#pragma once

#include <map>

#include "engine/scene/Component.h"

namespace yard {

class BodyPartBehaviour;

/// Tears a limb off when something stays wedged between the two anchors of its joint.
class BreakStuckedAnchoredJoint final : public Component {
public:
    /// Seconds.
    float destroyIfStuckLongerThan = 0.15f;

    static void Describe(TypeBuilder<BreakStuckedAnchoredJoint>& type);

private:
    void OnStart() override;
    void OnCollisionEnter(const Collision& collision) override;
    void OnCollisionExit(const Collision& collision) override;
    void OnStep() override;

    Ref<Joint> _joint;
    Ref<BodyPartBehaviour> _bodyPart;
    /// For each collider that it touches.
    std::map<Ref<Collider>, float> _stuckTimes;
};

} // namespace yard

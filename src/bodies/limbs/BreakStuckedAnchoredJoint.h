#pragma once

#include <utility>
#include <vector>

#include "engine/scene/Component.h"

namespace yard {

class BodyPartBehaviour;

/// Tears a limb off when something stays wedged between the two anchors of its joint. While it touches nothing its
/// step rests. Line-aligned, so that its step reads two lines: the component's first and the one with its joint and
/// the list of what it touches.
class alignas(64) BreakStuckedAnchoredJoint final : public Component {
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
    /// The seconds for each collider that it touches, each once. Seldom more than two: a short list is walked
    /// faster than a tree.
    std::vector<std::pair<Ref<Collider>, float>> _stuckTimes;

    std::pair<Ref<Collider>, float>* FindStuck(const Ref<Collider>& collider);
};

} // namespace yard

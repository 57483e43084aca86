#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "world/physical/SharpAxis.h"

namespace yard {

class Collider;
class PhysicalBeh;
class SliderJoint;

/// One stab of one object into another. Stabber and victim share it, and its address is its identity.
struct Penetration {
    Ref<PhysicalBeh> stabber;
    Ref<PhysicalBeh> victim;
    /// On the stabber's object, connected to the victim's body.
    Ref<SliderJoint> joint;
    /// Seconds since the stab.
    float duration = 0;
    SharpAxis axis;
    /// The victim's colliders that the stabber passes through, until it lets go.
    std::vector<Ref<Collider>> relevantColliders;
    /// The stab point in the victim's local space.
    Vec2 currentConnectedAnchor;
    bool active = false;

    /// The joint's axis, against the stabber's angle. Zero once the joint is gone.
    Vec2 GetDirection() const;
    /// The stab point in the world.
    Vec2 GetPoint() const;
    /// How far the loose end lies beyond the stab point.
    float GetCurrentDepth() const;
};

} // namespace yard

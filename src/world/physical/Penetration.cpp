/*
 * Reads a stab's direction, point and depth from its slider joint at each call, and answers zero
 * once that joint is gone.
 */
#include "world/physical/Penetration.h"

#include <cmath>

#include "engine/physics/Joints.h"
#include "world/physical/PhysicalBeh.h"

namespace yard {

Vec2 Penetration::GetDirection() const {
    const SliderJoint* slider = joint.Get();
    return slider ? DirectionOf(slider->AxisAngle()) : Vec2();
}

Vec2 Penetration::GetPoint() const {
    const SliderJoint* slider = joint.Get();
    return slider ? slider->WorldConnectedAnchor() : Vec2();
}

float Penetration::GetCurrentDepth() const {
    const SliderJoint* slider = joint.Get();
    if (!slider) return 0;
    // Two loose ends leave no single end to measure from, so the joint's own travel is used.
    if (axis.looseLowerLimit && axis.looseUpperLimit) return slider->Translation();
    const std::optional<float> loose = axis.LooseLimit();
    const PhysicalBeh* sharp = stabber.Get();
    if (!loose || !sharp) return 0;
    const Transform& transform = sharp->GetTransform();
    // Unrotated at (2, 0), with axis (1, 0) and limit 0.5, the end is (2.5, 0).
    const Vec2 end = Vec2(transform.Position()) + *loose * transform.TransformDirection(axis.axis);
    return Distance(end, GetPoint());
}

} // namespace yard

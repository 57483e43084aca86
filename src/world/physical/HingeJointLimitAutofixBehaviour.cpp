/*
 * Checks once, at start, whether the object is mirrored along x, and if so adapts the joints found
 * through it: hinge and slider limits are mirrored, fixed joints are reconnected to the same body.
 */
#include "world/physical/HingeJointLimitAutofixBehaviour.h"

#include "engine/physics/Joints.h"
#include "engine/physics/Rigidbody.h"

namespace yard {

namespace {

// The ends swap as they change sign, which keeps lower below upper: -10 to 45 becomes -45 to 10.
JointLimits Mirrored(JointLimits limits) {
    return {-limits.upper, -limits.lower};
}

} // namespace

void HingeJointLimitAutofixBehaviour::Describe(TypeBuilder<HingeJointLimitAutofixBehaviour>& type) {
    type.Property("IsFlipped", &HingeJointLimitAutofixBehaviour::IsFlipped);
}

void HingeJointLimitAutofixBehaviour::OnStart() {
    _isFlipped = false;
    // A scale of exactly 0 counts as flipped too.
    if (GetTransform().LocalScale().x > 0) return;
    _isFlipped = true;

    // The engine mirrors shapes and anchors but leaves limits as they are.
    for (HingeJoint* hinge : GetComponentsInChildren<HingeJoint>()) {
        if (hinge->UseLimits()) hinge->SetLimits(Mirrored(hinge->Limits()));
    }
    for (SliderJoint* slider : GetComponentsInChildren<SliderJoint>()) {
        if (slider->UseLimits()) slider->SetLimits(Mirrored(slider->Limits()));
    }
    for (FixedJoint* fixed : GetComponentsInChildren<FixedJoint>()) {
        const Ref<Rigidbody> connected = fixed->ConnectedBody();
        fixed->SetConnectedBody(nullptr);
        fixed->SetConnectedBody(connected);
    }
}

} // namespace yard

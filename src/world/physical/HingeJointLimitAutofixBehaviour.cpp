#include "world/physical/HingeJointLimitAutofixBehaviour.h"

#include "engine/physics/Joints.h"

namespace yard {

void HingeJointLimitAutofixBehaviour::Describe(TypeBuilder<HingeJointLimitAutofixBehaviour>& type) {
    type.Property("IsFlipped", &HingeJointLimitAutofixBehaviour::IsFlipped);
}

void HingeJointLimitAutofixBehaviour::OnStart() {
    _isFlipped = false;
    if (GetTransform().LocalScale().x > 0) return;
    _isFlipped = true;
    // Limits are not mirrored with the shapes, so a mirrored item would bend the wrong way.
    for (LimitedJoint* joint : GetComponentsInChildren<LimitedJoint>()) {
        if (!joint->UseLimits()) continue;
        const JointLimits old = joint->Limits();
        joint->SetLimits({-old.upper, -old.lower});
    }
    for (FixedJoint* joint : GetComponentsInChildren<FixedJoint>()) {
        const Ref<Rigidbody> connected = joint->ConnectedBody();
        joint->SetConnectedBody(nullptr);
        joint->SetConnectedBody(connected);
    }
}

} // namespace yard

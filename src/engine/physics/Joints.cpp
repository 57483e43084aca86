/*
 * Puts the joints without a motor into the solver: rods, ropes and springs share its distance
 * joint, while welds and friction have kinds of their own. Create hands over a bare definition,
 * which JointEnds completes with bodies and anchors. The settings follow through ApplySettings,
 * which dereferences the handle and so needs a solver joint to exist; Adjust checks for one before
 * calling it.
 */
#include "engine/physics/Joints.h"

#include <box2d/b2_distance_joint.h>
#include <box2d/b2_friction_joint.h>
#include <box2d/b2_weld_joint.h>

#include "engine/physics/JointEnds.h"
#include "engine/reflect/TypeBuilder.h"

namespace yard {

void LengthJoint::Describe(TypeBuilder<LengthJoint>& type) {
    type.Base<Joint>();
    type.Property("length", &LengthJoint::RestLength, &LengthJoint::SetRestLength);
    type.Property("autoLength", &LengthJoint::AutoLength, &LengthJoint::SetAutoLength);
}

float LengthJoint::RestLength() const {
    Measure();
    return _restLength;
}

void LengthJoint::SetRestLength(float length) {
    // Switched off first, or the next measurement would overwrite the given length.
    _autoLength = false;
    Adjust(_restLength, Tamed(length, 0, kMaxReach));
}

void LengthJoint::SetAutoLength(bool automatic) {
    if (_autoLength == automatic) return;
    // A measurement still due is taken under the old flag, so switching off keeps the present gap
    // and not an outdated length.
    Measure();
    _autoLength = automatic;
    if (automatic) InvalidateAnchors();
}

void LengthJoint::OnAnchorsMeasured(float gap) const {
    if (_autoLength) _restLength = Tamed(gap, 0, kMaxReach);
}

b2Joint* LengthJoint::Create(const JointEnds& ends) const {
    return ends.Create(b2DistanceJointDef());
}

void LengthJoint::ApplyLength(bool mayShorten, bool mayLengthen) {
    auto& joint = *Handle<b2DistanceJoint>();
    // The solver raises a length near 0 to its own minimum, so the range is built from what it
    // returns.
    const float length = joint.SetLength(_restLength);
    // The solver keeps each end of the range from passing the other, so the range is opened first.
    joint.SetMaxLength(kMaxReach);
    // Going from a rod of 2 to one of 5, a maximum still at 2 would hold this minimum at 2.
    joint.SetMinLength(mayShorten ? 0 : length);
    if (!mayLengthen) joint.SetMaxLength(length);
    WakeBodies();
}

void DistanceJoint::Describe(TypeBuilder<DistanceJoint>& type) {
    type.Base<LengthJoint>();
    type.Property("maxLengthOnly", &DistanceJoint::MaxLengthOnly, &DistanceJoint::SetMaxLengthOnly);
}

void DistanceJoint::ApplySettings() {
    // With a length of 3, a rod gets the range 3 to 3 and a rope 0 to 3.
    ApplyLength(_maxLengthOnly, false);
}

void SpringJoint::Describe(TypeBuilder<SpringJoint>& type) {
    type.Base<LengthJoint>();
    DescribeSpring(type);
}

void SpringJoint::ApplySettings() {
    // Without a frequency both ends of the range close on the rest length, which makes the joint a
    // rod.
    const bool springs = _spring.frequency > 0;
    ApplyLength(springs, springs);
    ApplySpring(*Handle<b2DistanceJoint>(), _spring, b2LinearStiffness);
}

void FixedJoint::Describe(TypeBuilder<FixedJoint>& type) {
    type.Base<Joint>();
    DescribeSpring(type);
}

b2Joint* FixedJoint::Create(const JointEnds& ends) const {
    return ends.Create(b2WeldJointDef());
}

void FixedJoint::ApplySettings() {
    // The weld's spring acts on the angle alone; a stiffness of 0 makes it rigid.
    ApplySpring(*Handle<b2WeldJoint>(), _spring, b2AngularStiffness);
    WakeBodies();
}

void FrictionJoint::Describe(TypeBuilder<FrictionJoint>& type) {
    type.Base<Joint>();
    type.Property("maxForce", &FrictionJoint::MaxForce, &FrictionJoint::SetMaxForce);
    type.Property("maxTorque", &FrictionJoint::MaxTorque, &FrictionJoint::SetMaxTorque);
}

b2Joint* FrictionJoint::Create(const JointEnds& ends) const {
    return ends.Create(b2FrictionJointDef());
}

void FrictionJoint::ApplySettings() {
    // Negative values become 0 only here, so the getters still return what was set.
    Handle<b2FrictionJoint>()->SetMaxForce(Tamed(_maxForce, 0));
    Handle<b2FrictionJoint>()->SetMaxTorque(Tamed(_maxTorque, 0));
    WakeBodies();
}

} // namespace yard

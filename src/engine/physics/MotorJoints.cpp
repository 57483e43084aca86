/*
 * Drives the hinge, slider and wheel joints and converts between the engine's units and the
 * solver's. Settings go out through ApplyMotor, ApplyLimits and ApplySpring, which need an
 * existing solver joint. Readings come back through Synced, which applies pending changes first,
 * and are 0 while there is no solver joint. The axes of slider and wheel are fixed when the
 * solver's joint is made, so changing one has the joint made anew.
 */
#include <box2d/b2_prismatic_joint.h>
#include <box2d/b2_revolute_joint.h>
#include <box2d/b2_wheel_joint.h>

#include "engine/physics/JointEnds.h"
#include "engine/physics/Joints.h"
#include "engine/reflect/TypeBuilder.h"

namespace yard {
namespace {

/// `unit` turns the engine's degrees or world units into the solver's.
template <class SolverJoint>
void ApplyMotor(SolverJoint& joint, const MotorJoint& settings, float unit, void (SolverJoint::*setStrength)(float)) {
    // The solver's setters wake the bodies themselves when a value changes, so no WakeBodies is
    // needed here.
    joint.EnableMotor(settings.UseMotor());
    // Only the speed is converted: 90 degrees a second become about 1.57 radians, while a strength
    // of 10000 is passed on as it is. The strength setter is a parameter because the slider's is
    // named for force and the others' for torque.
    joint.SetMotorSpeed(Tamed(settings.MotorSpeed()) * unit);
    (joint.*setStrength)(Tamed(settings.MotorStrength(), 0));
}

template <class SolverJoint>
void ApplyLimits(SolverJoint& joint, const LimitedJoint& settings, float unit) {
    // The solver requires lower <= upper, so the two are sorted after conversion. Hinge limits of
    // 30 and -45 arrive as about -0.79 to 0.52 radians.
    const float one = Tamed(settings.Limits().lower) * unit, other = Tamed(settings.Limits().upper) * unit;
    joint.EnableLimit(settings.UseLimits());
    joint.SetLimits(std::min(one, other), std::max(one, other));
}

} // namespace

void FromJson(const Json& json, JointLimits& value) {
    Vec2 range;
    FromJson(json, range);
    // The order is kept as written, even if reversed; only ApplyLimits sorts it.
    value = {range.x, range.y};
}

void ToJson(Json& json, const JointLimits& value) {
    ToJson(json, Vec2(value.lower, value.upper));
}

void MotorJoint::Describe(TypeBuilder<MotorJoint>& type) {
    type.Base<Joint>();
    type.Property("useMotor", &MotorJoint::UseMotor, &MotorJoint::SetUseMotor);
    type.Property("motorSpeed", &MotorJoint::MotorSpeed, &MotorJoint::SetMotorSpeed);
    type.Property("motorStrength", &MotorJoint::MotorStrength, &MotorJoint::SetMotorStrength);
}

void LimitedJoint::Describe(TypeBuilder<LimitedJoint>& type) {
    type.Base<MotorJoint>();
    type.Property("useLimits", &LimitedJoint::UseLimits, &LimitedJoint::SetUseLimits);
    type.Property("limits", &LimitedJoint::Limits, &LimitedJoint::SetLimits);
}

void HingeJoint::Describe(TypeBuilder<HingeJoint>& type) {
    type.Base<LimitedJoint>();
    type.Property("jointAngle", &HingeJoint::JointAngle);
    type.Property("jointSpeed", &HingeJoint::JointSpeed);
}

float HingeJoint::JointAngle() const {
    // The solver subtracts the rest angle it was made with: with the own body at 10 degrees, the
    // connected one at 50 and a rest angle of 30, the result is 10.
    const auto* joint = Synced<b2RevoluteJoint>();
    return joint ? joint->GetJointAngle() * kRadToDeg : 0;
}

float HingeJoint::JointSpeed() const {
    const auto* joint = Synced<b2RevoluteJoint>();
    return joint ? joint->GetJointSpeed() * kRadToDeg : 0;
}

b2Joint* HingeJoint::Create(const JointEnds& ends) const {
    return ends.Create(b2RevoluteJointDef());
}

void HingeJoint::ApplySettings() {
    auto& joint = *Handle<b2RevoluteJoint>();
    ApplyMotor(joint, *this, kDegToRad, &b2RevoluteJoint::SetMaxMotorTorque);
    ApplyLimits(joint, *this, kDegToRad);
}

void HingeJoint::ApplyMotorSettings() {
    // Reached from the setters of speed and strength; SetUseMotor goes through Adjust and so
    // passes on the limits as well.
    ApplyMotor(*Handle<b2RevoluteJoint>(), *this, kDegToRad, &b2RevoluteJoint::SetMaxMotorTorque);
}

void SliderJoint::Describe(TypeBuilder<SliderJoint>& type) {
    type.Base<LimitedJoint>();
    type.Property("axisAngle", &SliderJoint::AxisAngle, &SliderJoint::SetAxisAngle);
    type.Property("translation", &SliderJoint::Translation);
    type.Property("jointSpeed", &SliderJoint::JointSpeed);
}

void SliderJoint::SetAxisAngle(float degrees) {
    _axisAngle = Tamed(degrees);
    // The solver cannot turn the axis of an existing joint.
    Invalidate();
}

float SliderJoint::Translation() const {
    const auto* joint = Synced<b2PrismaticJoint>();
    // Signed: negative when the connected anchor lies behind the own anchor along the axis.
    return joint ? joint->GetJointTranslation() : 0;
}

float SliderJoint::JointSpeed() const {
    const auto* joint = Synced<b2PrismaticJoint>();
    return joint ? joint->GetJointSpeed() : 0;
}

b2Joint* SliderJoint::Create(const JointEnds& ends) const {
    b2PrismaticJointDef definition;
    // The axis is in the own body's frame, so the line turns with that body. Unlike the wheel's,
    // it ignores ownScaling.
    definition.localAxisA = ToSolver(DirectionOf(_axisAngle));
    return ends.Create(definition);
}

void SliderJoint::ApplySettings() {
    auto& joint = *Handle<b2PrismaticJoint>();
    // World units go to the solver unchanged, hence the factor of 1.
    ApplyMotor(joint, *this, 1, &b2PrismaticJoint::SetMaxMotorForce);
    ApplyLimits(joint, *this, 1);
}

void WheelJoint::Describe(TypeBuilder<WheelJoint>& type) {
    type.Base<MotorJoint>();
    type.Property("suspensionAngle", &WheelJoint::SuspensionAngle, &WheelJoint::SetSuspensionAngle);
    DescribeSpring(type);
    type.Property("jointSpeed", &WheelJoint::JointSpeed);
}

void WheelJoint::SetSuspensionAngle(float degrees) {
    _suspensionAngle = Tamed(degrees);
    Invalidate();
}

float WheelJoint::JointSpeed() const {
    const auto* joint = Synced<b2WheelJoint>();
    // The angular speed is the wheel's spin; the solver reports its travel along the suspension
    // separately.
    return joint ? joint->GetJointAngularSpeed() * kRadToDeg : 0;
}

b2Joint* WheelJoint::Create(const JointEnds& ends) const {
    const Vec2 direction = DirectionOf(_suspensionAngle);
    // The direction follows the own object's scale: 45 degrees under a scale of (2, 1) becomes
    // about (0.89, 0.45), and 90 degrees under (1, -1) points down.
    const Vec2 scaled = Normalized(Tamed(ends.ownScaling.MapVector(direction)));
    b2WheelJointDef definition;
    // A scale of 0 along the direction leaves no vector to normalize, so the unscaled direction is
    // used.
    definition.localAxisA = ToSolver(scaled == Vec2() ? direction : scaled);
    return ends.Create(definition);
}

void WheelJoint::ApplySettings() {
    auto& joint = *Handle<b2WheelJoint>();
    ApplyMotor(joint, *this, kDegToRad, &b2WheelJoint::SetMaxMotorTorque);
    // The stiffness depends on the masses, so it is worked out again at each call, also when only
    // the motor has changed.
    ApplySpring(joint, _spring, b2LinearStiffness);
    // Without a spring the wheel would slide off; its limits, both 0, hold it instead.
    joint.EnableLimit(!(_spring.frequency > 0));
}

} // namespace yard

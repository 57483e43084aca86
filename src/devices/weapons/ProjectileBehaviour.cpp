/*
 * Two independent components: one launches a body with a single impulse at its start, the other
 * steers a flying body so that its nose follows its velocity. The steering acts like a spring in
 * each physics step: torque grows with speed and with the angle off course, so a body at rest is
 * not turned.
 */
#include "devices/weapons/ProjectileBehaviour.h"

#include <cmath>

#include "engine/physics/Rigidbody.h"

namespace yard {

namespace {

/// Within this angle of its nose a body's spin is damped.
constexpr float kDampingAngle = 25;
constexpr float kLeastDamping = 0.95f;

} // namespace

void ProjectileBehaviour::Describe(TypeBuilder<ProjectileBehaviour>& type) {
    type.Field("body", &ProjectileBehaviour::body);
    type.Field("localDirection", &ProjectileBehaviour::localDirection);
    type.Field("centerOfMass", &ProjectileBehaviour::centerOfMass);
    type.Field("force", &ProjectileBehaviour::force);
}

void ProjectileBehaviour::OnStart() {
    if (!body) return;
    body->ApplyImpulse(GetTransform().TransformDirection(localDirection) * force);
    body->SetCenterOfMass(centerOfMass);
}

void BallisticTorque::Describe(TypeBuilder<BallisticTorque>& type) {
    type.Field("intensity", &BallisticTorque::intensity);
    type.Field("direction", &BallisticTorque::direction);
}

void BallisticTorque::OnCreate() {
    _body = GetComponent<Rigidbody>();
}

void BallisticTorque::OnStep() {
    if (!_body || !_body->IsDynamic()) return;
    const Vec2 nose = GetTransform().TransformVector(direction);
    const Vec2 velocity = _body->Velocity();
    // fmod keeps the sign, so two folds bring the angle into -180 to 180 and the body takes the
    // shorter way: velocity at -170 and nose at 170 give -340, then 20.
    float delta = std::fmod(AngleOf(velocity) - AngleOf(nose), 360.0f);
    if (delta < 0) delta += 360;
    if (delta > 180) delta -= 360;

    if (std::abs(delta) < kDampingAngle)
        _body->SetAngularVelocity(_body->AngularVelocity() * std::clamp(delta / kDampingAngle, kLeastDamping, 1.0f));
    _body->ApplyTorque(Length(velocity) * delta * intensity);
}

} // namespace yard

#include <box2d/b2_body.h>

#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/Units.h"

namespace yard {
namespace {

/// A transform gives back what was written to it only up to rounding, which grows with the value.
bool DiffersBeyondRounding(float difference, float magnitude) {
    constexpr float kRounding = 4e-6f;
    return std::abs(difference) > kRounding * (1 + std::abs(magnitude));
}

/// By its speed the solver moves a body at most 2 units a step, and a joint may pull a body that was moved away back by
/// a few dozen. A step that carried one further than a map is wide blew up, as chains held to the world at several
/// points do when something pulls them hard; left alone, such a chain flies apart further every step.
constexpr float kMaxStepTravel = 100;

} // namespace

Rigidbody::Pose Rigidbody::PoseOf(const b2Body& body) {
    return {FromSolver(body.GetPosition()), body.GetAngle() * kRadToDeg};
}

Rigidbody::Motion& Rigidbody::Moving() const {
    return _world->_motions[_worldIndex];
}

Rigidbody::Pose Rigidbody::SolverPose() const {
    return PoseOf(*_handle);
}

Vec2 Rigidbody::Position() const {
    return Synced() ? FromSolver(_handle->GetPosition()) : Vec2(GetTransform().Position());
}

float Rigidbody::Angle() const {
    return Synced() ? _handle->GetAngle() * kRadToDeg : GetTransform().Angle();
}

Affine Rigidbody::LocalToWorld() const {
    if (!Synced()) return GetTransform().LocalToWorld();
    const b2Transform& pose = _handle->GetTransform();
    return Affine{FromSolver(pose.q.GetXAxis()), FromSolver(pose.q.GetYAxis()), FromSolver(pose.p)} * _scaling;
}

void Rigidbody::Teleport(Vec2 position, float degrees) {
    if (!IsFinite(position) || !std::isfinite(degrees)) return;
    if (Synced()) {
        MoveSolverTo({position, degrees});
        Moving().shown = SolverPose();
    }
    GetTransform().SetPositionAndAngle(position, degrees);
}

void Rigidbody::MoveSolverTo(const Pose& pose) {
    _handle->SetTransform(ToSolver(Tamed(pose.position, kMaxReach)), Tamed(pose.angle) * kDegToRad);
    _handle->SetAwake(true);
    Motion& motion = Moving();
    motion.previous = motion.current = SolverPose();
    ForEachJoint([](Joint& joint) { joint.OnBodyPlaced(); });
    if (IsDynamic()) return;
    for (const Collider* collider : _colliders) collider->WakeSurroundings();
}

void Rigidbody::OnTransformChanged() {
    if (_world->showing == this) return;
    Motion& motion = Moving();
    if (_world->showing && _handle->IsEnabled()) {
        if (!std::exchange(motion.displaced, true)) _world->QueueDisplaced(*this);
    } else if (!std::exchange(motion.transformChanged, true)) {
        _world->QueueTransform(*this);
    }
}

void Rigidbody::AdoptTransform() {
    if (!_handle) return;
    Moving().transformChanged = false;

    // Only what was changed is taken over: the rest of an interpolated transform lags behind the body.
    const Transform& transform = GetTransform();
    const Pose given{transform.Position(), Tamed(transform.Angle())};
    const Pose shown = Moving().shown;
    const bool moved = DiffersBeyondRounding(Distance(given.position, shown.position), Length(shown.position));
    const bool turned = DiffersBeyondRounding(DeltaAngle(shown.angle, given.angle), 360 + std::abs(shown.angle));
    if (moved || turned) {
        const Pose now = SolverPose();
        MoveSolverTo({moved ? given.position : now.position,
                      turned ? now.angle + DeltaAngle(now.angle, given.angle) : now.angle});
        Motion& motion = Moving();
        if (moved) motion.shown.position = motion.previous.position;
        if (turned) motion.shown.angle = motion.previous.angle;
    }

    const Affine scaling = SeenFrom(given.position, given.angle, transform.LocalToWorld());
    if (NearlyEqual(scaling, _scaling)) return;
    _scaling = scaling;
    InvalidateMass();
    ForEachJoint([](Joint& joint) { joint.OnBodyPlaced(); });
}

void Rigidbody::EndStep(Motion& motion, Speed& now) {
    motion.previous = motion.current;
    const b2Body& handle = *motion.handle;
    const Pose pose = PoseOf(handle);
    now = {FromSolver(handle.GetLinearVelocity()), handle.GetAngularVelocity()};
    const bool sound = IsWithinReach(pose.position) &&
                       Distance(pose.position, motion.previous.position) <= kMaxStepTravel &&
                       std::abs(pose.angle) <= kMaxMagnitude && IsFinite(now.velocity) && std::isfinite(now.spin);
    motion.current = pose;
    if (sound) return;

    // Its contacts and joints are made anew, or they would start the next step from the spoilt impulses.
    Rigidbody& body = *motion.body;
    const Pose previous = motion.previous;
    body._handle->SetEnabled(false);
    BringToRest(*body._handle);
    body.MoveSolverTo(previous);
    body.ApplySimulated();
    body.CopySpeed();
}

void Rigidbody::Show(PhysicsWorld& world, Motion& motion, float fraction) {
    Pose pose = motion.current;
    if (motion.interpolated && fraction < 1) {
        pose = {Lerp(motion.previous.position, pose.position, fraction),
                Lerp(motion.previous.angle, pose.angle, fraction)};
    }
    if (motion.transformChanged || (pose == motion.shown && !motion.displaced)) return;

    motion.shown = pose;
    motion.displaced = false;
    world.showing = motion.body;
    // The observers of its own transform are the body itself and the colliders that it carries, which go along as
    // they are: only bodies below need telling.
    motion.transform->FollowPose(pose.position, pose.angle);
    world.showing = nullptr;
}

Vec2 Rigidbody::VelocityBeforeStepAt(const Speed& launch, const b2Body& handle, Vec2 worldPoint) {
    return launch.velocity + launch.spin * Perpendicular(worldPoint - FromSolver(handle.GetWorldCenter()));
}

void Rigidbody::CopySpeed() {
    _world->_speeds[_worldIndex] = {FromSolver(_handle->GetLinearVelocity()), _handle->GetAngularVelocity()};
}

const Rigidbody::Speed& Rigidbody::Now() const {
    return _world->_speeds[_worldIndex];
}

Vec2 Rigidbody::Velocity() const {
    return Synced() ? Now().velocity : _velocityBeforeStep;
}

void Rigidbody::SetVelocity(Vec2 velocity) {
    if (!IsFinite(velocity)) return;
    if (Synced()) {
        _handle->SetLinearVelocity(ToSolver(Tamed(velocity)));
        CopySpeed();
    } else {
        _velocityBeforeStep = velocity;
    }
}

float Rigidbody::AngularVelocity() const {
    return (Synced() ? Now().spin : _spinBeforeStep) * kRadToDeg;
}

void Rigidbody::SetAngularVelocity(float degreesPerSecond) {
    if (!std::isfinite(degreesPerSecond) || _fixedRotation) return;
    if (Synced()) {
        _handle->SetAngularVelocity(Tamed(degreesPerSecond) * kDegToRad);
        CopySpeed();
    } else {
        _spinBeforeStep = degreesPerSecond * kDegToRad;
    }
}

Vec2 Rigidbody::VelocityAt(Vec2 worldPoint) const {
    return Synced() ? FromSolver(_handle->GetLinearVelocityFromWorldPoint(ToSolver(worldPoint))) : Velocity();
}

bool Rigidbody::Accepts(Vec2 push) const {
    // A push of nothing must not keep a body awake.
    return IsFinite(push) && push != Vec2() && Synced() && _handle->IsEnabled();
}

void Rigidbody::ApplyForce(Vec2 force) {
    if (Accepts(force)) _handle->ApplyForceToCenter(ToSolver(Tamed(force)), true);
}

void Rigidbody::ApplyForceAt(Vec2 force, Vec2 worldPoint) {
    if (!Accepts(force) || !IsWithinReach(worldPoint)) return;
    ApplyForce(force);
    ApplyTorque(Cross(worldPoint - WorldCenterOfMass(), Tamed(force)));
}

void Rigidbody::ApplyTorque(float torque) {
    if (Accepts({torque, 0})) _handle->ApplyTorque(Tamed(torque), true);
}

void Rigidbody::ApplyImpulse(Vec2 impulse) {
    if (Accepts(impulse) && IsDynamic()) SetVelocity(Velocity() + Tamed(impulse) / _mass);
}

void Rigidbody::ApplyImpulseAt(Vec2 impulse, Vec2 worldPoint) {
    if (!Accepts(impulse) || !IsWithinReach(worldPoint)) return;
    ApplyImpulse(impulse);
    ApplyAngularImpulse(Cross(worldPoint - WorldCenterOfMass(), Tamed(impulse)));
}

void Rigidbody::ApplyAngularImpulse(float impulse) {
    if (!Accepts({impulse, 0}) || !IsDynamic()) return;
    SetAngularVelocity(AngularVelocity() + Tamed(impulse) / Inertia() * kRadToDeg);
}

} // namespace yard

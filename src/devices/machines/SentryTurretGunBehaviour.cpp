/*
 * Drives the hinge motor of a turret's gun and fires the gun when a shot is due. It decides
 * nothing about targets: OnStep reads the state of sentryBehaviour and swings, aims or shoots to
 * match. OnFrame gathers the time spent firing or panicking in _timer, and OnStep sets it back to
 * 0 with each shot.
 */
#include "devices/machines/SentryTurretGunBehaviour.h"

#include <cmath>

#include "devices/weapons/Shootingcontroller.h"
#include "engine/physics/Joints.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/LineRenderer.h"
#include "world/ItemRoot.h"

namespace yard {

namespace {

constexpr float kTurnGain = 3;
constexpr float kRestingSpeed = 25;
constexpr float kAimingSpeed = 35;
constexpr float kSweep = 45;
constexpr float kSearchSweepSpeed = 3;
constexpr float kPanicSweepSpeed = 6;
/// Of firing at a target, before the first shot.
constexpr float kWarmUpSeconds = 1;

/// Into (-180, 180].
float Wrapped(float degrees) {
    // fmod keeps the sign of its argument, so -190 stays negative and needs the added 360 to
    // become 170; 190 comes out as -170.
    float wrapped = std::fmod(degrees, 360.0f);
    if (wrapped < 0) wrapped += 360;
    return wrapped > 180 ? wrapped - 360 : wrapped;
}

} // namespace

void SentryTurretGunBehaviour::Describe(TypeBuilder<SentryTurretGunBehaviour>& type) {
    type.Field("turretJoint", &SentryTurretGunBehaviour::turretJoint);
    type.Field("firearm", &SentryTurretGunBehaviour::firearm);
    type.Field("sentryBehaviour", &SentryTurretGunBehaviour::sentryBehaviour);
    type.Field("sightLine", &SentryTurretGunBehaviour::sightLine);
}

Vec2 SentryTurretGunBehaviour::BarrelPosition() const {
    return firearm ? firearm->BarrelPosition() : Vec2(GetTransform().Position());
}

void SentryTurretGunBehaviour::Disable() {
    if (sightLine) sightLine->SetEnabled(false);
}

void SentryTurretGunBehaviour::OnFrame() {
    if (!sentryBehaviour) return;
    const SentryTurretAIState state = sentryBehaviour->state;
    if (state == SentryTurretAIState::Firing || state == SentryTurretAIState::Panicking) _timer += Time::Delta();
}

void SentryTurretGunBehaviour::TurnTowards(float jointAngle, float maxSpeed) {
    // The speed shrinks with the angle left, so the gun slows as it arrives: 5 degrees off gives
    // 15, while 20 degrees would give 60 and is cut to maxSpeed.
    const float speed = kTurnGain * Wrapped(jointAngle - turretJoint->JointAngle());
    turretJoint->SetMotorSpeed(std::clamp(speed, -maxSpeed, maxSpeed));
}

void SentryTurretGunBehaviour::OnStep() {
    if (!sentryBehaviour || !turretJoint || sentryBehaviour->disabled) return;
    turretJoint->SetUseMotor(true);
    switch (sentryBehaviour->state) {
        case SentryTurretAIState::Idle:
            _canFire = false;
            TurnTowards(0, kRestingSpeed);
            break;
        case SentryTurretAIState::Firing:
            if (sentryBehaviour->HasTarget()) {
                Aim();
                FireWhenDue();
            }
            break;
        case SentryTurretAIState::Searching:
            _canFire = false;
            TurnTowards(kSweep * std::sin(kSearchSweepSpeed * Time::Now()), kRestingSpeed);
            break;
        case SentryTurretAIState::Panicking:
            // Uncapped, unlike the search: this goal moves at up to 270 degrees a second, and a
            // low limit would flatten the wild swing.
            TurnTowards(kSweep * std::sin(kPanicSweepSpeed * Time::Now()), kInfinity);
            if (_timer > kFireInterval) {
                _timer = 0;
                if (firearm) firearm->Shoot();
            }
            break;
    }
}

// The hinge turns the gun against the turret's body; a mirrored turret turns it the other way.
void SentryTurretGunBehaviour::Aim() {
    const Vec2 towards = Vec2(sentryBehaviour->directTarget->Position()) - Vec2(GetTransform().Position());
    const Ref<Rigidbody> mount = turretJoint->ConnectedBody();
    const Transform* parent = GetTransform().Parent();
    const float parentAngle = mount ? mount->GetTransform().Angle() : parent ? parent->Angle() : 0;
    // With the target at 30 degrees, the mount at 10 and the joint at -5, the error is -(30 - 10)
    // + 5 = -15. That asks for a speed of -45, which is cut to -35; a mirrored turret with scale
    // -1 gets 35.
    const float error = Wrapped(-(AngleOf(towards) - parentAngle) - turretJoint->JointAngle());
    const float speed = ItemRoot(GetTransform()).LocalScale().x * error * kTurnGain;
    turretJoint->SetMotorSpeed(std::clamp(speed, -kAimingSpeed, kAimingSpeed));
    if (sightLine) sightLine->SetEnabled(true);
}

void SentryTurretGunBehaviour::FireWhenDue() {
    // Idle and Searching clear _canFire, so the long wait applies again after either; until then
    // shots follow at kFireInterval.
    if (_timer > kWarmUpSeconds) _canFire = true;
    if (_timer > kFireInterval && _canFire) {
        _timer = 0;
        if (firearm) firearm->Shoot();
    }
}

} // namespace yard

/*
 * Runs a vehicle's wheel motors from one on/off state, and keeps its sounds and health in step
 * with that state. UpdateActivated and SetHealth change the state, and OnFrame turns it into a
 * motor speed for the wheel joints and a volume for the engine loop. OnCreate has to come first,
 * since it fills wheelJoints and wheelJointState, two lists that share their indices. A lost wheel
 * therefore keeps its slot in both.
 */
#include "devices/machines/Vehicle.h"

#include <cmath>

#include "engine/physics/Collider.h"
#include "engine/physics/Joints.h"
#include "engine/physics/Rigidbody.h"
#include "sound/SoundManagerWrapper.h"
#include "world/physical/IgnoreCollisionStackController.h"
#include "world/physical/PhysicalBeh.h"

namespace yard {

namespace {

constexpr float kWheelBreakForce = 15000;
/// Health that water takes in a second.
constexpr float kWaterDamagePerSecond = 0.5f;
constexpr float kSpeedPerCharge = 50;
/// The curve is read at this share of the running time.
constexpr float kCurveTimeScale = 0.25f;
constexpr float kLeastLoopVolume = 0.2f;

} // namespace

void Vehicle::Describe(TypeBuilder<Vehicle>& type) {
    type.Field("motorSpeed", &Vehicle::motorSpeed);
    type.Field("accelerationCurve", &Vehicle::accelerationCurve);
    type.Field("wheelJointStrengthMultiplier", &Vehicle::wheelJointStrengthMultiplier);
    type.Field("waterProof", &Vehicle::waterProof);
    type.Field("isBrakeEngaged", &Vehicle::isBrakeEngaged);
    type.Field("health", &Vehicle::health);
    type.Field("collideWithChildren", &Vehicle::collideWithChildren);
    type.Field("startSound", &Vehicle::startSound);
    type.Field("stopSound", &Vehicle::stopSound);
    type.Field("loopSound", &Vehicle::loopSound);
    type.Property("Activated", &Vehicle::Activated);
    // Registered by message name, because the class does not derive from Messages::IOnEMPHit as
    // SentryTurretBehaviour does.
    type.Method(Messages::kOnEMPHit, &Vehicle::OnEMPHit);
    type.Method("ReverseGear", &Vehicle::ReverseGear);
    type.Inject(&Vehicle::Construct);
}

void Vehicle::OnCreate() {
    _phys = GetComponent<PhysicalBeh>();
    wheelJoints.clear();
    for (WheelJoint* joint : GetComponentsInChildren<WheelJoint>(true)) {
        joint->SetBreakForce(kWheelBreakForce * wheelJointStrengthMultiplier);
        wheelJoints.emplace_back(joint);
    }
    wheelJointState.assign(wheelJoints.size(), true);
}

void Vehicle::OnStart() {
    if (!collideWithChildren) {
        for (std::size_t wheel = 0; wheel < wheelJoints.size(); ++wheel) {
            // A wheel already marked as lost gets a joint that gives way under the slightest load.
            if (!wheelJointState[wheel] && wheelJoints[wheel]) wheelJoints[wheel]->SetBreakForce(0);
        }
        IgnoreOwnParts();
    }
    if (health >= 0 && Enabled()) {
        _time = 0;
        _activated = false;
    }
}

void Vehicle::IgnoreOwnParts() const {
    const std::vector<Collider*> parts = GetComponentsInChildren<Collider>(true);
    for (std::size_t a = 0; a < parts.size(); ++a) {
        // Starting at a + 1 visits each pair once, so four colliders make six pairs. Colliders on
        // the same object are left out.
        for (std::size_t b = a + 1; b < parts.size(); ++b) {
            if (&parts[a]->GetTransform() != &parts[b]->GetTransform())
                IgnoreCollisionStackController::IgnoreCollisionSubstituteMethod(parts[a], parts[b], true);
        }
    }
}

void Vehicle::UpdateActivated(bool isActivated, bool playSound) {
    if (health < 0 || !Enabled()) return;
    // The acceleration curve starts over with every accepted call, even when the vehicle was
    // already on.
    _time = 0;
    _activated = isActivated;
    if (playSound) Switch(isActivated, true);
}

void Vehicle::Switch(bool on, bool playSound) {
    if (!_sounds) return;
    if (playSound) _sounds->Play(on ? startSound : stopSound);
    // The old loop is let go before a new one takes its place in _loop, so switching on twice does
    // not leave two engines sounding.
    _sounds->FadeOutAndForget(_loop);
    if (on) _loop = _sounds->Play(loopSound);
}

void Vehicle::SetHealth(float value) {
    health = value;
    // NaN needs its own test because it compares false with 0. Switch is called directly, as
    // UpdateActivated refuses once health is below 0, and the test of _activated lets the stop
    // sound play once although water calls this every frame.
    if ((std::isnan(value) || value < 0) && _activated) {
        _activated = false;
        Switch(false, true);
    }
}

float Vehicle::WheelSpeed() const {
    if (!_activated) return 0;
    const float charge = _phys ? _phys->Charge() : 0;
    // Charge adds to the speed in either gear: with a charge of 2, 1200 becomes 1300 and -1200
    // becomes -1300. Two seconds after switching on, the curve is read at 0.5, and a negative
    // world scale reverses the result for a mirrored vehicle.
    const float boosted =
        motorSpeed < 0 ? motorSpeed - charge * kSpeedPerCharge : motorSpeed + charge * kSpeedPerCharge;
    return boosted * accelerationCurve.Evaluate(_time * kCurveTimeScale) * GetTransform().WorldScale().x;
}

void Vehicle::OnFrame() {
    _time += Time::Delta();
    // From a health of 1, two seconds in water bring it to 0, and the vehicle breaks as soon as it
    // drops below that.
    if (_phys && _phys->wetness > 0 && !waterProof) SetHealth(health - kWaterDamagePerSecond * Time::Delta());

    // Off and unbraked, the wheels roll freely.
    const bool driven = isBrakeEngaged || _activated;
    const float speed = WheelSpeed();
    float sum = 0;
    for (const Ref<WheelJoint>& joint : wheelJoints) {
        if (!joint) continue;
        joint->SetUseMotor(driven);
        if (!driven) continue;
        joint->SetMotorSpeed(speed);
        sum += speed;
    }
    // The tests keep both divisions below from dividing by zero. Lost wheels still count in the
    // size, so three of four wheels at plain motorSpeed give a volume of 0.75.
    if (_loop && !wheelJoints.empty() && motorSpeed != 0) {
        const float share = std::abs(sum) / static_cast<float>(wheelJoints.size()) / std::abs(motorSpeed);
        _loop->SetVolume(std::max(share, kLeastLoopVolume));
    }
}

void Vehicle::OnJointBreak(Joint& joint) {
    for (std::size_t wheel = 0; wheel < wheelJoints.size(); ++wheel) {
        if (wheelJoints[wheel].Get() != &joint) continue;
        wheelJointState[wheel] = false;
        // The wheel moves up beside the vehicle in the hierarchy, so it no longer follows the
        // vehicle's transform. A joint that is not in wheelJoints never gets this far.
        if (const Ref<Rigidbody> body = joint.ConnectedBody()) body->GetTransform().SetParent(GetTransform().Parent());
    }
}

// A vehicle that goes away while running takes its engine noise with it.
void Vehicle::OnDisable() {
    if (_sounds) _sounds->FadeOutAndForget(_loop);
}

void Vehicle::OnDestroy() {
    for (const Ref<WheelJoint>& joint : wheelJoints) {
        if (joint) joint->SetUseMotor(false);
    }
    if (_sounds) _sounds->FadeOutAndForget(_loop);
    if (health >= 0 && Enabled()) {
        _time = 0;
        _activated = false;
    }
}

} // namespace yard

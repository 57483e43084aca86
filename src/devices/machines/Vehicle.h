#pragma once

#include <vector>

#include "devices/activation/IActivatable.h"
#include "engine/core/Curve.h"
#include "engine/scene/SceneObject.h"
#include "sound/IAudioSourceWrapper.h"
#include "sound/SoundName.h"
#include "world/physical/IContextable.h"

namespace yard {

class PhysicalBeh;
class SoundManagerWrapper;
class WheelJoint;

/// Drives the wheel joints of its tree while it is on. Water ruins it, and wheels can break off.
class Vehicle final : public Component, public IActivatable, public IContextable {
public:
    /// Degrees a second; positive drives to the left unless it is mirrored.
    float motorSpeed = 1200;
    /// The share of that speed, by a quarter of the seconds that it has been running.
    Curve accelerationCurve = Curve::Constant(1);
    float wheelJointStrengthMultiplier = 1;
    bool waterProof = false;
    /// Holds the wheels while it is off.
    bool isBrakeEngaged = false;
    /// Below 0 it is broken, and cannot be switched.
    float health = 1;
    bool collideWithChildren = false;
    SoundName startSound = SoundName::None;
    SoundName stopSound = SoundName::None;
    SoundName loopSound = SoundName::None;

    /// Found when it is created, with whether each still holds its wheel.
    std::vector<Ref<WheelJoint>> wheelJoints;
    std::vector<bool> wheelJointState;

    static void Describe(TypeBuilder<Vehicle>& type);
    void Construct(SoundManagerWrapper& sounds) { _sounds = &sounds; }

    bool Activated() const { return _activated; }
    void UpdateActivated(bool isActivated) override { UpdateActivated(isActivated, true); }
    void UpdateActivated(bool isActivated, bool playSound);
    void SetHealth(float value);
    void ReverseGear() { motorSpeed = -motorSpeed; }
    /// Breaks a sound vehicle, and mends a broken one.
    void OnEMPHit() { SetHealth(health < 0 ? 1 : -1); }
    std::vector<ContextCommand> GetCommands(bool) override { return {}; }

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnJointBreak(Joint& joint) override;
    void OnDisable() override;
    void OnDestroy() override;

    void Switch(bool on, bool playSound);
    void IgnoreOwnParts() const;
    float WheelSpeed() const;

    SoundManagerWrapper* _sounds = nullptr;
    Ref<PhysicalBeh> _phys;
    SoundVoice _loop;
    /// Since it was last switched.
    float _time = 0;
    bool _activated = false;
};

} // namespace yard

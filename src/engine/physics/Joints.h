#pragma once

#include "engine/core/JsonFwd.h"
#include "engine/physics/Joint.h"

namespace yard {

/// How a joint gives: the swings a second of a spring, and their damping from 0 (none) to 1 (no overshoot).
/// A frequency of 0 is rigid.
struct Springiness {
    float frequency = 0;
    float dampingRatio = 0;
};

/// The range of a hinge (degrees) or a slider (world units). In JSON: [lower, upper].
struct JointLimits {
    float lower = 0;
    float upper = 0;

    bool operator==(const JointLimits&) const = default;
};
void FromJson(const Json& json, JointLimits& value);
void ToJson(Json& json, const JointLimits& value);

/// A joint that keeps its anchors some way apart. Its connected anchor is not automatic unless asked.
class LengthJoint : public Joint {
public:
    static void Describe(TypeBuilder<LengthJoint>& type);

    /// In world units, whatever the scale.
    float RestLength() const;
    /// Also switches the automatic length off.
    void SetRestLength(float length);
    /// While on, the length is the gap between the anchors whenever one of them or the connected body is set.
    /// Switching it off keeps that length.
    bool AutoLength() const { return _autoLength; }
    void SetAutoLength(bool automatic);

protected:
    LengthJoint() : Joint(false) {}
    /// Passes on the rest length, and which way the joint may depart from it.
    void ApplyLength(bool mayShorten, bool mayLengthen);

private:
    b2Joint* Create(const JointEnds& ends) const final;
    void OnAnchorsMeasured(float gap) const final;

    mutable float _restLength = 1;
    bool _autoLength = true;
};

/// A rod or, with a maximum only, a rope.
class DistanceJoint final : public LengthJoint {
public:
    static void Describe(TypeBuilder<DistanceJoint>& type);

    bool MaxLengthOnly() const { return _maxLengthOnly; }
    void SetMaxLengthOnly(bool maxOnly) { Adjust(_maxLengthOnly, maxOnly); }

private:
    void ApplySettings() override;

    bool _maxLengthOnly = false;
};

/// Pulls and pushes towards its rest length.
class SpringJoint final : public LengthJoint {
public:
    static void Describe(TypeBuilder<SpringJoint>& type);

    /// Swings a second, whatever the masses; 0 is rigid.
    float Frequency() const { return _spring.frequency; }
    void SetFrequency(float frequency) { Adjust(_spring.frequency, frequency); }
    float DampingRatio() const { return _spring.dampingRatio; }
    void SetDampingRatio(float ratio) { Adjust(_spring.dampingRatio, ratio); }

private:
    void ApplySettings() override;

    Springiness _spring{1, 0};
};

/// Welds the bodies together in their pose of rest. With a frequency the weld bends.
class FixedJoint final : public Joint {
public:
    static void Describe(TypeBuilder<FixedJoint>& type);

    float Frequency() const { return _spring.frequency; }
    void SetFrequency(float frequency) { Adjust(_spring.frequency, frequency); }
    float DampingRatio() const { return _spring.dampingRatio; }
    void SetDampingRatio(float ratio) { Adjust(_spring.dampingRatio, ratio); }

private:
    b2Joint* Create(const JointEnds& ends) const override;
    void ApplySettings() override;
    bool JoinsAnchors() const override { return _spring.frequency <= 0; }

    Springiness _spring;
};

/// Brakes the bodies' motion against each other at the anchors, and holds nothing in place.
class FrictionJoint final : public Joint {
public:
    static void Describe(TypeBuilder<FrictionJoint>& type);

    float MaxForce() const { return _maxForce; }
    void SetMaxForce(float force) { Adjust(_maxForce, force); }
    float MaxTorque() const { return _maxTorque; }
    void SetMaxTorque(float torque) { Adjust(_maxTorque, torque); }

private:
    b2Joint* Create(const JointEnds& ends) const override;
    void ApplySettings() override;

    float _maxForce = 1;
    float _maxTorque = 1;
};

/// A joint that can drive its free motion. A motor at speed 0 is a brake.
class MotorJoint : public Joint {
public:
    static void Describe(TypeBuilder<MotorJoint>& type);

    bool UseMotor() const { return _useMotor; }
    void SetUseMotor(bool use) { Adjust(_useMotor, use); }
    /// Degrees a second; for a slider, world units a second.
    float MotorSpeed() const { return _motorSpeed; }
    void SetMotorSpeed(float speed) { AdjustMotor(_motorSpeed, speed); }
    /// The most torque that the motor spends; for a slider, the most force.
    float MotorStrength() const { return _motorStrength; }
    void SetMotorStrength(float strength) { AdjustMotor(_motorStrength, strength); }

protected:
    /// Passes the motor's settings to the solver's joint, and what else the kind needs to pass with them. A ragdoll's
    /// limbs change their motors every step.
    virtual void ApplyMotorSettings() = 0;

private:
    template <class T>
    void AdjustMotor(T& member, T value) {
        if (member == value) return;
        member = value;
        if (Handle<b2Joint>()) ApplyMotorSettings();
    }

    float _motorSpeed = 0;
    float _motorStrength = 10000;
    bool _useMotor = false;
};

/// A motor joint whose free motion can be kept within a range.
class LimitedJoint : public MotorJoint {
public:
    static void Describe(TypeBuilder<LimitedJoint>& type);

    bool UseLimits() const { return _useLimits; }
    void SetUseLimits(bool use) { Adjust(_useLimits, use); }
    JointLimits Limits() const { return _limits; }
    void SetLimits(JointLimits limits) { Adjust(_limits, limits); }

private:
    JointLimits _limits;
    bool _useLimits = false;
};

/// A pivot. A positive angle or motor speed turns the own body clockwise against the connected one, which is to say
/// the connected body counter-clockwise.
class HingeJoint final : public LimitedJoint {
public:
    static void Describe(TypeBuilder<HingeJoint>& type);

    /// Degrees from the pose of rest; it counts on past a full turn.
    float JointAngle() const;
    /// Degrees a second.
    float JointSpeed() const;
    /// The connected body's angle minus the own body's in the pose of rest.
    float ReferenceAngle() const { return RestAngle(); }

private:
    b2Joint* Create(const JointEnds& ends) const override;
    void ApplySettings() override;
    /// The solver's limits are left alone: whenever they change, all the settings are passed on.
    void ApplyMotorSettings() override;
    bool JoinsAnchors() const override { return true; }
};

/// Lets the connected anchor slide along a line through the own anchor, without turning.
class SliderJoint final : public LimitedJoint {
public:
    static void Describe(TypeBuilder<SliderJoint>& type);

    /// The line's direction, in degrees from the own body's angle. Like the limits, it is not mirrored by the scale.
    float AxisAngle() const { return _axisAngle; }
    void SetAxisAngle(float degrees);
    /// How far along the line the connected anchor is, and how fast it moves, in world units.
    float Translation() const;
    float JointSpeed() const;

private:
    b2Joint* Create(const JointEnds& ends) const override;
    void ApplySettings() override;
    void ApplyMotorSettings() override { ApplySettings(); }

    float _axisAngle = 0;
};

/// Sits on a chassis and carries the connected body as a sprung wheel. A positive motor speed turns the wheel
/// counter-clockwise, which drives to the left.
class WheelJoint final : public MotorJoint {
public:
    static void Describe(TypeBuilder<WheelJoint>& type);

    /// The direction in which the wheel springs, in degrees in the own object's local space.
    float SuspensionAngle() const { return _suspensionAngle; }
    void SetSuspensionAngle(float degrees);
    float Frequency() const { return _spring.frequency; }
    void SetFrequency(float frequency) { Adjust(_spring.frequency, frequency); }
    float DampingRatio() const { return _spring.dampingRatio; }
    void SetDampingRatio(float ratio) { Adjust(_spring.dampingRatio, ratio); }
    /// Degrees a second.
    float JointSpeed() const;

private:
    b2Joint* Create(const JointEnds& ends) const override;
    void ApplySettings() override;
    void ApplyMotorSettings() override { ApplySettings(); }

    Springiness _spring{2, 0.7f};
    float _suspensionAngle = 90;
};

} // namespace yard

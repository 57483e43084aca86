#pragma once

#include "devices/machines/SentryTurretBehaviour.h"

namespace yard {

class HingeJoint;
class LineRenderer;
class Shootingcontroller;

/// Turns a turret's gun on its hinge and pulls the trigger, as the brain's state asks.
class SentryTurretGunBehaviour final : public SentryTurretControllable {
public:
    /// Seconds.
    static constexpr float kFireInterval = 0.15f;

    /// On the gun, and connected to the turret's body.
    Ref<HingeJoint> turretJoint;
    Ref<Shootingcontroller> firearm;
    Ref<SentryTurretBehaviour> sentryBehaviour;
    Ref<LineRenderer> sightLine;

    static void Describe(TypeBuilder<SentryTurretGunBehaviour>& type);

    Vec2 BarrelPosition() const override;
    void Disable() override;

private:
    void OnFrame() override;
    void OnStep() override;

    void TurnTowards(float jointAngle, float maxSpeed);
    void Aim();
    void FireWhenDue();

    /// Seconds of firing or panic since the last shot.
    float _timer = 0;
    bool _canFire = false;
};

} // namespace yard

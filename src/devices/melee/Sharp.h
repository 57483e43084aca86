#pragma once

#include "devices/melee/BladeBase.h"
#include "world/physical/Stabbing.h"

namespace yard {

/// A cutting edge. Swung fast enough into something soft it lodges there, until it is pulled clear.
class Sharp final : public BladeBase {
public:
    static constexpr float kDistanceToDeleteConnection = 0.005f;

    Ref<Collider> sharpCollider;
    /// How hard a lodged edge holds, before the victim's multiplier.
    float connectionStrength = 300;
    float connectionTorque = 300;
    /// The speed that the tip needs to cut, before the victim's multiplier.
    float minSpeed = 10;
    /// In local space.
    Vec2 tip{0, 1};

    static void Describe(TypeBuilder<Sharp>& type);

private:
    void OnStart() override;
    void OnStep() override;
    void OnDisable() override { DropConnections(); }
    void OnCollisionEnter(const Collision& collision) override;

    Collider& Edge() const override { return *sharpCollider; }
    void SoftConnect(PhysicalBeh& victim, Collider& collider, float strength, float torque) override;

    void DeleteConnections();
    void KeepConnections();
    void CreateConnections();
    bool ShouldSaw(const PhysicalBeh& victim) const;
    Stabbing DescribeSlash(PhysicalBeh& victim, const Collider& collider) const;

    // As they were before the solver met what the edge now touches.
    Vec2 _velocityBeforeCollision;
    Vec2 _tipBeforeCollision;
};

} // namespace yard

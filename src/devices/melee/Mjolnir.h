#pragma once

#include "devices/activation/IPointTargetable.h"
#include "engine/scene/SceneObject.h"

namespace yard {

class PhysicalBeh;

/// A hammer whose hard blows, at most one a second, shake the screen and break, throw and charge what is around.
/// In a character's hand every blow counts as hard.
class Mjolnir final : public Component, public IPointTargetable {
public:
    float forceMultiplier = 1;
    /// How far along the struck surface the blow reaches.
    float range = 1;
    float cameraShakeIntensity = 3;
    /// The impulse of a hard blow. One on a limb counts twelvefold.
    float requiredImpactForce = 15;
    LayerMask layersToConsider;
    /// Given to everything that is hit.
    float impactCharge = 0;
    Ref<SceneObject> hammerEffect;
    Ref<Collider> headCollider;
    Ref<PhysicalBeh> physicalBeh;

    static void Describe(TypeBuilder<Mjolnir>& type);

private:
    void OnCollisionEnter(const Collision& collision) override;

    bool IsHardBlow(const Collision& collision) const;
    void PowerImpact(Collider& struck, Vec2 point, Vec2 normal);
    /// Gives the direction along the surface that the effect faces.
    Vec2 ShowEffect(Vec2 point, Vec2 normal, float size) const;
    void Hit(Collider& collider, Vec2 direction, Vec2 push) const;

    float _lastImpactTime = -kInfinity;
    bool _toldNoShaker = false;
};

} // namespace yard

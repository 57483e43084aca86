/*
 * Lodges a blade in soft things that it meets fast enough and frees it once they part. Each step
 * first releases connections that have come apart, then lets the remaining ones follow the edge,
 * then makes new ones from what the edge touches. Last it records the velocities, which the next
 * step and the collision handler use to judge the speed of a hit. The victim and the blade are
 * told by messages when a slash starts, and the victim when it ends.
 */
#include "devices/melee/Sharp.h"

#include <array>

#include "engine/physics/Collider.h"
#include "engine/physics/Joints.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/SpriteRenderer.h"
#include "world/World.h"
#include "world/physical/ImpactProperties.h"
#include "world/physical/PhysicalBeh.h"

namespace yard {

using ImpactPropertiesExtensions::CreateImpactSound;

void Sharp::Describe(TypeBuilder<Sharp>& type) {
    type.Base<BladeBase>();
    type.Field("sharpCollider", &Sharp::sharpCollider);
    type.Field("connectionStrength", &Sharp::connectionStrength);
    type.Field("connectionTorque", &Sharp::connectionTorque);
    type.Field("minSpeed", &Sharp::minSpeed);
    type.Field("tip", &Sharp::tip);
}

void Sharp::OnStart() {
    // Behind its victims, so that it seems to be inside them.
    if (auto* sprite = GetComponentInParent<SpriteRenderer>()) sprite->sortingOrder = -1;
}

void Sharp::OnStep() {
    DeleteConnections();
    KeepConnections();
    CreateConnections();

    // Must stay at the end: CreateConnections needs the values from before the last solve, as the
    // collision has already slowed the blade by the time the edge is found touching.
    const Rigidbody& body = *physicalBeh->rigidbody;
    _velocityBeforeCollision = body.Velocity();
    // Taken at the tip, so a blade that only spins can cut as well.
    _tipBeforeCollision = body.VelocityAt(GetTransform().TransformPoint(tip));
}

void Sharp::DeleteConnections() {
    const auto isDue = [this](const SoftConnection& lodge) {
        return !lodge.coll || lodge.coll->SeparationFrom(Edge()).distance > kDistanceToDeleteConnection;
    };
    std::vector<SoftConnection> due;
    // The entries due are copied out and erased before a message is sent, so that a receiver finds
    // the list without them and cannot disturb the loop over it.
    std::erase_if(_softConnections,
                  [&](const SoftConnection& lodge) { return isDue(lodge) && (due.push_back(lodge), true); });

    for (const SoftConnection& lodge : due) {
        // A connection whose victim is gone is released without a message, as there is nobody left
        // to tell.
        if (lodge.IsWhole()) lodge.phys->Owner().Send(Messages::kSlashEnded, DescribeSlash(*lodge.phys, *lodge.coll));
        Release(lodge);
    }
}

void Sharp::KeepConnections() {
    for (SoftConnection& lodge : _softConnections) {
        lodge.shouldBeDeleted = !lodge.IsWhole();
        // A victim may have stopped being one since it was cut, so it is looked up again in each
        // step.
        if (!lodge.shouldBeDeleted && FindVictim(*lodge.coll)) FollowEdge(lodge);
    }
}

void Sharp::CreateConnections() {
    std::array<Ref<Collider>, 16> buffer;
    const int count = Edge().FindTouching({.layers = layerMask, .triggers = false}, buffer);

    for (const Ref<Collider>& collider : std::span(buffer).first(static_cast<std::size_t>(count))) {
        PhysicalBeh* victim = FindVictim(*collider);
        if (!victim || !ShouldSaw(*victim) || victim->properties->softness < minSoftness) continue;
        // A lodged edge goes on touching its victim, so without this check each step would add
        // another connection to the same collider.
        if (std::ranges::count(_softConnections, collider, &SoftConnection::coll) > 0) continue;

        // Gives back the speed that the collision took, so that the blade goes on into the victim
        // instead of bouncing off.
        physicalBeh->rigidbody->SetVelocity(_velocityBeforeCollision);
        const float hold = victim->properties->sharpConnectionStrengthMultiplier;
        // With the default strength of 300, a victim with a multiplier of 0.5 holds the blade with
        // 150.
        SoftConnect(*victim, *collider, connectionStrength * hold, connectionTorque * hold);
        if (const auto& impacts = physicalBeh->objectImpactProperties)
            CreateImpactSound(impacts->slashImpact, Sounds());
    }
}

void Sharp::SoftConnect(PhysicalBeh& victim, Collider& collider, float strength, float torque) {
    // The connection exists before the messages go out, so receivers see the blade already lodged.
    BladeBase::SoftConnect(victim, collider, strength, torque);
    const Stabbing slash = DescribeSlash(victim, collider);
    victim.Owner().Send(Messages::kSlashStarted, slash);
    Owner().Send(Messages::kLodged, slash);
}

bool Sharp::ShouldSaw(const PhysicalBeh& victim) const {
    // The speed must be greater than the limit: with the default of 10 and a multiplier of 1.5, a
    // tip at 15 does not cut yet.
    return Length(_tipBeforeCollision) > minSpeed * victim.properties->sharpMinSpeedMultiplier;
}

Stabbing Sharp::DescribeSlash(PhysicalBeh& victim, const Collider& collider) const {
    // Points from the victim to the blade: for a victim at (0, 0) and a blade at (3, 4) it is
    // (0.6, 0.8).
    const Vec2 normal = Normalized(Vec2(GetTransform().Position() - victim.GetTransform().Position()));
    return {physicalBeh, victim, normal, GetHitPoint(collider)};
}

void Sharp::OnCollisionEnter(const Collision& collision) {
    const PhysicalBeh* victim =
        collision.otherCollider ? World::FindPhysical(&collision.otherCollider->Owner()) : nullptr;
    if (!victim) return;
    if (const auto& impacts = victim->properties->impactProperties)
        CreateImpactSound(impacts->hitByWeaponImpact, Sounds());

    // Uses the same limits for speed and softness as CreateConnections, so the sound of a failed
    // cut is kept for hits that do not meet them.
    const bool cuts =
        collision.ownCollider == sharpCollider && ShouldSaw(*victim) && victim->properties->softness >= minSoftness;
    if (!cuts && physicalBeh->objectImpactProperties && physicalBeh->CanImpact(collision)) {
        CreateImpactSound(physicalBeh->objectImpactProperties->cantSlashImpact, Sounds());
    }
}

} // namespace yard

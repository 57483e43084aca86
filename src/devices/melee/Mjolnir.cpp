/*
 * Turns a hard collision of the hammer's head into a blow on its surroundings. A collision passes
 * the checks for time, collider and strength, then PowerImpact shows the effect, whose facing
 * gives the direction of the push. With that direction it shakes the camera, hits the struck
 * collider, hits what lies in a box along the surface, and ends with a pulse explosion. The
 * hammer's scale and charge strengthen the blow.
 */
#include "devices/melee/Mjolnir.h"

#include <array>

#include "devices/explosives/ExplosionEnabler.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "interaction/camera/CameraShakeController.h"
#include "world/World.h"
#include "world/physical/PhysicalBeh.h"
#include "world/pools/PoolGenerator.h"
#include "world/utils/UtilsPhysics.h"

namespace yard {

namespace {

constexpr float kSecondsBetweenImpacts = 1;
constexpr std::size_t kMostContactPoints = 4;
constexpr float kLimbImpulseFactor = 12;
/// How far from the struck surface the blow reaches.
constexpr float kZoneHeight = 3;
constexpr float kPulseForce = 2;
constexpr float kPulseRange = 2;

} // namespace

void Mjolnir::Describe(TypeBuilder<Mjolnir>& type) {
    type.Field("forceMultiplier", &Mjolnir::forceMultiplier);
    type.Field("range", &Mjolnir::range);
    type.Field("cameraShakeIntensity", &Mjolnir::cameraShakeIntensity);
    type.Field("requiredImpactForce", &Mjolnir::requiredImpactForce);
    type.Field("layersToConsider", &Mjolnir::layersToConsider);
    type.Field("impactCharge", &Mjolnir::impactCharge);
    type.Field("hammerEffect", &Mjolnir::hammerEffect);
    type.Field("headCollider", &Mjolnir::headCollider);
    type.Field("physicalBeh", &Mjolnir::physicalBeh);
}

void Mjolnir::OnCollisionEnter(const Collision& collision) {
    // The time is stored only for a blow that passes all checks, so weak touches do not use up the
    // second. It starts at minus infinity, which lets the first blow through.
    if (Time::Now() - _lastImpactTime < kSecondsBetweenImpacts) return;
    if (collision.ownCollider != headCollider || !collision.otherCollider || !IsHardBlow(collision)) return;
    _lastImpactTime = Time::Now();
    PowerImpact(*collision.otherCollider, collision.points[0].point, collision.points[0].normal);
}

bool Mjolnir::IsHardBlow(const Collision& collision) const {
    const auto points = collision.Points();
    float strength = Utils::GetMinImpulse(points.first(std::min(points.size(), kMostContactPoints)));
    // With the default threshold of 15, an impulse of 1.5 on a limb counts as 18 and is hard,
    // while on anything else it is not.
    if (collision.OtherObject()->HasTag("Limb")) strength *= kLimbImpulseFactor;
    return strength > requiredImpactForce || physicalBeh->beingHeldByGripper;
}

void Mjolnir::PowerImpact(Collider& struck, Vec2 point, Vec2 normal) {
    const Vec3 scale = GetTransform().LocalScale();
    // A hammer mirrored by a scale of (-1, 1) still gets the size 1.
    const float size = std::max(scale.x, scale.y);
    const Vec2 direction = ShowEffect(point, normal, size);
    if (CameraShakeController* shaker = CameraShakeController::main.Get()) {
        shaker->Shake(size * cameraShakeIntensity, GetTransform().Position());
    } else {
        Log::WarningOnce(_toldNoShaker, "{} finds no camera shake to shake", Owner().Path());
    }

    const float charge = physicalBeh->Charge();
    // A charge below 1 does not weaken the push, and a charge of 3 triples it.
    const Vec2 push = direction * (size * forceMultiplier * std::max(charge, 1.0f));
    Hit(struck, direction, push);

    std::array<Ref<Collider>, 64> buffer;
    // Starts one normal's length behind the surface. For a hit at (0, 0) with the normal (0, 1),
    // the direction (1, 0) and size and range 1, the corners are (0, -1) and (1, 3).
    const Box zone = Box::FromMinMax(point - normal, point + normal * kZoneHeight + direction * (size * range));
    const int count = Physics::FindInBox(zone, 0, {.layers = layersToConsider, .triggers = false}, buffer);
    for (Collider* collider : std::span(buffer).first(static_cast<std::size_t>(count))) {
        // The zone can take in the hammer itself, which must not break or throw itself.
        if (&collider->Owner() != &Owner()) Hit(*collider, direction, push);
    }

    ExplosionEnabler::CreatePulseExplosion(Vec3(point, 0), kPulseForce * (charge + 1), kPulseRange, false, true);
}

Vec2 Mjolnir::ShowEffect(Vec2 point, Vec2 normal, float size) const {
    Transform& effect = PoolGenerator::Spawn(*hammerEffect, point).GetTransform();
    // A normal pointing up has an angle of 90 degrees and leaves the effect unturned. Its right
    // side then lies along the surface, and a negative x scale makes the push go left.
    effect.SetAngle(AngleOf(normal) - 90);
    const Vec2 direction = effect.LocalScale().x > 0 ? effect.Right() : -effect.Right();
    effect.SetLocalScale(effect.LocalScale() * size);
    return direction;
}

void Mjolnir::Hit(Collider& collider, Vec2 direction, Vec2 push) const {
    collider.Owner().Send(Messages::kBreak, direction);
    // Multiplying by the mass cancels it out of the result: light and heavy bodies gain the same
    // speed. A collider without a body is only broken and charged.
    if (Rigidbody* body = collider.Body()) body->ApplyImpulse(push * body->Mass());
    if (PhysicalBeh* object = World::FindPhysical(&collider.Owner()))
        object->SetCharge(object->Charge() + impactCharge);
}

} // namespace yard

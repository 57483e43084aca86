/*
 * Carries each bullet through air, liquid and matter in a coroutine on the connected component.
 * Emit fills a Bullet and starts Trace, which repeats Step until the bullet is spent, has gone its
 * full distance or finds nothing to do. Step slows the bullet in liquid, then picks one move:
 * CrossMatter inside a target, Strike when a ray meets one, or Fly in the open. The bullet's
 * previousCollider links these moves: it tells a fresh entry from a further step and shows when
 * Leave is due. Dispose clears the component and the cartridge, which Step checks first, and hands
 * the tracers still in use back to the pool.
 */
#include "devices/weapons/FiringEmitter.h"

#include <algorithm>
#include <cmath>

#include "bodies/limbs/BodyPartBehaviour.h"
#include "bodies/volumes/LavaBehaviour.h"
#include "bodies/volumes/Water.h"
#include "devices/weapons/BulletsPool.h"
#include "engine/async/Routine.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "world/GameLayers.h"
#include "world/World.h"
#include "world/physical/PhysicalBeh.h"
#include "world/utils/UtilsMath.h"

namespace yard {

namespace {

// Queries only see what lies in the plane of the items.
constexpr float kDepthRange = 0.1f;

// How liquids take the course and the speed of a bullet
constexpr float kLavaDampening = 1;
constexpr float kLavaDiversion = 20;
constexpr float kWaterDampening = 0.99999f;
constexpr float kWaterDiversion = 10;

// A spent bullet goes no further.
constexpr float kLeastSpeedShare = 0.05f;
constexpr float kSpentSpeedFactor = 0.1f;

// Pushes of a hit, over the impact force multiplier
constexpr float kCrossingPushScale = 4;
// Caps the impact before the multipliers: an impact force of 1 on a hardness of 3 gives 3, which
// is cut to 1.5.
constexpr float kSurfacePushLimit = 1.5f;
constexpr float kSurfacePushScale = 1.5f;

// A dead limb sometimes lets a bullet out further along.
constexpr float kDeadLimbTearChance = 0.3f;

// Tracer flight: a stretch a frame at 60 frames a second, and the fall of the bullet
constexpr float kReferenceFrameRate = 60;
// The share of its course that a bullet keeps in a sixtieth of a second, so the fall does not
// depend on the frame rate.
constexpr float kDropBase = 0.999f;
constexpr float kDropScale = 0.7f;
/// The distance that free flight adds to the damage.
constexpr float kFlightDamageDistanceShare = 0.1f;

/// The water's splash needs a surface some way ahead.
constexpr float kLeastWaterDistance = 0.5f;

constexpr float kExplosionOffset = 0.5f;

constexpr float kMinDirectionLength = 0.00001f;

// Directions too short to have a meaningful angle become zero, which avoids a division by zero.
// Callers cannot count on a unit vector in that case.
Vec2 NormalizedOrZero(Vec2 direction) {
    const float length = Length(direction);
    return length < kMinDirectionLength ? Vec2() : direction / length;
}

/// A dead limb.
bool IsDeadLimb(const SceneObject& object) {
    const auto* limb = object.GetComponent<BodyPartBehaviour>();
    return limb && limb->health <= 0;
}

// Only the line is switched. The object stays active, because Dispose takes an inactive tracer for
// one that is no longer in use.
void ShowTracer(SceneObject* tracer, bool shown) {
    if (!tracer) return;
    if (auto* line = tracer->GetComponent<LineRenderer>()) line->SetEnabled(shown);
}

void PlaceTracer(SceneObject* tracer, Vec2 origin, Vec2 direction, float length) {
    if (!tracer) return;
    Transform& transform = tracer->GetTransform();
    transform.SetPositionAndAngle(origin, AngleOf(direction));
    // The line is in local space, so its length lies along x and the transform's angle turns it.
    // The list must not be empty here; RequestTracer gives it two points.
    if (auto* line = tracer->GetComponent<LineRenderer>()) line->positions.back() = Vec2(length, 0);
}

} // namespace

// Water has a mask of its own and is left out of layersToHit, so it does not stop a bullet as a
// target; only TestWater looks for it.
FiringEmitter::FiringEmitter(Component& connected, std::shared_ptr<Cartridge> ammunition)
    : connectedBehaviour(&connected),
      cartridge(std::move(ammunition)),
      layersToHit(LayerMask::Of(GameLayers::kBounds) | LayerMask::Of(GameLayers::kObjects) |
                  LayerMask::Of(GameLayers::kCollidingDebris) | LayerMask::Of(GameLayers::kDebris)),
      waterLayer(LayerMask::Of(GameLayers::kWater)) {}

void FiringEmitter::Emit(Vec2 origin, Vec2 direction) {
    if (!connectedBehaviour || !cartridge) return;
    Bullet bullet{
        .origin = origin,
        .direction = NormalizedOrZero(direction),
        .speed = cartridge->startSpeed,
    };
    if (doTraversal && renderTracersIfTraversal) bullet.tracer = RequestTracer(origin);
    // The bullet is moved into the coroutine, which keeps its own state between frames, so several
    // bullets can be under way from one emitter.
    connectedBehaviour->StartRoutine(Trace(std::move(bullet)));
}

void FiringEmitter::Dispose() {
    bulletRicochetCallback = {};
    bulletEntryCallback = {};
    bulletExitCallback = {};
    // A coroutine that wakes up later finds this null in Step and ends without touching its
    // tracer, which is handed back below.
    connectedBehaviour = nullptr;
    cartridge = nullptr;
    // When the scene goes as a whole, the pool's tracers go with it.
    for (const Ref<SceneObject>& tracer : _tracers) {
        const bool inUse = tracer && tracer->ActiveSelf() && !tracer->IsPendingDestroy();
        if (inUse && BulletsPool::instance && !BulletsPool::instance->IsPendingDestroy())
            BulletsPool::instance->Return(tracer.Get());
    }
    _tracers.clear();
}

// Reads the cartridge without a check, so it may only be called while one is set. Step makes sure
// of that before any move.
float FiringEmitter::GetDamageForDistance(float totalDistance) const {
    return cartridge->damage * DamageMultiplierByDistance(totalDistance);
}

float FiringEmitter::DamageMultiplierByDistance(float distance) {
    // Falls from 2 close by to 0.5 far away: at 1 unit the sum is about 2.37 and is cut to 2, at
    // 10 units it is about 0.95, and at 100 units about 0.45, raised to 0.5.
    const float multiplier = 1.5f / distance + 0.7f / ((0.8f - distance) * 0.992f + distance);
    return std::isnan(multiplier) ? 2.0f : std::clamp(multiplier, 0.5f, 2.0f);
}

float FiringEmitter::SpeedMultiplierByDistance(float distance) {
    // Gives 10 at the muzzle, 1 at 5 units and 0.5 at 20. The floor of 0.1 keeps a distance of
    // zero from dividing by zero.
    return 1 / std::max(std::sqrt(distance * 0.2f), 0.1f);
}

Vec2 FiringEmitter::RandomisedAngle() const {
    return Random::InsideUnitCircle() * cartridge->penetrationRandomAngleMultiplier;
}

// The steps through matter follow each other at once; only free flight waits for the next frame. A loop rather than
// a routine for each step, since a bullet may take a few hundred of them.
Routine FiringEmitter::Trace(Bullet bullet) {
    for (;;) {
        const Outcome outcome = Step(bullet);
        if (outcome == Outcome::Ends) co_return;
        if (outcome == Outcome::Flies) co_await Wait::EndOfFrame();
    }
}

FiringEmitter::Outcome FiringEmitter::Step(Bullet& bullet) {
    // Disposed of while the bullet was in flight
    if (!connectedBehaviour || !cartridge) return Outcome::Ends;

    // Two separate limits: iterations count strikes, ricochets and steps through matter, while the
    // distance also grows in free flight.
    if (bullet.iteration >= maxBallisticsIterations || bullet.totalDistance >= maxTotalDistance) {
        ReturnTracer(bullet.tracer);
        return Outcome::Ends;
    }

    SlowDownInLiquid(bullet);
    // The share is clamped first, so a speed that hardness has driven below zero still counts as
    // 0.05. Near the muzzle the distance factor can lift that above the spent limit, and the
    // bullet goes on a little.
    const float speedFactor = std::clamp(bullet.speed / cartridge->startSpeed, kLeastSpeedShare, 1.0f) *
                              SpeedMultiplierByDistance(bullet.totalDistance);
    if (speedFactor <= kSpentSpeedFactor) {
        ReturnTracer(bullet.tracer);
        return Outcome::Ends;
    }

    // The point is tested before the ray, so a bullet already inside a target takes the next small
    // step through it and is not treated as striking its surface again.
    Collider* inside = Physics::FirstAtPoint(bullet.origin, FilterFor(layersToHit));
    if (PhysicalBeh* object = TargetOf(inside)) {
        CrossMatter(bullet, *inside, *object);
        return Outcome::GoesOn;
    }

    // No target holds the bullet any more, but the last move ended in one, so the exit is reported
    // before the way ahead is searched.
    if (bullet.previousCollider) Leave(bullet, kDeadLimbTearChance);

    const RayHit hit = Physics::CastRay(bullet.origin, bullet.direction, maxRange, FilterFor(layersToHit));
    if (PhysicalBeh* object = TargetOf(hit.collider.Get())) {
        Strike(bullet, hit, *object);
        return Outcome::GoesOn;
    }

    // Without traversal a single ray covers the whole range, so a miss ends the bullet at once.
    if (!doTraversal) return Outcome::Ends;
    Fly(bullet, speedFactor);
    return Outcome::Flies;
}

void FiringEmitter::SlowDownInLiquid(Bullet& bullet) {
    float dampening = 0;
    float diversion = 0;
    if (LavaBehaviour::IsPointInLava(bullet.origin)) {
        dampening = kLavaDampening;
        diversion = kLavaDiversion;
    } else if (Water::IsPointUnderWater(bullet.origin)) {
        dampening = kWaterDampening;
        diversion = kWaterDiversion;
    } else {
        return;
    }
    const float seconds = Time::Delta();
    // The jolt grows with the frame time: at 60 frames a second its radius is about 0.33 in lava
    // and 0.17 in water, against a direction of length one.
    bullet.direction = NormalizedOrZero(bullet.direction + Random::InsideUnitCircle() * (seconds * diversion));
    const float blend = std::clamp(Utils::GetLerpFactorDeltaTime(dampening, seconds), 0.0f, 1.0f);
    bullet.speed += (0 - bullet.speed) * blend;
}

void FiringEmitter::CrossMatter(Bullet& bullet, Collider& collider, PhysicalBeh& object) {
    const float hardness = HardnessOf(*object.properties);
    // Strike already stores its collider here, so the first step behind a struck surface counts as
    // a further step and sends no second shot message.
    if (bullet.previousCollider != &collider) {
        const float damage = GetDamageForDistance(bullet.totalDistance + kThicknessStepSize);
        ShowTracer(bullet.tracer.Get(), false);
        if (bullet.previousCollider) Leave(bullet, 1);
        // No ray found this entry, so there is no surface normal; the reversed course takes its
        // place.
        object.Owner().Send(Messages::kShot, MakeShot(-bullet.direction, bullet.origin, damage));
        if (bulletEntryCallback) bulletEntryCallback({&collider, bullet.direction, bullet.direction, bullet.origin});
        ExplodeRound(bullet, bullet.origin);
    } else {
        ++bullet.sameColliderIteration;
    }

    if (object.rigidbody) {
        const float push =
            cartridge->impactForce * hardness * kThicknessStepSize * kImpactForceMultiplier * kCrossingPushScale;
        object.rigidbody->ApplyForceAt(bullet.direction * push, bullet.origin);
    }

    bullet.origin += bullet.direction * kThicknessStepSize;
    bullet.direction += RandomisedAngle();
    // Paid again at every step, so thickness costs speed: after a strike on a hardness of 10, five
    // steps inside take another 50.
    bullet.speed -= hardness;
    ++bullet.iteration;
    bullet.totalDistance += kThicknessStepSize;
    bullet.previousCollider = &collider;
    bullet.shouldDoSplash = true;
}

// The bullet has left the previous collider at this step's origin, or a little further on in a dead limb, whose
// flesh tears.
void FiringEmitter::Leave(const Bullet& bullet, float chanceToTear) {
    // Needs a previousCollider; both callers test it first.
    Collider& previous = *bullet.previousCollider;
    PhysicalBeh* left = World::FindPhysical(&previous.GetTransform());
    SceneObject& object = left ? left->Owner() : previous.Owner();

    float depth = kThicknessStepSize;
    if (IsDeadLimb(object) && (chanceToTear >= 1 || Random::Value() < chanceToTear))
        depth += Random::Value() * kThicknessStepSize * static_cast<float>(bullet.sameColliderIteration);

    const float damage = GetDamageForDistance(bullet.totalDistance + kThicknessStepSize);
    // The origin already lies beyond the collider, so even the least depth goes one step back. For
    // a sheet thinner than a step this is the very point that Strike hit.
    const Vec2 point = bullet.origin - bullet.direction * depth;
    object.Send(Messages::kExitShot, MakeShot(bullet.direction, point, damage));
    if (bulletExitCallback) bulletExitCallback({&previous, bullet.direction, bullet.direction, point});
    ShowTracer(bullet.tracer.Get(), true);
}

void FiringEmitter::Strike(Bullet& bullet, const RayHit& hit, PhysicalBeh& object) {
    const float hardness = HardnessOf(*object.properties);
    const float damage = GetDamageForDistance(bullet.totalDistance + hit.distance);

    if (object.rigidbody) {
        const float impact = cartridge->impactForce;
        const float push = std::clamp(std::max(impact, hardness * impact), 0.0f, kSurfacePushLimit) *
                           kImpactForceMultiplier * kSurfacePushScale;
        object.rigidbody->ApplyForceAt(bullet.direction * push, bullet.origin);
    }

    // The push above comes first, so a glancing hit shoves its target too. A ricochet then skips
    // the shot message, the entry callback and the explosion.
    if (kUseRicochet && Ricochet(bullet, hit, *object.properties)) return;

    object.Owner().Send(Messages::kShot, MakeShot(hit.normal, hit.point, damage));
    if (bulletEntryCallback) bulletEntryCallback({hit.collider, hit.normal, bullet.direction, hit.point});
    ExplodeRound(bullet, hit.point);

    // Both calls measure from the old origin, so they must come before it moves to the hit.
    PlaceTracer(bullet.tracer.Get(), bullet.origin, bullet.direction, hit.distance);
    TestWater(bullet, damage);

    // One step beneath the surface, so that the next point query can find the collider from
    // within. If it finds no target there, Step reports the exit.
    bullet.origin = hit.point + bullet.direction * kThicknessStepSize;
    bullet.speed -= hardness;
    ++bullet.iteration;
    bullet.sameColliderIteration = 0;
    bullet.totalDistance += hit.distance;
    bullet.previousCollider = hit.collider;
}

bool FiringEmitter::Ricochet(Bullet& bullet, const RayHit& hit, const PhysicalProperties& material) {
    const float give = std::clamp(material.softness + material.brittleness, 0.0f, 1.0f);
    // Only materials with almost no give can deflect: a give of 0.01 already takes 1.5 off the
    // chance. With no give, a grazing dot product of 0.1 leaves 0.9 and a head-on hit leaves 0.
    const float chance = 1 - (give * 150 + std::abs(Dot(bullet.direction, hit.normal)));
    if (chance <= 0.05f || chance * ricochetChanceMultiplier <= Random::Value()) return false;

    const Vec2 reflected = bullet.direction - hit.normal * (2 * Dot(bullet.direction, hit.normal));
    if (bulletRicochetCallback) bulletRicochetCallback({hit.collider, hit.normal, reflected, hit.point});
    // Set off along the normal, outside the surface, so that the next point query does not take
    // the bullet to be inside it. The speed stays as it was.
    bullet.origin = hit.point + hit.normal * kThicknessStepSize;
    bullet.direction = NormalizedOrZero(reflected);
    ++bullet.iteration;
    bullet.sameColliderIteration = 0;
    bullet.totalDistance += hit.distance;
    bullet.previousCollider = nullptr;
    return true;
}

void FiringEmitter::Fly(Bullet& bullet, float speedFactor) {
    const float seconds = Time::Delta();
    // Step has searched just maxRange ahead, so a longer stretch could jump over a target. With a
    // range of 8, a factor of 0.25 and a sixtieth of a second, the bullet moves 4.
    const float stretch = std::min(maxRange, std::sqrt(speedFactor) * seconds * kReferenceFrameRate * maxRange);

    PlaceTracer(bullet.tracer.Get(), bullet.origin, bullet.direction, std::clamp(speedFactor, 0.0f, 1.0f) * maxRange);
    TestWater(bullet, GetDamageForDistance(bullet.totalDistance + stretch * kFlightDamageDistanceShare));

    const float drop = std::clamp(
        (1 - std::pow(kDropBase, seconds * kReferenceFrameRate)) * bulletDropMultiplier * kDropScale, 0.0f, 1.0f);
    bullet.direction = NormalizedOrZero(bullet.direction + (Vec2(0, -1) - bullet.direction) * drop);

    // Free flight is not counted against the steps through matter.
    bullet.origin += bullet.direction * stretch;
    bullet.sameColliderIteration = 0;
    bullet.totalDistance += stretch;
    // Step has already reported any exit, and clearing this keeps the next step from reporting it
    // again.
    bullet.previousCollider = nullptr;
}

// One splash for each stretch of flight that comes to the water from the air.
void FiringEmitter::TestWater(Bullet& bullet, float damage) {
    const RayHit hit = Physics::CastRay(bullet.origin, bullet.direction, maxRange, FilterFor(waterLayer));
    SceneObject* water = hit.HitObject();
    const bool found = water && hit.distance > kLeastWaterDistance && water->Layer() == GameLayers::kWater;
    if (found && bullet.shouldDoSplash) water->Send(Messages::kShot, MakeShot(hit.normal, hit.point, damage));
    // The flag stays down while the same surface remains ahead, so nearing it over several frames
    // makes one splash. A stretch without such a surface, or a step through matter, raises it
    // again.
    bullet.shouldDoSplash = !found;
}

void FiringEmitter::ExplodeRound(Bullet& bullet, Vec2 point) {
    // One explosion for each bullet at most, at the first target it enters; a ricochet does not
    // use it up.
    if (!bullet.canExplode || !explosiveRound) return;
    explosiveRoundParams.position = Vec3(point + bullet.direction * kExplosionOffset, 0);
    ExplosionEnabler::Explode(explosiveRoundParams);
    bullet.canExplode = false;
}

PhysicalBeh* FiringEmitter::TargetOf(const Collider* collider) const {
    if (!collider || !connectedBehaviour) return nullptr;
    Transform& transform = collider->GetTransform();
    // The gun's own collider is no target. The ray is not cast again behind it, so a barrel point
    // inside the gun would hide what lies ahead.
    if (&transform == &connectedBehaviour->GetTransform()) return nullptr;
    return World::FindPhysical(&transform);
}

float FiringEmitter::HardnessOf(const PhysicalProperties& material) {
    const float give = std::clamp(material.softness + material.brittleness, 0.0f, 1.0f);
    // Full give leaves only the absorption power, while no give adds nine times the hardness
    // multiplier.
    return material.bulletSpeedAbsorptionPower + kMaterialHardnessMultiplier * 2 * (1 - give) * 4.5f;
}

QueryFilter FiringEmitter::FilterFor(LayerMask layers) {
    return {.layers = layers, .minDepth = -kDepthRange, .maxDepth = kDepthRange, .hitAtStart = true};
}

Ref<SceneObject> FiringEmitter::RequestTracer(Vec2 origin) {
    if (!BulletsPool::instance) return {};
    SceneObject* tracer = BulletsPool::instance->Request(origin);
    if (!tracer) return {};
    // A pooled tracer may have flown before, and its old trail would otherwise stretch to the new
    // muzzle.
    if (auto* trail = tracer->GetComponent<TrailRenderer>()) trail->Clear();
    if (auto* line = tracer->GetComponent<LineRenderer>()) {
        line->useWorldSpace = false;
        line->width = tracerWidth;
        line->positions = {Vec2(), Vec2(maxRange, 0)};
        line->SetEnabled(true);
    }
    _tracers.insert(tracer);
    return tracer;
}

void FiringEmitter::ReturnTracer(Ref<SceneObject> tracer) {
    if (!tracer) return;
    // Taken off the list first, so that Dispose does not return the same tracer a second time.
    _tracers.erase(tracer);
    if (tracer->IsPendingDestroy()) return;
    if (BulletsPool::instance) {
        BulletsPool::instance->Return(tracer.Get());
    } else {
        Destroy(tracer.Get());
    }
}

} // namespace yard

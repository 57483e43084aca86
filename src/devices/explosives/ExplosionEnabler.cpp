/*
 * Turns the parameters of an explosion into impulses, messages, wounds and effects. Explode tests
 * for water, CreateExplosionWithWater picks the effect to show, and CreateFragmentationExplosion
 * then casts the rays, marks the surroundings and emits shrapnel. CreatePulseExplosion is a path
 * of its own: it searches a circle and pushes what it finds, without rays or wounds. Nothing is
 * stored here between calls.
 */
#include "devices/explosives/ExplosionEnabler.h"

#include <array>
#include <cmath>

#include "bodies/limbs/BodyPartBehaviour.h"
#include "bodies/volumes/Water.h"
#include "bodies/volumes/WaterEffects.h"
#include "bodies/wounds/BodyPartVisualBeh.h"
#include "catalogue/GameContentNames.h"
#include "devices/explosives/GlobalShrapnelEmitter.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "interaction/camera/CameraShakeController.h"
#include "world/GameLayers.h"
#include "world/Messages.h"
#include "world/World.h"
#include "world/decals/DecalData.h"
#include "world/physical/PhysicalBeh.h"

namespace yard {

namespace {

/// At most this many colliders take part in one query.
constexpr std::size_t kHitBufferSize = 64;
using HitBuffer = std::array<Ref<Collider>, kHitBufferSize>;

/// Unless asked for, rays pass through this layer.

constexpr float kPulseStrength = 3;
/// A pulse breaks what it meets when a draw of 0..9 is above its force.
constexpr int kBreakDraws = 10;

constexpr float kBlastMarkReachPerRange = 0.1f;
constexpr float kBlastMarkSize = 2;

constexpr float kLimbWoundIntensityPerForce = 0.5f;
constexpr float kLimbDamagePerForce = 1.5f;
constexpr float kMinWoundSize = 0.05f;
constexpr float kMaxWoundSize = 0.4f;

// Of the underwater effect
constexpr float kMinDepthReach = 7;
constexpr float kMaxDepthReach = 25;
constexpr float kUnderwaterScalePerRange = 0.1f;
constexpr float kUnderwaterScaleShare = 0.8f;

// Of the plain overload of Explode
constexpr unsigned kSimpleRayCount = 24;
constexpr float kSimpleRangePerForce = 2.5f;
constexpr float kLargeExplosionForce = 30;
constexpr float kSimpleDismemberChance = 0.025f;

// The count must not exceed the buffer's size, since taking a longer span is undefined.
std::span<Ref<Collider>> Found(HitBuffer& buffer, int count) {
    return std::span(buffer).first(static_cast<std::size_t>(count));
}

void PushAndBreak(Collider& collider, Vec3 position, float force, float range, bool breakObjects) {
    Rigidbody* body = collider.Body();
    if (!body) return;
    const Vec3 offset = collider.GetTransform().Position() - position;
    const double squaredDistance = static_cast<double>(glm::dot(offset, offset));
    // A collider exactly at the centre has no direction to be pushed in, and the division below
    // would be by zero.
    if (squaredDistance <= 0) return;

    const double squaredRange = static_cast<double>(range) * range;
    // The push is level within the range and falls with the square of the distance beyond it,
    // where a large collider may have its centre. Force 8 and range 10 give 24 at distance 5, but
    // 8 / 4 * 3 = 6 at distance 20.
    const double strength = force / std::max(squaredDistance / squaredRange, 1.0) * kPulseStrength;
    const Vec2 away = Vec2(offset) / static_cast<float>(std::sqrt(squaredDistance));
    // Below mass 1 the impulse shrinks with the mass, so light bodies gain no more speed than one
    // of mass 1.
    body->ApplyImpulse(away * static_cast<float>(strength * std::min(body->Mass(), 1.0f)));

    // At force 4 the draws 5 to 9 break the object, which is half of them.
    if (breakObjects && static_cast<float>(Random::RangeInt(0, kBreakDraws)) > force)
        collider.Owner().Broadcast(Messages::kBreak, -away * static_cast<float>(strength));
}

void MarkBlast(const ExplosionEnabler::ExplosionParameters& parameters) {
    if (!World::main) return;
    const Vec2 center(parameters.position);
    HitBuffer buffer;
    // Range 25 marks within 2.5; ranges under 10 still mark within 1.
    const float reach = std::max(parameters.range * kBlastMarkReachPerRange, 1.0f);
    const int count = Physics::FindInCircle(center, reach, {}, buffer);
    for (Collider* collider : Found(buffer, count)) {
        if (!collider) continue;
        PhysicalBeh* physical = World::FindPhysical(&collider->GetTransform());
        // Only a collider on the physical object itself counts, not one for which the lookup gives
        // another object.
        if (!physical || &physical->GetTransform() != &collider->GetTransform()) continue;
        const DecalAdditionalData mark(World::main->blastMarkDecal, collider->ClosestPoint(center), Color::White(),
                                       kBlastMarkSize);
        physical->Owner().Send(Messages::kDecal, mark);
    }
}

} // namespace

void ExplosionEnabler::CreatePulseExplosion(Vec3 position, float force, float range, bool soundAndEffects,
                                            bool breakObjects) {
    // The effect comes before the range test, so a pulse without range still shows but pushes
    // nothing.
    if (soundAndEffects) Instantiate(Resources::LoadTemplate(GameTemplates::Explosion), position, 0);
    if (range <= 0) return;

    // A buffer for each call: a machine that breaks here starts a pulse of its own.
    HitBuffer buffer;
    const LayerMask layers = LayerMask::Of(GameLayers::kObjects) | LayerMask::Of(GameLayers::kCollidingDebris) |
                             LayerMask::Of(GameLayers::kDebris);
    const int count = Physics::FindInCircle(Vec2(position), range, {.layers = layers}, buffer);
    for (const Ref<Collider>& collider : Found(buffer, count)) {
        if (collider) PushAndBreak(*collider, position, force, range, breakObjects);
    }
}

void ExplosionEnabler::Explode(const ExplosionParameters& parameters) {
    CreateExplosionWithWater(Water::IsPointUnderWater(Vec2(parameters.position)), parameters, true);
}

// Force 10 reaches 25 units with rays 15 degrees apart.
void ExplosionEnabler::Explode(Vec3 center, float force) {
    Explode(ExplosionParameters{
        .fragmentationRayCount = kSimpleRayCount,
        .position = center,
        .range = force * kSimpleRangePerForce,
        .fragmentForce = force,
        .createParticlesAndSound = true,
        .largeExplosionParticles = force > kLargeExplosionForce,
        .dismemberChance = kSimpleDismemberChance,
        .ballisticShrapnelCount = 0,
    });
}

// The parameters are taken by value, so that the fireball can be turned off here without touching
// the caller's. The rays, marks and shrapnel are the same in water as in air.
void ExplosionEnabler::CreateExplosionWithWater(bool isUnderWater, ExplosionParameters parameters, bool doSplash) {
    if (isUnderWater) {
        CreateUnderwaterExplosionEffect(parameters, doSplash);
        parameters.createParticlesAndSound = false;
    }
    CreateFragmentationExplosion(parameters);
}

void ExplosionEnabler::CreateUnderwaterExplosionEffect(const ExplosionParameters& parameters, bool doSplash) {
    const Vec2 center(parameters.position);
    const Water* water = Water::GetWaterAtPoint(center);
    SceneObject& effect =
        Instantiate(Resources::LoadTemplate(GameTemplates::UnderwaterExplosion), parameters.position, 0);
    if (auto* behaviour = effect.GetComponent<UnderwaterExplosionBehaviour>()) {
        // If no water is found at the centre, the centre's own height stands in for the surface.
        behaviour->givenTop = water ? water->GetGlobalSurfaceLevel() : center.y;
        behaviour->doSplash = doSplash;
        behaviour->maxDistanceToSurface = std::clamp(parameters.range, kMinDepthReach, kMaxDepthReach);
    }
    const float share = parameters.range * kUnderwaterScalePerRange;
    // This comes to 0.8 + 0.02 * range: range 10 gives scale 1 and range 20 gives 1.2, so the
    // effect grows far more slowly than the range.
    const float scale = share + (1 - share) * kUnderwaterScaleShare;
    effect.GetTransform().SetLocalScale(Vec3(scale, scale, scale));
}

void ExplosionEnabler::CreateExplosionWithWater(bool isUnderWater, const ExplosionParameters& parameters, float,
                                                bool doSplash) {
    CreateExplosionWithWater(isUnderWater, parameters, doSplash);
}

void ExplosionEnabler::CreateUnderwaterExplosionEffect(const ExplosionParameters& parameters, float, bool doSplash) {
    CreateUnderwaterExplosionEffect(parameters, doSplash);
}

// The shake and the marks do not depend on the rays: with a ray count of 0 the loop is skipped and
// both still happen.
void ExplosionEnabler::CreateFragmentationExplosion(const ExplosionParameters& parameters) {
    const Vec2 center(parameters.position);
    if (CameraShakeController::main) CameraShakeController::main->Shake(parameters.fragmentForce, center, 1);
    if (parameters.createParticlesAndSound) {
        // This effect is optional; without its template the explosion goes on unseen.
        if (const SceneObject* effect = Resources::FindTemplate(GameTemplates::FlammablesExplosion))
            Instantiate(*effect, parameters.position, 0);
    }
    for (unsigned index = 0; index < parameters.fragmentationRayCount; ++index) {
        FragmentationRay(index, parameters.fragmentationRayCount, center, parameters.range, parameters.fragmentForce,
                         parameters.dismemberChance);
    }
    MarkBlast(parameters);
    if (parameters.ballisticShrapnelCount > 0 && GlobalShrapnelEmitter::instance)
        GlobalShrapnelEmitter::instance->EmitShrapnel(center, parameters.ballisticShrapnelCount);
}

void ExplosionEnabler::CreateFragmentationExplosion(unsigned rayCount, Vec3 position, float range, float fragmentForce,
                                                    bool particlesAndSound, bool largeParticles, float dismemberChance,
                                                    int shrapnelCount) {
    CreateFragmentationExplosion(ExplosionParameters{
        .fragmentationRayCount = rayCount,
        .position = position,
        .range = range,
        .fragmentForce = fragmentForce,
        .createParticlesAndSound = particlesAndSound,
        .largeExplosionParticles = largeParticles,
        .dismemberChance = dismemberChance,
        .ballisticShrapnelCount = shrapnelCount,
    });
}

// Each ray acts by itself on the object it hits. A wide object may stop several rays and then
// takes the message, the push and any wound once for each.
void ExplosionEnabler::FragmentationRay(unsigned index, unsigned count, Vec2 center, float range, float force,
                                        float dismemberChance) {
    // The cast makes the division a fractional one; between whole numbers every index below the
    // count would give angle 0. Index 6 of 24 points straight up, at 90 degrees.
    const double radians = static_cast<double>(index) / count * 2 * std::numbers::pi;
    const Vec2 direction(static_cast<float>(std::cos(radians)), static_cast<float>(std::sin(radians)));
    const RayHit hit = Physics::CastRay(center, direction, range,
                                        {.layers = ~LayerMask::Of(GameLayers::kIgnoreRaycast), .hitAtStart = true});
    SceneObject* object = hit.HitObject();
    if (!object) return;

    const Ref<Collider> collider = hit.collider;
    // Sent for whatever was hit, limb or not, and before the push.
    object->Broadcast(Messages::kOnFragmentHit, force);
    if (hit.body) {
        // The push runs from the blast to the collider's position, not along the ray, but acts at
        // the point of impact, so a hit off the centre of mass also spins the body. If the two
        // positions coincide there is no push, as a zero vector cannot be normalised.
        const Vec2 towards = collider ? Vec2(collider->GetTransform().Position()) - center : Vec2();
        const Vec2 push = LengthSquared(towards) > 0 ? Normalized(towards) : Vec2();
        hit.body->ApplyImpulseAt(push * force, hit.point);
    }

    // The limb is looked for on the collider's own object, which need not be the one that got the
    // message.
    SceneObject* struck = collider ? &collider->Owner() : object;
    if (!struck->HasTag(GameTags::kLimb)) return;
    Log::Info("fragmentForce {0}!!!!!", force);
    if (auto* visual = struck->GetComponent<BodyPartVisualBeh>()) {
        // The intensity is full from force 2 on, while the size keeps growing: force 10 gives
        // between 0.5 and 4.
        visual->AddDamagePoint(DamageType::Explosion, hit.point,
                               std::clamp(force * kLimbWoundIntensityPerForce, 0.0f, 1.0f),
                               Random::Range(kMinWoundSize, kMaxWoundSize) * force);
    }
    if (auto* limb = struck->GetComponent<BodyPartBehaviour>()) {
        // Force 10 deals 15 damage. The draw for slicing is made for each ray, so a limb hit by
        // three rays runs the risk three times.
        limb->Damage(force * kLimbDamagePerForce);
        if (Random::Value() < dismemberChance) limb->Slice();
    }
}

} // namespace yard

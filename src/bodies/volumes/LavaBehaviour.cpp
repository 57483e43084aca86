/*
 * Turns a trigger collider into lava: in each physics step, OnStep looks up the solid colliders
 * inside it, traces them to their physical objects and passes the dynamic ones through BogDown,
 * SetInLava and Heat in turn. The submerged share that BogDown returns decides how fast Heat warms
 * the object. _previousVictims carries objects from step to step, so that one no longer found has
 * its flag cleared. A static list, kept by OnCreate and OnDestroy, serves the point lookups.
 */
#include "bodies/volumes/LavaBehaviour.h"

#include <array>
#include <cmath>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "world/World.h"
#include "world/physical/PhysicalBeh.h"

namespace yard {

namespace {

/// Splashes closer together than this are mostly skipped.
constexpr float kSplashInterval = 0.25f;
// Compared with the mass to the power 0.1, not with the mass itself: 0.8 is reached at a mass of
// about 0.107.
constexpr float kHeavyEnough = 0.8f;

std::vector<Ref<LavaBehaviour>>& Lavas() {
    static std::vector<Ref<LavaBehaviour>> lavas;
    return lavas;
}

} // namespace

void LavaBehaviour::Describe(TypeBuilder<LavaBehaviour>& type) {
    type.Field("lavaTemperature", &LavaBehaviour::lavaTemperature);
    type.Field("trigger", &LavaBehaviour::trigger);
    type.Field("contactFilter", &LavaBehaviour::contactFilter);
    type.Field("transferRate", &LavaBehaviour::transferRate);
    type.Field("dampening", &LavaBehaviour::dampening);
    type.Field("buoyancy", &LavaBehaviour::buoyancy);
    type.Field("impactTemplate", &LavaBehaviour::impactTemplate);
}

// Where pools overlap, the one created first wins, as the list keeps the order of creation.
LavaBehaviour* LavaBehaviour::GetLavaAtPoint(Vec2 worldPoint) {
    for (const Ref<LavaBehaviour>& lava : Lavas()) {
        if (lava && lava->Owner().ActiveInHierarchy() && lava->trigger && lava->trigger->Contains(worldPoint)) {
            return lava.Get();
        }
    }
    return nullptr;
}

void LavaBehaviour::OnCreate() {
    Lavas().emplace_back(this);
}

void LavaBehaviour::OnDestroy() {
    std::erase(Lavas(), Ref<LavaBehaviour>(this));
}

void LavaBehaviour::OnStep() {
    if (!trigger) return;
    static std::array<Ref<Collider>, kBufferSize> victims;
    const int count = Physics::FindOverlapping(*trigger, {.layers = contactFilter, .triggers = false}, victims);
    // Marks are dropped here and set again for whatever is found, so an entry still unmarked after
    // the loop has left the lava.
    for (auto& [victim, marked] : _previousVictims) marked = false;
    for (int i = 0; i < count; ++i) {
        Collider* collider = victims[static_cast<std::size_t>(i)].Get();
        PhysicalBeh* victim = collider ? World::FindPhysical(&collider->GetTransform()) : nullptr;
        if (!victim || !victim->rigidbody || !victim->rigidbody->IsDynamic()) continue;
        _previousVictims[victim] = true;
        const float share = BogDown(*victim);
        SetInLava(*victim, true);
        Heat(*victim, share);
    }
    for (auto entry = _previousVictims.begin(); entry != _previousVictims.end();) {
        if (entry->second) {
            ++entry;
            continue;
        }
        // A victim destroyed in the meantime gives null here and is simply erased.
        if (PhysicalBeh* victim = entry->first.Get()) SetInLava(*victim, false);
        entry = _previousVictims.erase(entry);
    }
}

float LavaBehaviour::BogDown(PhysicalBeh& victim) const {
    Rigidbody& body = *victim.rigidbody;
    const auto points = victim.localColliderGridPoints.size();
    if (points == 0) return 0;
    const float mass = body.Mass();
    const float k = std::pow(mass, 0.1f);
    // Applied once per submerged point, so it compounds: at mass 1 it is 0.995, and ten points
    // inside leave 0.951 of the speed. The floor of 0.796 is 0.8 * 0.995, so the two branches meet
    // without a jump.
    const float cut = k >= kHeavyEnough ? std::min(k, 1.0f) * 0.995f : 0.796f;
    std::size_t inside = 0;
    for (const Vec2& local : victim.localColliderGridPoints) {
        const Vec2 point = victim.GetTransform().TransformPoint(local);
        if (!trigger->Contains(point)) continue;
        ++inside;
        body.ApplyForceAt(-body.VelocityAt(point) * dampening * Clamp(mass, 0, 1), point);
        body.SetVelocity(body.Velocity() * cut);
        body.SetAngularVelocity(body.AngularVelocity() * cut);
        if (buoyancy > 0) body.ApplyForceAt(-Physics::Gravity() * buoyancy * mass / static_cast<float>(points), point);
    }
    if (inside == points) {
        body.SetVelocity(body.Velocity() * 0.95f);
        body.SetAngularVelocity(body.AngularVelocity() * 0.95f);
    }
    return static_cast<float>(inside) / static_cast<float>(points);
}

void LavaBehaviour::Heat(PhysicalBeh& victim, float submergedShare) const {
    if (!victim.simulateTemperature) return;
    victim.Ignite(false);
    const float capacity = victim.GetHeatCapacity();
    // With half the points inside, a transferRate of 0.01 and a capacity of 0.1, the rate is 0.05:
    // an object at 25 gains 47.5 towards 975. Without heat capacity it takes on the lava's
    // temperature at once.
    const float rate = capacity > 0 ? Clamp01(submergedShare * transferRate / capacity) : 1.0f;
    victim.temperature += (lavaTemperature - victim.temperature) * rate;
}

void LavaBehaviour::SetInLava(PhysicalBeh& victim, bool inLava) {
    // Only a change of state goes on, so staying in the lava raises no further splashes.
    if (victim.isInLava == inLava) return;
    victim.isInLava = inLava;
    CreateSplash(Vec2(victim.GetTransform().Position()), std::sqrt(victim.objectArea));
}

void LavaBehaviour::CreateSplash(Vec2 point, float size) {
    if (Time::Now() - _lastImpactSplashTime <= kSplashInterval && Random::Value() <= 0.9f) return;
    _lastImpactSplashTime = Time::Now();
    if (!impactTemplate || !trigger) return;
    SceneObject& splash = Instantiate(*impactTemplate, trigger->ClosestPoint(point), 0);
    if (auto* particles = splash.GetComponent<ParticleSystem>()) particles->radius = size;
}

} // namespace yard

/*
 * Drives a spray from two triggers, a held use of the object and calls of Shoot, and turns it into
 * volleys of rays. OnFrame is the hub: it starts and stops sound and particles, and calls
 * CastVolley when _time runs past the threshold. CastVolley finds the objects near the ray ends
 * and hands them to Treat, which heats and ignites them or puts them out. The particles are mere
 * show: what burns is decided by the rays.
 */
#include "devices/weapons/Flamethrower.h"

#include <array>

#include "engine/core/Random.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "sound/SoundManagerWrapper.h"
#include "world/World.h"
#include "world/physical/PhysicalBeh.h"

namespace yard {

namespace {

/// Fire from the shell goes on this long after its last call.
constexpr float kShootHoldSeconds = 0.1f;
// _time starts again from zero after a volley, so time beyond this is dropped and a long frame
// still casts one volley.
constexpr float kVolleySeconds = 0.02f;
/// Around the end of each ray.
constexpr float kTreatedRadius = 0.5f;
constexpr std::size_t kTreatedBufferSize = 16;
constexpr double kHeatPerSecond = 5;
constexpr float kMaxPush = 0.2f;

} // namespace

void Describe(EnumBuilder<Flamethrower::SprayEffect>& type) {
    type.Names({"Ignite", "Extinguish"});
}

void Flamethrower::Describe(TypeBuilder<Flamethrower>& type) {
    type.Base<Shootingcontroller>();
    type.Field("sprayTemplate", &Flamethrower::sprayTemplate);
    type.Field("muzzle", &Flamethrower::muzzle);
    type.Field("effect", &Flamethrower::effect);
    type.Field("rayLayers", &Flamethrower::rayLayers);
    type.Field("point", &Flamethrower::point);
    type.Field("rayCount", &Flamethrower::rayCount);
    type.Field("range", &Flamethrower::range);
    type.Field("angle", &Flamethrower::angle);
    type.Field("soundName", &Flamethrower::soundName);
    type.Property("IsSpraying", &Flamethrower::IsSpraying);
    type.Inject(&Flamethrower::Construct);
}

void Flamethrower::OnCreate() {
    _phys = GetComponent<PhysicalBeh>();
    if (!sprayTemplate) return;
    Transform& parent = muzzle ? *muzzle : GetTransform();
    SceneObject& spray = Instantiate(*sprayTemplate, &parent);
    spray.GetTransform().SetLocalPosition(Vec2());
    _spray = spray.GetComponentInChildren<ParticleSystem>();
    if (_spray) _spray->Stop();
}

// The end moves with each call: one at 2 s keeps the spray on until 2.1 s, so a caller that
// repeats sooner gets an unbroken spray.
void Flamethrower::Shoot() {
    isShootContinious = true;
    _shootEndTime = Time::Now() + kShootHoldSeconds;
}

bool Flamethrower::IsSpraying() const {
    return _spray && _spray->IsPlaying();
}

// The spray is a child that already mirrors with the sprayer, so it keeps its own local turn.
void Flamethrower::ObjectMirrored() {
    if (!_spray) return;
    const bool mirrored = _phys && _phys->isMirrored;
    _spray->GetTransform().SetLocalEulerAngles(Vec3(0, mirrored ? 180.0f : 0.0f, 0));
}

void Flamethrower::OnFrame() {
    _time += Time::Delta();
    const bool inUse = _phys && _phys->IsBeingUsedContinuously();

    if ((_phys && _phys->StartedBeingUsedContinuously()) || (isShootContinious && !IsSpraying())) {
        _time = 0;
        StartSpray();
    }
    // Only a spray kept up by Shoot ends by time; a held use overrides the deadline.
    if (!inUse && isShootContinious && IsSpraying() && Time::Now() > _shootEndTime) {
        isShootContinious = false;
        StopSpray();
    }
    if ((inUse || isShootContinious) && !(_phys && _phys->wetness > 0)) {
        _time += Time::Delta();
        if (_time > kVolleySeconds) {
            _time = 0;
            CastVolley();
        }
    }
    if (_phys && _phys->StoppedBeingUsedContinuously()) StopSpray();
}

// A sprayer that is put away or destroyed while it runs falls silent.
void Flamethrower::OnDisable() {
    isShootContinious = false;
    StopSpray();
}

void Flamethrower::StartSpray() {
    // A voice that is still held is not doubled when the spray starts again.
    if (_sounds && !_voice) _voice = _sounds->Play(soundName);
    if (_spray) _spray->Play();
}

void Flamethrower::StopSpray() {
    if (_sounds) _sounds->FadeOutAndForget(_voice);
    if (_spray) _spray->Stop();
}

void Flamethrower::CastVolley() {
    const Transform& transform = GetTransform();
    const Vec2 center = transform.TransformPoint(point);
    // A negative x scale does not show in the angle, so half a turn is added to make the fan face
    // the mirrored way.
    const float baseAngle = transform.Angle() + (transform.LocalScale().x <= 0 ? 180.0f : 0.0f);

    std::array<Ref<Collider>, kTreatedBufferSize> near;
    for (int ray = 0; ray < rayCount; ++ray) {
        // With 16 rays over 30 degrees the steps are 1.875: the first ray lies 15 degrees below
        // the axis, the last 13.125 above it.
        const float degrees = static_cast<float>(ray) / static_cast<float>(rayCount) * angle + baseAngle - angle * 0.5f;
        const Vec2 direction = DirectionOf(degrees);
        const RayHit hit = Physics::CastRay(center, direction, range, {.layers = rayLayers});
        if (!hit) continue;
        const int count = Physics::FindInCircle(hit.point, kTreatedRadius, {}, near);
        for (const Ref<Collider>& collider : std::span(near).first(static_cast<std::size_t>(count))) {
            if (!collider) continue;
            PhysicalBeh* object = World::FindPhysical(&collider->GetTransform());
            // An object counts only through a collider on its own transform, not on a child.
            // Nothing marks it as treated, so several rays of a volley can heat and push it again.
            if (object && &object->GetTransform() == &collider->GetTransform()) Treat(*object, direction);
        }
    }
}

void Flamethrower::Treat(PhysicalBeh& object, Vec2 direction) const {
    if (effect == SprayEffect::Ignite) {
        // A greater heat capacity slows the rise: with a frame of 0.02 s and a capacity of 2 it is
        // 0.05 per treatment.
        const double rise = static_cast<double>(Time::Delta()) / object.GetHeatCapacity() * kHeatPerSecond;
        object.temperature = static_cast<float>(object.temperature + rise);
        object.Ignite(false);
        if (object.onFire) object.burnIntensity = 1;
    } else {
        object.Extinguish();
        object.burnIntensity = 0;
    }
    if (object.rigidbody) object.rigidbody->ApplyForce(direction * Random::Range(0, kMaxPush));
}

} // namespace yard

/*
 * Saws whatever touches the edge: it shakes victims, holds soft ones by friction, kicks back from
 * hard ones, and deals slices and hits at random. OnStep sets the order: the speed decays first,
 * HandleContacts then renews the holds using that speed, and the mode and its sound follow from
 * whether holds remain. The chain's pictures run apart from this in a routine that UpdateActivated
 * starts and stops.
 */
#include "devices/melee/Chainsaw.h"

#include <array>

#include "devices/weapons/Shot.h"
#include "engine/async/Wait.h"
#include "engine/core/Random.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Joints.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/SpriteRenderer.h"
#include "sound/SoundManagerWrapper.h"
#include "world/physical/PhysicalBeh.h"

namespace yard {

namespace {

constexpr float kSawingStrength = 2;
constexpr float kClampingStrength = 500;
constexpr float kShakeRadiansPerSecond = 85;
constexpr float kVictimShakeShare = 0.5f;
constexpr float kKickbackForce = 50;
// In each step
constexpr float kSliceChance = 0.005f;
constexpr float kSliceChancePerCharge = 0.1f;
constexpr float kHitChance = 0.15f;

constexpr float kChargeToStartSparks = 1;
constexpr float kChargeToKeepSparks = 5;
constexpr float kChainFrameSeconds = 0.025f;

bool Happens(float chance) {
    // A chance of 0.15 needs a value above 0.85. A chance over 1 makes the bound negative, so it
    // succeeds every time.
    return Random::Value() > 1 - chance;
}

} // namespace

void Describe(EnumBuilder<Chainsaw::ChainsawMode>& type) {
    type.Names({"Disable", "Idle", "Throttle"});
}

void Chainsaw::Describe(TypeBuilder<Chainsaw>& type) {
    type.Base<BladeBase>();
    type.Field("sawCollider", &Chainsaw::sawCollider);
    type.Field("overchargeSystem", &Chainsaw::overchargeSystem);
    type.Field("rotationSpeedDecay", &Chainsaw::rotationSpeedDecay);
    type.Field("useRotationSpeedAddition", &Chainsaw::useRotationSpeedAddition);
    type.Field("speedCutThreshold", &Chainsaw::speedCutThreshold);
    type.Field("damage", &Chainsaw::damage);
    type.Field("idleSound", &Chainsaw::idleSound);
    type.Field("throttleSound", &Chainsaw::throttleSound);
    type.Field("chainSprites", &Chainsaw::chainSprites);
    type.Field("chainDisplay", &Chainsaw::chainDisplay);
    type.Property("Mode", &Chainsaw::Mode);
    type.Property("CurrentSpeed", &Chainsaw::CurrentSpeed);
}

void Chainsaw::UpdateActivated(bool isActivated) {
    SetMode(isActivated ? ChainsawMode::Idle : ChainsawMode::Disable);
    if (!isActivated) {
        _chainAnimation.Stop();
    } else if (!_chainAnimation) {
        _chainAnimation = StartRoutine(AnimateChain());
    }
}

void Chainsaw::SetMode(ChainsawMode mode) {
    _mode = mode;
    // Each call restarts the sound, even for the same mode, so OnStep calls this only when the
    // mode has to change.
    Sounds().FadeOutAndForget(_sound);
    if (mode != ChainsawMode::Disable)
        _sound = Sounds().Play(mode == ChainsawMode::Throttle ? throttleSound : idleSound);
}

Routine Chainsaw::AnimateChain() {
    // Also keeps the routine from starting on an empty list, where the remainder below would
    // divide by zero.
    while (chainDisplay && !chainSprites.empty()) {
        co_await Wait::Seconds(kChainFrameSeconds);
        _chainFrame = (_chainFrame + 1) % chainSprites.size();
        chainDisplay->sprite = chainSprites[_chainFrame];
    }
}

Vec2 Chainsaw::ForceVector() const {
    const float charge = physicalBeh->Charge();
    // The force circles at 85 radians a second, a little faster with charge, which is felt as
    // shaking. At a speed of 3 and a charge of 1 its size is 3 * 2 * 2 = 12.
    const float phase = Time::Now() * (charge + kShakeRadiansPerSecond);
    return Vec2(std::cos(phase), -std::sin(phase)) * (_currentSpeed * (charge + 1) * 2);
}

float Chainsaw::ConnectionStrength() const {
    // The weak hold lets a sawing blade slide through the victim, and the strong one makes it
    // stick when it is not sawing.
    return IsSawing() ? kSawingStrength : kClampingStrength;
}

void Chainsaw::OnStep() {
    _currentSpeed = _mode == ChainsawMode::Disable ? 0 : _currentSpeed * rotationSpeedDecay;
    HandleContacts();
    // Judged after the contacts are handled, so the mode matches this step's holds. The two tests
    // exclude each other, and a disabled saw passes neither.
    if (_mode == ChainsawMode::Idle && !_softConnections.empty()) SetMode(ChainsawMode::Throttle);
    if (_mode == ChainsawMode::Throttle && _softConnections.empty()) SetMode(ChainsawMode::Idle);
    sawCollider->SetTrigger(false);
    if (overchargeSystem) UpdateSparks();
}

void Chainsaw::HandleContacts() {
    // Every hold is presumed lost until SawHeld finds its victim touching the edge again; those
    // still marked at the end are released.
    for (SoftConnection& connection : _softConnections) connection.shouldBeDeleted = true;

    // The size limits a step to eight overlapping colliders.
    std::array<Ref<Collider>, 8> buffer;
    const int count = Physics::FindOverlapping(Edge(), {.layers = layerMask, .triggers = false}, buffer);
    for (Collider* collider : std::span(buffer).first(static_cast<std::size_t>(count))) {
        const Ref<PhysicalBeh> victim = FindVictim(*collider);
        if (!victim) continue;
        victim->rigidbody->ApplyLocalForce(ForceVector() * kVictimShakeShare);

        // Looked up afresh for each collider, because MeetNew can grow the list and invalidate
        // iterators into it. The match is by victim, so a second collider of the same body uses
        // the existing hold instead of adding another.
        const auto held = std::ranges::find(_softConnections, victim, &SoftConnection::phys);
        if (held != _softConnections.end()) {
            SawHeld(*held);
        } else if (IsSawing()) {
            MeetNew(*victim, *collider);
        }
    }

    for (const SoftConnection& connection : _softConnections) {
        // Release leaves the entry in the list, so erasing can wait until this loop is over.
        if (connection.shouldBeDeleted) Release(connection);
    }
    std::erase_if(_softConnections, [](const SoftConnection& connection) { return connection.shouldBeDeleted; });
}

void Chainsaw::SawHeld(SoftConnection& connection) {
    // A hold that has lost its joint, victim or collider keeps its mark.
    if (!connection.IsWhole()) return;
    connection.shouldBeDeleted = false;
    FollowEdge(connection);
    // Set anew in each step, because IsSawing may have changed since the last one.
    connection.joint->SetMaxForce(ConnectionStrength());
    connection.joint->SetMaxTorque(ConnectionStrength());

    if (!IsSawing()) return;
    // A charge of 2 gives a chance of 0.005 + 0.2 = 0.205. A step brings either a slice or a
    // possible hit, never both.
    if (Happens(kSliceChance + kSliceChancePerCharge * physicalBeh->Charge())) {
        connection.phys->Owner().Broadcast(Messages::kSlice);
    } else {
        MaybeHit(*connection.phys, GetHitPoint(*connection.coll));
    }
}

void Chainsaw::MeetNew(PhysicalBeh& victim, Collider& collider) {
    const float softness = victim.properties->softness;
    if (softness >= minSoftness) return SoftConnect(victim, collider, ConnectionStrength(), ConnectionStrength());

    const Vec2 point = GetHitPoint(collider);
    // Harder material kicks more: a softness of 0.2 gives 0.8 * 50 = 40. The push acts on the saw
    // at the contact point, so it can also twist it.
    physicalBeh->rigidbody->ApplyForceAt(TowardsSaw(point) * ((1 - softness) * kKickbackForce), point);
    MaybeHit(victim, point);
}

void Chainsaw::MaybeHit(const PhysicalBeh& victim, Vec2 point) const {
    if (!Happens(kHitChance)) return;
    // The normal points from the wound back to the saw, the same direction as the kickback.
    const Shot hit{.normal = TowardsSaw(point), .point = point, .damage = damage, .triggersExplosiveOverride = false};
    victim.Owner().Broadcast(Messages::kShot, hit);
}

Vec2 Chainsaw::TowardsSaw(Vec2 point) const {
    return Normalized(Vec2(GetTransform().Position()) - point);
}

void Chainsaw::UpdateSparks() const {
    // A saw that is not sawing counts as uncharged, which stops the sparks whatever its real
    // charge.
    const float charge = IsSawing() ? physicalBeh->Charge() : 0;
    if (charge > kChargeToStartSparks && !overchargeSystem->IsPlaying()) {
        overchargeSystem->Play();
    } else if (charge <= kChargeToKeepSparks) {
        overchargeSystem->Stop();
    }
}

} // namespace yard

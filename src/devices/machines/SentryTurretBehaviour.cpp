/*
 * Runs a turret as a state machine that advances in each physics step: idle until there is a
 * target, firing while it is in sight, searching once it is lost, and panicking when tipped over.
 * The trigger callbacks pick the target, and target and directTarget are set and cleared together.
 * OnStep deals with destruction first, then with the disabled state, then with Think, flight and
 * tipping, so tipping can override the state that Think chose. OnFrame runs the timers that the
 * repeated sounds and the panic depend on.
 */
#include "devices/machines/SentryTurretBehaviour.h"

#include "bodies/character/LivingBeing.h"
#include "bodies/limbs/BodyPartBehaviour.h"
#include "catalogue/GameContentNames.h"
#include "devices/weapons/Shot.h"
#include "engine/assets/Resources.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "interaction/camera/CameraShakeController.h"
#include "world/ItemRoot.h"
#include "world/World.h"
#include "world/destruction/Destructible.h"
#include "world/physical/PhysicalBeh.h"
#include "world/utils/UtilsObjects.h"
#include "world/utils/UtilsPhysics.h"

namespace yard {

namespace {

// What blows it up
constexpr float kBurntThrough = 0.9f;
constexpr float kMeltingTemperature = 2500;
constexpr float kOvercharge = 500;

// A burning turret speaks on about one step in ten, and then only if its audio source is silent.
constexpr float kOnFireLineDraw = 0.9f;
/// The share of the times that it comments on finding or losing a target.
constexpr float kCommentDraw = 0.2f;
constexpr float kPingSeconds = 1.1f;
constexpr float kSearchSeconds = 4;
constexpr float kAlarmSeconds = 0.135f;
constexpr float kAlarmVolume = 0.2f;
// Compared with a squared length, so the velocity has to change by about 10.5 within one step.
constexpr float kFlightVelocityChange = 110;
/// Its up axis against the vertical, below which it is tipped over.
constexpr float kUprightness = 0.8f;
constexpr float kPanicSeconds = 1;
constexpr float kSightRange = 100;
constexpr int kSightSteps = 8;
constexpr float kExplosionShake = 10;

} // namespace

void Describe(EnumBuilder<SentryTurretAIState>& type) {
    type.Names({"Idle", "Firing", "Searching", "Panicking"});
}

void SentryTurretBehaviour::Describe(TypeBuilder<SentryTurretBehaviour>& type) {
    type.Field("turretGun", &SentryTurretBehaviour::turretGun);
    type.Field("targetAcquired", &SentryTurretBehaviour::targetAcquired);
    type.Field("targetLost", &SentryTurretBehaviour::targetLost);
    type.Field("flying", &SentryTurretBehaviour::flying);
    type.Field("shotAt", &SentryTurretBehaviour::shotAt);
    type.Field("onFire", &SentryTurretBehaviour::onFire);
    type.Field("tipped", &SentryTurretBehaviour::tipped);
    type.Field("retiring", &SentryTurretBehaviour::retiring);
    type.Field("alarm", &SentryTurretBehaviour::alarm);
    type.Field("ping", &SentryTurretBehaviour::ping);
    type.Field("active", &SentryTurretBehaviour::active);
    type.Field("pistonDeploy", &SentryTurretBehaviour::pistonDeploy);
    type.Field("pistonRetract", &SentryTurretBehaviour::pistonRetract);
    type.Field("seeTrigger", &SentryTurretBehaviour::seeTrigger);
    type.Field("blockingLayers", &SentryTurretBehaviour::blockingLayers);
    type.Field("audioSource", &SentryTurretBehaviour::audioSource);
    type.Field("state", &SentryTurretBehaviour::state);
    type.Field("disabled", &SentryTurretBehaviour::disabled);
    type.Property("HasTarget", &SentryTurretBehaviour::HasTarget);
    type.Method(Messages::kShot, &SentryTurretBehaviour::OnShot);
    type.Method(Messages::kOnEMPHit, &SentryTurretBehaviour::OnEMPHit);
    type.Method("Disable", &SentryTurretBehaviour::Disable);
    type.Method("Explode", &SentryTurretBehaviour::Explode);
}

void SentryTurretBehaviour::OnCreate() {
    _phys = GetComponent<PhysicalBeh>();
    _body = GetComponent<Rigidbody>();
    state = SentryTurretAIState::Idle;
}

void SentryTurretBehaviour::OnStart() {
    // A turret can start with the disabled field already set, without Disable having run, so the
    // gun is told here.
    if (disabled && turretGun) turretGun->Disable();
}

bool SentryTurretBehaviour::HasTarget() const {
    // target is the being and directTarget the piece of it that is aimed at; code that uses either
    // relies on both being there.
    return target && directTarget;
}

// A new line replaces the source's clip, while the effects elsewhere go through PlayOneShot. An
// empty list is turned away because there is nothing to pick from.
void SentryTurretBehaviour::PlaySound(const Lines& lines) {
    if (!audioSource || lines.empty()) return;
    audioSource->SetClip(Utils::PickRandom(lines));
    audioSource->Play();
}

void SentryTurretBehaviour::Activate() {
    state = SentryTurretAIState::Firing;
    if (audioSource) {
        audioSource->PlayOneShot(active);
        audioSource->PlayOneShot(pistonDeploy);
    }
    if (Random::Value() > kCommentDraw) PlaySound(targetAcquired);
}

void SentryTurretBehaviour::Searching() {
    state = SentryTurretAIState::Searching;
    if (Random::Value() > kCommentDraw) PlaySound(targetLost);
}

void SentryTurretBehaviour::Retire() {
    state = SentryTurretAIState::Idle;
    PlaySound(retiring);
    if (audioSource) audioSource->PlayOneShot(pistonRetract);
}

void SentryTurretBehaviour::Disable() {
    disabled = true;
    if (turretGun) turretGun->Disable();
}

void SentryTurretBehaviour::OnShot(const Shot&) {
    if (!disabled) PlaySound(shotAt);
}

void SentryTurretBehaviour::OnFrame() {
    _soundTimer += Time::Delta();
    // Counts only while panicking and falls back to 0 in any other state, so each panic is timed
    // from its start.
    _deathTimer = state == SentryTurretAIState::Panicking ? _deathTimer + Time::Delta() : 0;
}

void SentryTurretBehaviour::OnStep() {
    if (_exploded) return;
    if (_phys && _phys->onFire && Random::Value() > kOnFireLineDraw && audioSource && !audioSource->IsPlaying())
        PlaySound(onFire);
    // Checked before the disabled state, so a turret that has been switched off can still burn
    // through, melt or overcharge.
    if (_phys && (_phys->burnProgress > kBurntThrough || _phys->temperature > kMeltingTemperature ||
                  _phys->Charge() > kOvercharge)) {
        // Two steps in one frame must not blow it up twice: its destruction waits for the end of the frame.
        return Explode();
    }
    if (disabled) {
        state = SentryTurretAIState::Idle;
        return;
    }
    Think();
    NoticeFlight();
    NoticeTipping();
    // Has to follow NoticeFlight, which compares this velocity with that of the step before.
    if (_body) _previousVelocity = _body->Velocity();
}

void SentryTurretBehaviour::Think() {
    switch (state) {
        case SentryTurretAIState::Idle:
            if (HasTarget()) Activate();
            break;
        case SentryTurretAIState::Firing:
            KeepTarget();
            SoundAlarm();
            break;
        case SentryTurretAIState::Searching:
            Search();
            // Search may just have retired the turret. The state is tested again so that it does
            // not fire in the same step; from idle it can take up a target in the next one.
            if (state == SentryTurretAIState::Searching && HasTarget()) Activate();
            break;
        case SentryTurretAIState::Panicking: SoundAlarm(); break;
    }
}

void SentryTurretBehaviour::KeepTarget() {
    if (!HasTarget()) {
        // Set before the state changes, since Search measures its 4 seconds from this moment.
        _timeStartedSearching = Time::Now();
        return Searching();
    }
    const PhysicalBeh* seen = LookAt(*directTarget);
    // Any part of the target's own item may be in the way, such as another limb. Seeing nothing at
    // all does not count as blocked.
    const bool blocked = seen && &ItemRoot(seen->Owner()) != &ItemRoot(target->Owner());
    const bool dead = !target->IsAlive();
    if (dead || blocked) {
        target = nullptr;
        directTarget = nullptr;
        // A dead target sends the turret straight to idle. A blocked one leaves it firing for now;
        // the next step starts the search, unless a trigger callback has found a new target by
        // then.
        if (dead) Retire();
    }
}

void SentryTurretBehaviour::Search() {
    if (_soundTimer > kPingSeconds) {
        _soundTimer = 0;
        if (audioSource) audioSource->PlayOneShot(ping);
    }
    if (Time::Now() - _timeStartedSearching > kSearchSeconds) Retire();
}

void SentryTurretBehaviour::SoundAlarm() {
    // The timer is shared with the search ping, and whichever sound plays resets it. The alarm
    // repeats about seven times a second.
    if (_soundTimer <= kAlarmSeconds) return;
    _soundTimer = 0;
    if (audioSource) audioSource->PlayOneShot(alarm, kAlarmVolume);
}

void SentryTurretBehaviour::NoticeFlight() {
    if (!_body) return;
    const Vec2 velocity = _body->Velocity();
    const Vec2 change = velocity - _previousVelocity;
    // The second condition leaves out sudden stops: going from 0 to 11 counts as flight, going
    // from 11 to 0 does not.
    if (LengthSquared(change) > kFlightVelocityChange && LengthSquared(velocity) > LengthSquared(_previousVelocity))
        PlaySound(flying);
}

void SentryTurretBehaviour::NoticeTipping() {
    // A lean of 30 degrees gives 0.87 and still counts as upright, while 45 degrees gives 0.71 and
    // counts as tipped.
    const bool tippedOver = std::abs(Dot(GetTransform().Up(), Vec2(0, 1))) < kUprightness;
    if (tippedOver) {
        state = SentryTurretAIState::Panicking;
        if (_deathTimer > kPanicSeconds) {
            PlaySound(tipped);
            Disable();
        }
    } else if (_deathTimer > kPanicSeconds) {
        state = SentryTurretAIState::Idle;
    }
}

PhysicalBeh* SentryTurretBehaviour::LookAt(const Transform& piece) const {
    if (!turretGun) return nullptr;
    // Straight from the muzzle: the gun sits well above the base that carries the brain.
    const Vec2 from = turretGun->BarrelPosition();
    const Vec2 towards = Vec2(piece.Position()) - from;
    return Utils::MaterialAwareRaycast(from, towards, kSightRange, blockingLayers, kSightSteps).physicalBeh.Get();
}

void SentryTurretBehaviour::OnTriggerStay(Collider& other) {
    if (disabled) return;
    LivingBeing* being = LivingBeing::Find(&ItemRoot(other.GetTransform()));
    if (!being || !being->IsActiveAndEnabled() || !being->IsAlive()) return;
    const PhysicalBeh* seen = LookAt(other.GetTransform());
    // Stricter than KeepTarget: the ray has to report the very object that this collider belongs
    // to, not just another part of the same being.
    if (!seen || seen != World::FindPhysical(&other.GetTransform())) return;
    if (Prefers(*being, other)) {
        target = being;
        directTarget = &other.GetTransform();
    }
}

// The heavier limb of the same being, or a nearer being.
bool SentryTurretBehaviour::Prefers(const LivingBeing& being, const Collider& piece) const {
    // Has to come first, because the lines below dereference both target and directTarget.
    if (!HasTarget()) return true;
    if (&piece.GetTransform() == directTarget.Get()) return false;
    const auto* current = directTarget->Owner().GetComponent<BodyPartBehaviour>();
    const auto* candidate = piece.Owner().GetComponent<BodyPartBehaviour>();
    if (current && candidate) {
        const Rigidbody* currentBody = directTarget->Owner().GetComponent<Rigidbody>();
        const Rigidbody* candidateBody = piece.Owner().GetComponent<Rigidbody>();
        if (currentBody && candidateBody && candidateBody->Mass() > currentBody->Mass()) return true;
    }
    const Vec2 own(GetTransform().Position());
    const float currentDistance = Distance(own, Vec2(target->GetTransform().Position()));
    const float candidateDistance = Distance(own, Vec2(piece.GetTransform().Position()));
    // Another being takes over only if its piece is nearer to the turret's base than the current
    // being: a piece at 8 wins against a being at 10.
    return &being != target.Get() && candidateDistance < currentDistance;
}

void SentryTurretBehaviour::OnTriggerExit(Collider& other) {
    // Other pieces of the being may leave without effect; only the one aimed at ends the
    // targeting.
    if (disabled || &other.GetTransform() != directTarget.Get()) return;
    target = nullptr;
    directTarget = nullptr;
}

void SentryTurretBehaviour::Explode() {
    // Explode can also be called by name from outside OnStep, so it needs this guard of its own.
    if (_exploded) return;
    _exploded = true;
    // The brain sits on the turret's base; the whole turret, gun and all, gives way to the debris.
    SceneObject& turret = ItemRoot(Owner());
    const Transform& transform = GetTransform();
    const Vec2 position(transform.Position());
    if (CameraShakeController::main) CameraShakeController::main->Shake(kExplosionShake, position, 1);
    Instantiate(Resources::LoadTemplate(GameTemplates::Explosion), position, 0);
    SceneObject& debris = Instantiate(Resources::LoadTemplate(GameTemplates::SentryTurretDebris), position,
                                      transform.Angle(), turret.GetTransform().Parent());
    // Parent, angle and scale are read from the old turret, and its undo entry passes to the
    // debris, so the turret must be destroyed last.
    debris.GetTransform().SetLocalScale(turret.GetTransform().LocalScale());
    Destructible::ApplyAncestorProperties(_body.Get(), _phys.Get(), _body ? _body->Velocity() : Vec2(), debris);
    Destructible::ReplaceUndoEntryWith(turret.GetTransform(), debris);
    Destroy(turret);
}

} // namespace yard

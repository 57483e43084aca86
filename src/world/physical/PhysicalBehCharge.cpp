/*
 * Raises a body's electric charge, passes charge to other bodies and turns the current level into
 * a visual effect, a hum and smoke. The transfer methods compare both charges, then write through
 * SetCharge, so whichever route a charge takes, crossing the shown level is announced. Giving
 * charge away does not lower the giver's own. UpdateChargeEffect only reads the level, builds its
 * effect the first time there is something to show, and drives a smoke system that the fire code
 * shares.
 */
#include "catalogue/GameContentNames.h"
#include "engine/core/Random.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/helpers/EngineClassesExtension.h"
#include "sound/SoundManagerWrapper.h"
#include "world/Messages.h"
#include "world/effects/VfxWrappers.h"
#include "world/effects/Zap.h"
#include "world/physical/PhysicalBeh.h"

namespace yard {

namespace {

constexpr std::string_view kDischargeEffectPath = GameTemplates::ChargeEffect;
constexpr float kVisibleCharge = 0.00001f;
/// The charge at which the hum is at full volume.
constexpr float kLoudestCharge = 0.0001f;
constexpr float kConductedShare = 0.8f;
constexpr float kStabShare = 0.95f;
/// On contact begin, only a larger difference jumps across, with a push.
constexpr float kArcDifference = 15;
constexpr float kArcPush = 0.2f;

} // namespace

void PhysicalBeh::SetCharge(float charge) {
    // Must be worked out before _charge is overwritten. It is true only when the level is crossed
    // upwards, so further rises above it send nothing.
    const bool rises = charge > kShownCharge && !(_charge > kShownCharge);
    _charge = charge;
    // What shows a charge may have stopped looking for one while there was none to show.
    if (rises) Owner().Send(Messages::kChargeRose);
}

void PhysicalBeh::Shocked(const Zap&) {
    // Adds 25 units per second of exposure; a frame of 0.02 s adds 0.5.
    SetCharge(Charge() + Time::Delta() * 25);
    if (Random::Value() > 0.9999f) Ignite(false);
}

void PhysicalBeh::BurnByCharge(float seconds) {
    // The cap is tested before the addition, so charge alone carries burnProgress to 0.3 or one
    // addition past it, and adds nothing beyond that.
    if (chargeBurns && burnProgress < 0.3f) burnProgress += seconds * properties->burnrate * Charge() * 0.12f;
}

void PhysicalBeh::UpdateChargeEffect() {
    if (forceNoCharge || forceNoChargeParticles) return;
    ChargedVfxWrapper* wrapper = _chargedVfxWrapper.Get();
    if (!wrapper) {
        if (_charge <= kVisibleCharge) return;
        // The effect object can exist while its wrapper was not found; it is then searched again
        // rather than instantiated a second time.
        if (!_chargeEffect) {
            SceneObject& effect = Instantiate(Resources::LoadTemplate(kDischargeEffectPath), &GetTransform());
            EngineClassesExtension::LocalReset(effect.GetTransform());
            _chargeEffect = effect;
            _madeEffects = true;
        }
        _chargedVfxWrapper = _chargeEffect->GetComponentInChildren<ChargedVfxWrapper>(true);
        wrapper = _chargedVfxWrapper.Get();
        if (!wrapper) return;
        SpriteRenderer* area = chargedArea ? chargedArea.Get() : spriteRenderer.Get();
        if (area) wrapper->SetSpriteRendererShape(*area);
        if (spriteRenderer) wrapper->SetSortingOrder(*spriteRenderer);
    }

    ParticleSystem* smoke = _smokeParticleSystem.Get();
    if (Charge() > kVisibleCharge) {
        if (!wrapper->Enabled()) wrapper->SetEnabled(true);
        // The ratio may go far above 1 and is cut in PlayChargeSound. A charge of 0.00005 plays at
        // half volume.
        PlayChargeSound(Charge() / kLoudestCharge);
        if (smoke && !smoke->IsPlaying()) smoke->Play();
    } else {
        if (wrapper->Enabled()) wrapper->SetEnabled(false);
        StopChargeSound();
        if (smoke && smoke->IsPlaying()) smoke->Stop();
    }
}

void PhysicalBeh::PlayChargeSound(float volume) {
    if (!_chargeSound) {
        if (!_sounds) return;
        _chargeSound = _sounds->Play(chargeSoundName);
        if (!_chargeSound) return;
    }
    _chargeSound->SetVolume(std::min(volume, 1.0f));
}

void PhysicalBeh::StopChargeSound() {
    if (_chargeSound && _sounds) _sounds->FadeOutAndForget(_chargeSound);
    // The handle is dropped even when nothing could be faded, so the next charge starts a new
    // voice.
    _chargeSound = nullptr;
}

bool PhysicalBeh::ConductsTo(const PhysicalBeh& other) const {
    return conductOverride && other.conductOverride && properties->conducting && other.properties &&
           other.properties->conducting;
}

void PhysicalBeh::ConductTo(PhysicalBeh& other) const {
    if (forceNoCharge) return;
    const float theirs = other.Charge();
    // Closes 80% of the gap per call: 10 against 5 lifts the other body to 9, and the next call to
    // 9.8. It nears this body's charge without passing it.
    if (_charge > theirs && ConductsTo(other)) other.SetCharge(theirs + (_charge - theirs) * kConductedShare);
}

void PhysicalBeh::ShareChargeUnderWater(PhysicalBeh& other) const {
    // Water joins what lies in it, conductor or not.
    if (isUnderWater && other.isUnderWater && Charge() > other.Charge()) other.SetCharge(Charge());
}

void PhysicalBeh::ArcTo(PhysicalBeh& other) const {
    const float difference = Charge() - other.Charge();
    if (difference <= kArcDifference || !ConductsTo(other)) return;
    const Vec2 away = Vec2(other.GetTransform().Position()) - Vec2(GetTransform().Position());
    Rigidbody* body = other.rigidbody.Get();
    // Bodies at almost the same position give no direction to normalise, so the push is left out
    // but the charge still jumps. A difference of 20 gives an impulse of 4.
    if (body && Length(away) >= 0.00001f) body->ApplyImpulse(Normalized(away) * std::abs(difference) * kArcPush);
    other.SetCharge(Charge());
}

// Works in both directions, towards whichever body holds less. With 100 against 0 the lower one is
// set to 95. The 5% margin keeps close values still: 100 and 97 are left alone, so repeated calls
// do not pass charge back and forth.
void PhysicalBeh::ShareChargeThroughStab(PhysicalBeh& victim) {
    const float theirs = victim.Charge();
    const float mine = Charge();
    if (theirs * kStabShare > mine) {
        SetCharge(theirs * kStabShare);
    } else if (theirs < mine * kStabShare) {
        victim.SetCharge(mine * kStabShare);
    }
}

} // namespace yard

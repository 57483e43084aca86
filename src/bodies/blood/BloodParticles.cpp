/*
 * Turns the state of a limb's blood into visible effects, frame by frame. OnFrame asks IsBleeding,
 * then either lets Spurt set the spray, the droplets and the underwater puff from the current
 * flow, or lets DryUp shut them off once. A stump that is dry while its limb hangs on stops its
 * frame hook, and MarkAsStumpOf or LimbCameOff starts it again. The two small components at the
 * end just pass a colour on to the parts of their effect.
 */
#include "bodies/blood/BloodParticles.h"

#include <cmath>

#include "bodies/blood/BloodSpalshParticles.h"
#include "bodies/blood/LiquidFlowBehaviour.h"
#include "bodies/limbs/BodyPartBehaviour.h"
#include "bodies/liquids/Liquid.h"
#include "bodies/volumes/Water.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "world/physical/PhysicalBeh.h"

namespace yard {

namespace {

// Holds for both the bleeding and the scaled amount of blood; a value of exactly 0.05 still counts
// as dry.
constexpr float kBleedsAbove = 0.05f;
constexpr float kSpurtsPerSecond = 18;

// Accepts null, so callers can pass optional systems unchecked.
void Tint(ParticleSystem* system, Color colour) {
    if (system) system->startColor = colour;
}

} // namespace

void BloodParticles::Describe(TypeBuilder<BloodParticles>& type) {
    type.Field("liquidFlowBehaviour", &BloodParticles::liquidFlowBehaviour);
    type.Field("pushingTo", &BloodParticles::pushingTo);
    type.Field("bloodTrailParticleSystem", &BloodParticles::bloodTrailParticleSystem);
    type.Field("waterPuffSystem", &BloodParticles::waterPuffSystem);
    type.Field("bloodSpalshParticles", &BloodParticles::bloodSpalshParticles);
    type.Field("isOnlyForInternalBleeding", &BloodParticles::isOnlyForInternalBleeding);
    type.Field("speedMultiplier", &BloodParticles::speedMultiplier);
    type.Field("rateMultiplier", &BloodParticles::rateMultiplier);
    type.Field("shouldBecomeSmokeInWater", &BloodParticles::shouldBecomeSmokeInWater);
}

// Keeps the rates as they were set up. Spurt overwrites rateOverTime, so scaling the live value
// instead would compound from frame to frame.
void BloodParticles::OnCreate() {
    _bloodParticleSystem = GetComponent<ParticleSystem>();
    _baseRate = _bloodParticleSystem ? _bloodParticleSystem->rateOverTime : 0;
    _basePuffRate = waterPuffSystem ? waterPuffSystem->rateOverTime : 0;
}

// Without smoke in water the puff's whole object goes, and the reference is cleared so that later
// checks find none.
void BloodParticles::OnStart() {
    if (!shouldBecomeSmokeInWater && waterPuffSystem) {
        Destroy(&waterPuffSystem->Owner());
        waterPuffSystem = nullptr;
    }
}

// _isDry starts out false, so a component that isn't bleeding passes through DryUp once before it
// is left alone. One that was never marked as a stump keeps its frame hook even when dry, because
// its bleeding can begin at any time.
void BloodParticles::OnFrame() {
    if (IsBleeding()) {
        Spurt();
    } else if (!_isDry) {
        DryUp();
    }
    // Only its limb's coming off can make it spurt again, and until then each frame would find nothing to do.
    if (_isDry && _limbHangsOn) RestHook(Hook::Frame);
}

// Needs liquidFlowBehaviour to be set; IsBleeding checks that before it calls this, and Spurt runs
// just after it has said yes.
float BloodParticles::Bleeding() const {
    const LiquidFlowBehaviour& blood = *liquidFlowBehaviour;
    return isOnlyForInternalBleeding ? blood.internalBleedingIntensity : blood.bleedingRate;
}

void BloodParticles::MarkAsStumpOf(LiquidFlowBehaviour& limb) {
    pushingTo = &limb;
    // A limb that is already off leaves the flag false, and the hook is resumed in case the stump
    // was resting.
    _limbHangsOn = !limb.isDisconnected;
    if (!_limbHangsOn) ResumeHook(Hook::Frame);
}

void BloodParticles::LimbCameOff() {
    _limbHangsOn = false;
    ResumeHook(Hook::Frame);
}

bool BloodParticles::IsBleeding() const {
    // A stump stays dry while its limb hangs on, which is nearly always: that is asked first, of what the limb keeps
    // up where it can, and else of the limb.
    if (_limbHangsOn || (pushingTo && !pushingTo->isDisconnected)) return false;
    // With no blood to read, it is dry. A limb at a temperature of 0 or below doesn't bleed
    // either, while a missing limb or physical body counts as not frozen.
    const LiquidFlowBehaviour* blood = liquidFlowBehaviour.Get();
    if (!blood) return false;
    if (Bleeding() <= kBleedsAbove || blood->ScaledLiquidAmount() <= kBleedsAbove) return false;
    const BodyPartBehaviour* limb = blood->bodyPart.Get();
    return !(limb && limb->physicalBeh && limb->physicalBeh->temperature <= 0);
}

void BloodParticles::Spurt() {
    _isDry = false;
    const LiquidFlowBehaviour& blood = *liquidFlowBehaviour;
    const BodyPartBehaviour* limb = blood.bodyPart.Get();
    const Liquid* own = limb ? Liquid::GetLiquid(limb->bloodLiquidType) : nullptr;
    const Color colour = blood.GetComputedColor(own ? own->color : Color{0.65f, 0, 0, 1});
    const bool under = Water::IsPointUnderWater(Vec2(GetTransform().Position()));
    // The cube makes a weak flow fall off fast: with both multipliers at 1, a flow of 1 gives a
    // speed of 2, and a flow of 0.5 gives 2 * 0.125 = 0.25.
    const float speed = blood.bloodLossRateMultiplier * speedMultiplier * 2 * std::pow(blood.bloodFlow, 3.0f);
    // The share of the full rate, at most 1, and 0 once no liquid is left. A bleeding of 0.5 with
    // a loss multiplier of 1 gives 0.5, which makes the spray's rate 0.5 * 18 = 9 times its base
    // when rateMultiplier is 1.
    const float k = blood.TotalLiquidAmount() > 0 ? std::min(Bleeding() * blood.bloodLossRateMultiplier, 1.0f) : 0;
    if (ParticleSystem* spray = _bloodParticleSystem.Get()) {
        spray->startSpeed.SetMultiplier(speed);
        spray->startColor = colour;
        spray->rateOverTime = under ? 0 : _baseRate * k * kSpurtsPerSecond * rateMultiplier;
    }
    SetEmission(true);
    if (BloodSpalshParticles* droplets = bloodSpalshParticles.Get()) {
        droplets->decalColourMultiplier = colour;
        // A range from which each droplet draws its force: at a speed of 2 it runs from 0.5 to
        // 0.7.
        droplets->ejectionForce = Vec2(0.25f, 0.35f) * speed;
        // A continuous source tests this chance once in each physics step, so a total amount of 1
        // throws a droplet in about half of them.
        droplets->spawningChance = under ? 0 : blood.TotalLiquidAmount() * 0.5f;
    }
    if (!shouldBecomeSmokeInWater || !waterPuffSystem) return;
    waterPuffSystem->startColor = colour;
    // Under water the spray's rate is 0 and the puff shows the blood instead; back in the air the
    // puff stops.
    if (under) {
        waterPuffSystem->rateOverTime = _basePuffRate * k;
        if (!waterPuffSystem->IsPlaying()) waterPuffSystem->Play();
    } else if (waterPuffSystem->IsPlaying()) {
        waterPuffSystem->Stop();
    }
}

// Has to undo whatever Spurt switches on, since OnFrame doesn't call it again until the next spurt
// has cleared _isDry.
void BloodParticles::DryUp() {
    if (ParticleSystem* spray = _bloodParticleSystem.Get()) {
        spray->startSpeed.SetMultiplier(0);
        spray->rateOverTime = 0;
    }
    SetEmission(false);
    if (bloodSpalshParticles) bloodSpalshParticles->spawningChance = 0;
    if (shouldBecomeSmokeInWater && waterPuffSystem && waterPuffSystem->IsPlaying()) waterPuffSystem->Stop();
    _isDry = true;
}

void BloodParticles::SetEmission(bool on) {
    if (_bloodParticleSystem) _bloodParticleSystem->SetEmission(on);
    if (bloodTrailParticleSystem) bloodTrailParticleSystem->SetEmission(on);
}

void BloodSprayParticles::Describe(TypeBuilder<BloodSprayParticles>& type) {
    type.Field("debris1", &BloodSprayParticles::debris1);
    type.Field("debris2", &BloodSprayParticles::debris2);
    type.Field("bloodSpalshParticles", &BloodSprayParticles::bloodSpalshParticles);
}

// The alpha is passed on unchanged, so a colour with an alpha of 0.05 or less also keeps the
// droplets from leaving stains.
void BloodSprayParticles::SetColor(Color color) {
    Tint(debris1.Get(), color);
    Tint(debris2.Get(), color);
    if (bloodSpalshParticles) bloodSpalshParticles->decalColourMultiplier = color;
}

void BloodTouchParticles::Describe(TypeBuilder<BloodTouchParticles>& type) {
    type.Field("mainSystem", &BloodTouchParticles::mainSystem);
    type.Field("debris", &BloodTouchParticles::debris);
    type.Field("debris2", &BloodTouchParticles::debris2);
    type.Field("trail", &BloodTouchParticles::trail);
    type.Field("underWaterPuff", &BloodTouchParticles::underWaterPuff);
    type.Field("bloodSpalshParticles", &BloodTouchParticles::bloodSpalshParticles);
}

void BloodTouchParticles::SetColor(Color color) {
    // The alpha of the given colour is dropped for 0.4, which is high enough for the droplets to
    // still leave stains.
    const Color halfSeen{color.r, color.g, color.b, 0.4f};
    if (bloodSpalshParticles) bloodSpalshParticles->decalColourMultiplier = halfSeen;
    for (ParticleSystem* system : {mainSystem.Get(), debris.Get(), debris2.Get(), trail.Get(), underWaterPuff.Get()}) {
        Tint(system, halfSeen);
    }
}

} // namespace yard

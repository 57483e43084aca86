/*
 * Simulates heat, burning and wetness for a body and shows them as flames, bubbles and smoke. The
 * step methods change temperature and burnProgress and may set or clear onFire; the frame methods
 * turn onFire into a burnIntensity that grows or fades, and the flames follow that intensity
 * rather than the flag. Putting a fire out also caps the temperature at the burning threshold,
 * because StepBurning can relight whatever is hotter. Effects are created when first needed and
 * then kept.
 */
#include <cmath>

#include "catalogue/GameContentNames.h"
#include "engine/core/Log.h"
#include "engine/core/Noise.h"
#include "engine/core/PerRun.h"
#include "engine/core/Random.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collision.h"
#include "engine/physics/PhysicsMaterial.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/helpers/EngineClassesExtension.h"
#include "interaction/preferences/PreferencesManager.h"
#include "world/World.h"
#include "world/effects/VfxWrappers.h"
#include "world/environment/WorldTemperature.h"
#include "world/physical/PhysicalBeh.h"
#include "world/utils/Extensions.h"

namespace yard {

namespace {

constexpr std::string_view kFireEffectPath = GameTemplates::FireEffect;
constexpr std::string_view kBubbleEffectPath = GameTemplates::SpawnEffect;
constexpr std::string_view kSmokeEffectPath = GameTemplates::SmokeEffect;

constexpr float kAbsoluteZero = -273.15f;
constexpr float kVisibleFire = 0.00001f;
constexpr float kBurntUp = 0.995f;
/// Above this progress heat alone no longer sets it alight.
constexpr float kHeatIgnitionLimit = 0.98f;
constexpr float kWetEnoughToQuench = 0.1f;
constexpr float kAirExchange = 0.0001f;
constexpr float kChargeHeating = 0.0008f;
constexpr float kSpreadChance = 0.7f;
constexpr int kSizzleSmokeParticles = 5;

/// Marks the run in which the ambient temperature has been changed.
struct AmbientTemperatureReset {};

} // namespace

void PhysicalBeh::SetAmbientTemperature(float celsius) {
    // The next run starts at the default again.
    if (!FindPerRun<AmbientTemperatureReset>()) {
        // Creates the marker that the check above looks for, so the reset is registered once per
        // run however often the temperature changes.
        PerRun<AmbientTemperatureReset>();
        ResetAtEndOfRun<_ambientTemperature>(18.0f);
    }
    _ambientTemperature.store(celsius, std::memory_order_relaxed);
}

float PhysicalBeh::BurnModifier() const {
    const float threshold = properties->burningTemperatureThreshold;
    // Runs from 0 at the threshold to 5 at twice the threshold. With a threshold of 200, a
    // temperature of 300 gives 2.5.
    return Clamp01((temperature - threshold) / threshold) * 5;
}

void PhysicalBeh::Ignite(bool ignoreFlammability) {
    if (!simulateTemperature || IsMarkedStatic() || !properties) return;
    if (properties->flammability <= 0) return;
    // The noise changes with time and differs by seed, so a call that fails now may succeed later.
    // ignoreFlammability skips only this test; a flammability of 0 or less has already been
    // refused.
    if (!ignoreFlammability && PerlinNoise(Time::Now() * 100, seed + 235.42f) > properties->flammability) return;
    onFire = true;
}

void PhysicalBeh::Extinguish() {
    onFire = false;
    // StepBurning needs a temperature above the threshold to ignite, so without this cap the body
    // could relight from its own heat.
    temperature = std::min(temperature, properties->burningTemperatureThreshold);
}

void PhysicalBeh::Sizzle(bool withSound) {
    if (!_smokeEffect) CreateSmoke();
    if (ParticleSystem* smoke = _smokeParticleSystem.Get()) {
        smoke->Emit(kSizzleSmokeParticles);
    } else {
        Log::Warning("Smoke particles is not attached, attach please");
    }
    // _sizzleAudioHeat holds back further sounds until it is down to 0 again. The puff of smoke
    // above is not held back and comes with every call.
    if (withSound && !properties->sizzleSounds.empty() && _sizzleAudioHeat <= 0) {
        const auto& sounds = properties->sizzleSounds;
        PlayClipOnce(sounds[static_cast<std::size_t>(Random::RangeInt(0, static_cast<int>(sounds.size())))]);
        _sizzleAudioHeat = 1;
        _sizzleCooling = true;
    }
}

// Per frame

void PhysicalBeh::UpdateWetnessAndFlames(float seconds) {
    // Dries by 1 per second, so even a soaked body is dry after a second unless it is wetted
    // again.
    wetness = Clamp01(wetness - seconds);
    const float threshold = properties->burningTemperatureThreshold;
    const float rate = seconds * properties->burnIntensityRate;
    if (!onFire) {
        burnIntensity = Clamp01(burnIntensity - rate);
        return;
    }
    burnIntensity += rate;
    // Only the flag drops here; from the next call on, the intensity fades at the burn rate
    // instead of vanishing.
    if (burnProgress >= kBurntUp) onFire = false;
    burnProgress = Clamp01(burnProgress);
    if (wetness > kWetEnoughToQuench) {
        onFire = false;
        // Water kills the flames at once, without the usual fade.
        burnIntensity = 0;
        temperature = std::min(temperature, threshold);
    } else {
        burnIntensity = Clamp01(burnIntensity);
    }
}

void PhysicalBeh::UpdateFireEffect() {
    if (SceneObject* fire = _fireEffect.Get()) {
        const bool visible = burnIntensity > kVisibleFire;
        if (FireVfxWrapper* wrapper = _fireVfxWrapper.Get()) {
            if (wrapper->Enabled() != visible) wrapper->SetEnabled(visible);
            // Once the fire is out, the wrapper keeps the last intensity it was given until the
            // flames are no longer visible.
            if (visible && onFire) wrapper->SetIntensity(burnIntensity);
        } else if (fire->ActiveSelf() != visible) {
            fire->SetActive(visible);
        }
        return;
    }
    if (burnIntensity <= kVisibleFire) return;
    SceneObject& fire = Instantiate(Resources::LoadTemplate(kFireEffectPath), &GetTransform());
    EngineClassesExtension::LocalReset(fire.GetTransform());
    _fireEffect = fire;
    _madeEffects = true;
    _fireVfxWrapper = fire.GetComponentInChildren<FireVfxWrapper>(true);
    if (FireVfxWrapper* wrapper = _fireVfxWrapper.Get(); wrapper && spriteRenderer) {
        wrapper->SetSpriteRendererShape(*spriteRenderer);
        wrapper->SetIntensity(burnIntensity);
    }
}

void PhysicalBeh::UpdateBubbles() {
    // The effect is made at a wetness of 0.01 but plays only above 0.1, so it is ready before it
    // is needed.
    if (!_bubbleEffect && wetness > 0.01f) {
        SceneObject& bubbles = AttachEffect(kBubbleEffectPath);
        _bubbleEffect = bubbles;
        _madeEffects = true;
        _bubbleParticleSystem = bubbles.GetComponent<ParticleSystem>();
    }
    ParticleSystem* particles = _bubbleParticleSystem.Get();
    if (!particles) return;
    if (wetness > kWetEnoughToQuench) {
        particles->rateOverDistance = wetness * 2;
        if (!particles->IsPlaying()) particles->Play();
    } else if (particles->IsPlaying()) {
        particles->Stop();
    }
}

void PhysicalBeh::CreateSmoke() {
    SceneObject& smoke = AttachEffect(kSmokeEffectPath);
    _smokeEffect = smoke;
    _madeEffects = true;
    _smokeParticleSystem = smoke.GetComponent<ParticleSystem>();
}

void PhysicalBeh::UpdateSmoke() {
    const float smokiness = Charge() * properties->flammability;
    if (!_smokeEffect && smokiness > 0.001f) CreateSmoke();
    // Sets only the rate; UpdateChargeEffect starts and stops this same system. A charge of 50
    // with flammability 0.5 gives 25, held at 10.
    if (ParticleSystem* particles = _smokeParticleSystem.Get()) particles->rateOverTime = std::min(smokiness, 10.0f);
}

// Per step

void PhysicalBeh::StepTemperature() {
    if (PreferencesManager::Current().ambientTemperatureTransfer && WorldTemperature::instance) {
        WorldTemperature::instance->TransferHeat(*this);
    } else {
        // The clamp limits the share of the gap closed to 1, so a tiny heat capacity cannot push
        // the temperature past ambient. With capacity 1, a body at 118 in surroundings of 18 loses
        // 0.01 per step.
        temperature += (AmbientTemperature() - temperature) * Clamp01(kAirExchange / GetHeatCapacity());
    }
}

void PhysicalBeh::StepBurning() {
    const float threshold = properties->burningTemperatureThreshold;
    const float step = Time::kStep;
    // The flag and, below, the progress are copied so that the tests use the state at the start of
    // the step. onFire itself is read again later, so a body ignited in this step already burns in
    // it.
    const bool burning = onFire;
    if (burning && threshold * 3 > temperature) {
        // A burning body heats itself towards three times its threshold. With a threshold of 200
        // and a multiplier of 1, it goes from 200 to 204 in one step.
        temperature += (threshold * 3 - temperature) * Clamp01(temperatureWhenBurningLerpMultiplier * 0.01f);
    }

    const float progress = burnProgress;
    if (progress <= kHeatIgnitionLimit && temperature > threshold &&
        properties->flammability > std::numeric_limits<float>::lowest()) {
        // Hot material chars before it catches fire, but only up to about half. At the largest
        // modifier of 5 this is 0.125 per second, or 4 seconds from 0 to 0.5.
        if (!burning && progress < 0.5f) burnProgress += BurnModifier() / (40 / step);
        if (MathUtils::CheckProbabilityPerSecond(BurnModifier() * 0.025f, step)) Ignite(true);
    }

    if (onFire) {
        const float excess = temperature - threshold;
        // Above the threshold, the hotter the body, the faster it is used up: an excess of 100
        // with burnrate 1 adds 0.006 per step. At or below it the fire creeps on slowly and may go
        // out by chance.
        if (excess > 0) {
            burnProgress += excess * 0.00006f * properties->burnrate;
        } else {
            if (progress <= kHeatIgnitionLimit) burnProgress += properties->burnrate * 0.000025f;
            if (MathUtils::CheckProbabilityPerSecond(0.25f, step)) {
                onFire = false;
                temperature = std::min(temperature, threshold);
            }
        }
    }

    // Applied last, so the lower bound also covers the changes made earlier in the step. A charge
    // of 100 with a multiplier of 1 adds 0.08.
    temperature =
        std::max(temperature + Charge() * kChargeHeating / properties->heatTransferSpeedMultiplier, kAbsoluteZero);
}

void PhysicalBeh::SpreadFireTo(PhysicalBeh& other) const {
    // Lets about three calls in ten through, and comes before the costlier comparison of bounds.
    if (!onFire || other.onFire || Random::Value() <= kSpreadChance) return;
    if (!spriteRenderer || !other.spriteRenderer) return;
    // Overlapping sprite bounds are enough; no physical contact is needed. The other body's
    // flammability still has its say in Ignite.
    if (spriteRenderer->WorldBounds().Intersects(other.spriteRenderer->WorldBounds())) other.Ignite(false);
}

void PhysicalBeh::HeatByFriction(const Collision& collision) {
    // -1 stands for no material, since 0 is a real friction that yields no heat. The fallback
    // factor equals a friction of 0.25. With friction 0.4 and a relative speed of 10, one call
    // adds 0.00008 * 100 = 0.008.
    const float friction = properties->physicMaterial ? properties->physicMaterial->friction : -1;
    const float factor = friction >= 0 ? 2 * 0.0001f * friction : 0.00005f;
    temperature += factor * LengthSquared(collision.relativeVelocity);
}

} // namespace yard

/*
 * Charges an object while switched on, raising the charge with a warm-up that restarts at every
 * switch. Charge and sound volume are updated per frame, warmth and vibration per physics step,
 * and both sides share warmupProgress. Starting and disabling the component also go through
 * UpdateActivated, so sound and warm-up follow the same path there.
 */
#include "devices/machines/EnergyGenerator.h"

#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/physics/Rigidbody.h"
#include "world/physical/PhysicalBeh.h"

namespace yard {

namespace {

constexpr float kReferenceFrameRate = 60;
/// It warms its object up to this share of its target charge, in °C.
constexpr float kWarmthPerCharge = 0.25f;
constexpr float kHeatExchange = 0.02f;
constexpr float kVolumePerCharge = 0.2f;

} // namespace

void EnergyGenerator::Describe(TypeBuilder<EnergyGenerator>& type) {
    type.Field("physicalBeh", &EnergyGenerator::physicalBeh);
    type.Field("targetCharge", &EnergyGenerator::targetCharge);
    type.Field("generatorAudioSource", &EnergyGenerator::generatorAudioSource);
    type.Field("targetEnergyReachSpeed", &EnergyGenerator::targetEnergyReachSpeed);
    type.Field("vibrate", &EnergyGenerator::vibrate);
    type.Field("vibrateForce", &EnergyGenerator::vibrateForce);
    type.Field("vibrateRotationSpeed", &EnergyGenerator::vibrateRotationSpeed);
    type.Field("warmupProgress", &EnergyGenerator::warmupProgress);
    type.Field("instantChargeChange", &EnergyGenerator::instantChargeChange);
    type.Property("Activated", &EnergyGenerator::Activated);
}

void EnergyGenerator::UpdateActivated(bool isActivated) {
    _activated = isActivated;
    warmupProgress = 0;
    if (!generatorAudioSource) return;
    if (isActivated) {
        generatorAudioSource->Play();
    } else {
        generatorAudioSource->Stop();
    }
}

Vec2 EnergyGenerator::ForceVector() const {
    const float phase = Time::Now() * vibrateRotationSpeed;
    return Vec2(std::cos(phase), std::sin(phase)) * vibrateForce;
}

void EnergyGenerator::OnFrame() {
    // The increase further down can carry the value past 1, so it is brought back into range
    // before the target is worked out.
    warmupProgress = std::clamp(warmupProgress, 0.0f, 1.0f);
    if (!physicalBeh) return;
    if (_activated) {
        const float target = instantChargeChange ? targetCharge : targetCharge * warmupProgress;
        // A generator only ever adds charge; what else the object carries stays.
        physicalBeh->SetCharge(std::max(physicalBeh->Charge(), target));
        // Scaled by time, not by frames: a speed of 0.01 takes 100 sixtieths of a second, about
        // 1.7 seconds, at any frame rate.
        warmupProgress += Time::SmoothDelta() * kReferenceFrameRate * targetEnergyReachSpeed;
    } else if (instantChargeChange) {
        // Without instantChargeChange, switching off leaves the charge on the object.
        physicalBeh->SetCharge(0);
    }
    // A target of 0 would divide by zero. At full charge the volume is 0.2, at half charge 0.1.
    if (generatorAudioSource && targetCharge != 0)
        generatorAudioSource->SetVolume(physicalBeh->Charge() / targetCharge * kVolumePerCharge);
}

void EnergyGenerator::OnStep() {
    if (!_activated || !physicalBeh) return;
    const float warmth = targetCharge * kWarmthPerCharge;
    // A target charge of 100 warms the object towards 25 °C; one that is already warmer is not
    // cooled.
    if (physicalBeh->temperature < warmth) {
        const float share = std::clamp(kHeatExchange / physicalBeh->GetHeatCapacity(), 0.0f, 1.0f);
        physicalBeh->temperature = Lerp(physicalBeh->temperature, warmth, share);
    }
    if (vibrate && physicalBeh->rigidbody) physicalBeh->rigidbody->ApplyLocalForce(ForceVector() * warmupProgress);
}

} // namespace yard

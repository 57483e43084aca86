/*
 * Drives an engine that, in each physics step while it is on, pushes its own body, heats itself
 * and optionally blows an exhaust over what lies behind. Switching resets the time that the
 * startup curve is read at, so thrust and exhaust build up afresh. The exhaust is a row of line
 * casts against the thrust direction; what they hit is pushed, and objects with physical
 * properties are scorched as well. The charge of the engine's object strengthens all of these
 * effects.
 */
#include "devices/machines/JetEngine.h"

#include <array>

#include "devices/activation/ActivationEmmiter.h"
#include "devices/activation/UseSignal.h"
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

constexpr float kOwnHeatExchange = 0.005f;
constexpr float kExhaustHeatExchange = 0.01f;
constexpr float kExhaustLengthPerCharge = 0.2f;
constexpr float kExhaustPush = 15;
constexpr float kExhaustPushPerCharge = 2;
constexpr float kExhaustMaxTorque = 0.1f;
constexpr float kBurnPerStep = 0.02f;
constexpr float kBurnPerCharge = 0.01f;
/// A victim catches fire when a draw is above this.
constexpr float kIgniteDraw = 0.95f;

constexpr std::size_t kExhaustHitCount = 32;

// Moves a temperature part of the way to the target, up or down. From 20 towards 600 with an
// exchange of 0.01 and a heat capacity of 0.5, the share is 0.02 and the result 31.6.
float MoveTemperature(float temperature, float target, float heatCapacity, float exchange) {
    return Lerp(temperature, target, std::clamp(exchange / heatCapacity, 0.0f, 1.0f));
}

} // namespace

void JetEngine::Describe(TypeBuilder<JetEngine>& type) {
    type.Field("startupStrengthCurve", &JetEngine::startupStrengthCurve);
    type.Field("thrustingForce", &JetEngine::thrustingForce);
    type.Field("chargeForceMultiplier", &JetEngine::chargeForceMultiplier);
    type.Field("relativeDirection", &JetEngine::relativeDirection);
    type.Field("temperatureTarget", &JetEngine::temperatureTarget);
    type.Field("effect", &JetEngine::effect);
    type.Field("soundName", &JetEngine::soundName);
    type.Field("doBurnOthers", &JetEngine::doBurnOthers);
    type.Field("burnRayCount", &JetEngine::burnRayCount);
    type.Field("burnRayWidth", &JetEngine::burnRayWidth);
    type.Field("burnRayLength", &JetEngine::burnRayLength);
    type.Field("burnRayOffset", &JetEngine::burnRayOffset);
    type.Field("burnRayPerpendicular", &JetEngine::burnRayPerpendicular);
    type.Field("layersToBurn", &JetEngine::layersToBurn);
    type.Property("Activated", &JetEngine::Activated);
    type.Property("Thrust", &JetEngine::Thrust);
    type.Method(Messages::kShocked, &JetEngine::Shocked);
    type.Inject(&JetEngine::Construct);
}

void JetEngine::OnCreate() {
    _phys = GetComponent<PhysicalBeh>();
    _body = GetComponent<Rigidbody>();
}

void JetEngine::UpdateActivated(bool isActivated) {
    _activated = isActivated;
    if (effect) {
        if (isActivated) {
            effect->Play(false);
        } else {
            effect->Stop(false);
        }
    }
    if (_sounds) {
        // The old voice is let go before _voice is overwritten, so switching on twice does not
        // leave a sound playing with no handle to it.
        _sounds->FadeOutAndForget(_voice);
        if (isActivated) _voice = _sounds->Play(soundName);
    }
    _time = 0;
    if (!isActivated) _thrust = 0;
}

void JetEngine::Shocked() {
    if (_activated) return;
    // Goes through the object's activation emitter instead of setting the flag here; without such
    // an emitter the shock has no effect.
    if (auto* emitter = GetComponent<ActivationEmmiter>()) emitter->Use(UseSignal::FromPlayer());
}

void JetEngine::OnStep() {
    if (!_activated) return;
    _time += Time::Delta();
    // After the first second the curve is read at 1, so the engine keeps its final strength.
    const float strength = startupStrengthCurve.Evaluate(std::clamp(_time, 0.0f, 1.0f));
    const float charge = _phys ? _phys->Charge() : 0;
    if (doBurnOthers) BlowExhaust(strength);

    // Charge never weakens the thrust: with a multiplier of 0.2 it starts to count above 5, and a
    // charge of 10 doubles the force.
    _thrust = thrustingForce * std::max(charge * chargeForceMultiplier, 1.0f) * strength;
    if (_body) _body->ApplyForce(GetTransform().TransformVector(relativeDirection) * _thrust);
    if (_phys) {
        _phys->temperature =
            MoveTemperature(_phys->temperature, temperatureTarget + charge, _phys->GetHeatCapacity(), kOwnHeatExchange);
    }
}

void JetEngine::BlowExhaust(float strength) {
    const Transform& transform = GetTransform();
    const float charge = _phys ? _phys->Charge() : 0;
    const Vec2 thrust = transform.TransformVector(relativeDirection);
    const float extraLength = charge * kExhaustLengthPerCharge * strength;
    // Three rays over a width of 1 lie 0.5 apart. The lower bound of 1 avoids a division by zero
    // for a single ray.
    const float spacing = burnRayWidth / static_cast<float>(std::max(burnRayCount - 1, 1));

    std::array<RayHit, kExhaustHitCount> hits;
    for (int ray = 0; ray < burnRayCount; ++ray) {
        const Vec2 local = burnRayPerpendicular * (spacing * static_cast<float>(ray)) + burnRayOffset -
                           burnRayPerpendicular * (burnRayWidth * 0.5f);
        const Vec2 start = transform.TransformPoint(local);
        // The exhaust points against the thrust. At full strength a charge of 10 adds 2 to the
        // default length of 5.
        const Vec2 end = start - thrust * burnRayLength - thrust * extraLength;
        const int count = Physics::CastLineAll(start, end, {.layers = layersToBurn}, hits);
        // The array is reused for each ray, so only the first count entries belong to this one.
        for (const RayHit& hit : std::span(hits).first(static_cast<std::size_t>(count))) {
            if (!hit.collider || &hit.collider->GetTransform() == &transform) continue;
            if (Rigidbody* body = hit.collider->Body()) {
                // The negative factor pushes away from the engine: at full strength and a charge
                // of 10 it is -35. A body crossed by several rays is pushed by each of them.
                body->ApplyForce(thrust * (strength * (-kExhaustPush - kExhaustPushPerCharge * charge)));
                body->ApplyTorque(Random::Range(-kExhaustMaxTorque, kExhaustMaxTorque));
            }
            PhysicalBeh* victim = World::FindPhysical(&hit.collider->GetTransform());
            if (victim && &victim->GetTransform() == &hit.collider->GetTransform()) Scorch(*victim);
        }
    }
}

void JetEngine::Scorch(PhysicalBeh& object) const {
    const float charge = _phys ? _phys->Charge() : 0;
    object.temperature =
        MoveTemperature(object.temperature, temperatureTarget + charge, object.GetHeatCapacity(), kExhaustHeatExchange);
    // With a charge of 10 each hit adds between 0.1 and 0.12.
    object.burnProgress += Random::Value() * kBurnPerStep + charge * kBurnPerCharge;
    // About one hit in twenty sets the object on fire, counted for each ray and step.
    if (Random::Value() > kIgniteDraw) object.Ignite(false);
}

} // namespace yard

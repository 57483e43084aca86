#pragma once

#include "devices/activation/IActivatable.h"
#include "engine/core/Curve.h"
#include "engine/scene/SceneObject.h"
#include "sound/IAudioSourceWrapper.h"
#include "sound/SoundName.h"

namespace yard {

class ParticleSystem;
class PhysicalBeh;
class Rigidbody;
class SoundManagerWrapper;

/// Pushes its object, the harder the more charge it carries. The exhaust blows away and burns what lies behind.
class JetEngine final : public Component, public IActivatable {
public:
    /// The share of the thrust over the first second.
    Curve startupStrengthCurve = Curve::Linear(0, 0, 1, 1);
    float thrustingForce = 320;
    float chargeForceMultiplier = 0.2f;
    /// Of the thrust, in local space.
    Vec2 relativeDirection{0, 1};
    /// °C that the engine and whatever is in its exhaust tend to.
    float temperatureTarget = 600;
    Ref<ParticleSystem> effect;
    SoundName soundName = SoundName::None;

    // The exhaust: a row of rays, in local space
    bool doBurnOthers = true;
    int burnRayCount = 3;
    float burnRayWidth = 1;
    float burnRayLength = 5;
    Vec2 burnRayOffset;
    Vec2 burnRayPerpendicular{0, 1};
    LayerMask layersToBurn;

    static void Describe(TypeBuilder<JetEngine>& type);
    void Construct(SoundManagerWrapper& sounds) { _sounds = &sounds; }

    bool Activated() const { return _activated; }
    void UpdateActivated(bool isActivated) override;
    /// A shock starts a stopped engine.
    void Shocked();
    /// The force of the last step.
    float Thrust() const { return _thrust; }

private:
    void OnCreate() override;
    void OnStart() override { UpdateActivated(_activated); }
    void OnStep() override;
    void OnDisable() override { UpdateActivated(false); }

    void BlowExhaust(float strength);
    void Scorch(PhysicalBeh& object) const;

    SoundManagerWrapper* _sounds = nullptr;
    Ref<PhysicalBeh> _phys;
    Ref<Rigidbody> _body;
    SoundVoice _voice;
    /// Since it was switched on.
    float _time = 0;
    float _thrust = 0;
    bool _activated = false;
};

} // namespace yard

#pragma once

#include <string>

#include "devices/activation/IActivatable.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/Binding.h"
#include "sound/SoundName.h"
#include "world/Messages.h"

namespace yard {

class PhysicalBeh;
class SoundManagerWrapper;

/// Makes its object a bomb, lit by use, heat, fire, impact, fragments or bullets.
/// Every fuse that is lit before the first explosion goes off, unless the object is gone by then.
class Explosive final : public Component, public IActivatable, public Messages::IShot, public Messages::IOnFragmentHit {
public:
    // What lights it
    /// Seconds of the fuse that use, Activate and creation light.
    float delay = 1;
    bool armOnCreation = false;
    bool armOnUse = true;
    /// °C
    float temperatureLimit = 500;
    float shotExplodeChance = 1;
    bool explodesOnFragmentHit = false;
    /// A contact's impulse; negative for never.
    float impactForceThreshold = -1;
    /// 1 or more for never.
    float explodeBurnProgressThreshold = 2;
    bool canExplodeMultipleTimes = false;

    // What it does
    float range = 27;
    unsigned fragmentationRayCount = 32;
    float fragmentForce = 2;
    float dismemberChance = 0;
    int ballisticShrapnelCount = 0;
    /// Upwards, for each unit of a victim's mass.
    float shockwaveLiftForce = 0;
    /// The probability that a victim catches fire.
    float burnPower = 0;
    /// °C that victims are heated towards or, if negative, cooled towards.
    float affectVictimTemperature = 0;

    // What becomes of its object; with neither, a Destructible on it breaks
    bool destroyOnExplode = true;
    bool disintegrateOnExplode = false;

    // What is seen and heard
    bool particleEffectAndSound = true;
    /// A further effect, left out under water.
    Ref<SceneObject> vfxOverride;
    SoundName soundName = SoundName::None;
    bool shouldCreateKillzone = true;
    /// The marker of its range.
    Ref<SceneObject> killzone;

    Bindings onExplode;
    Bindings onArm;
    /// Lets whoever added the component recognise it.
    std::string tag;

    static void Describe(TypeBuilder<Explosive>& type);
    void Construct(SoundManagerWrapper& sounds) { _sounds = &sounds; }

    /// Stays set after the explosion.
    bool Armed() const { return _armed; }
    bool HasExploded() const { return _hasExploded; }

    void UpdateActivated(bool isActivated) override;
    void Activate() { LightFuse(delay); }
    /// Puts other fuses out, and goes off in the next frame.
    void ForceImmediateExplosion();
    void ForceImmediateExposion() { ForceImmediateExplosion(); }
    void Disarm();
    /// Sizes the marker only.
    void SetRange(float markedRange);

    void OnShot(const Shot& shot) override;
    void OnFragmentHit(float force) override;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnStep() override;
    void OnCollisionEnter(const Collision& collision) override;
    void OnDestroy() override;

    /// With `doubleCheck`, not even one that can explode many times is lit again.
    void LightFuse(float seconds, bool doubleCheck = false);
    Routine BurnFuse(float seconds);
    void Explode();
    void AffectVictims() const;
    void AffectVictim(PhysicalBeh& victim) const;
    void ShowOwnEffect() const;
    void DisposeOfObject();

    SoundManagerWrapper* _sounds = nullptr;
    Ref<PhysicalBeh> _phys;
    bool _armed = false;
    bool _hasExploded = false;
};

} // namespace yard

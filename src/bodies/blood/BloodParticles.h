#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Component.h"

namespace yard {

class BloodSpalshParticles;
class LiquidFlowBehaviour;
class ParticleSystem;

/// Makes a wound or a stump spurt as hard as its limb bleeds. Sits beside the spray's particle system.
class BloodParticles final : public Component {
public:
    /// For a stump: it is dry until that limb has come off.
    Ref<LiquidFlowBehaviour> pushingTo;

private:
    /// Dried up since it last spurted. Nothing else sets what drying up sets, so doing it again would change
    /// nothing; a stump waits so until its limb comes off, on every limb of every character. It is read in every
    /// frame with the stump's limb, beside the component's own flags.
    bool _isDry = false;
    /// The limb of its stump is there and hangs on, as that limb itself keeps it: while it does, the frame need not
    /// look at the limb, which lies elsewhere in memory.
    bool _limbHangsOn = false;

public:
    /// The blood that it shows.
    Ref<LiquidFlowBehaviour> liquidFlowBehaviour;
    Ref<ParticleSystem> bloodTrailParticleSystem;
    /// Takes the spray's place under water.
    Ref<ParticleSystem> waterPuffSystem;
    Ref<BloodSpalshParticles> bloodSpalshParticles;
    bool isOnlyForInternalBleeding = false;
    float speedMultiplier = 1;
    float rateMultiplier = 1;
    bool shouldBecomeSmokeInWater = false;

    static void Describe(TypeBuilder<BloodParticles>& type);

    /// Makes it the stump of `limb`, which from then on tells it through LimbCameOff when it comes off or goes.
    /// A dry stump rests out of the frame walk while its limb hangs on, and LimbCameOff wakes it.
    void MarkAsStumpOf(LiquidFlowBehaviour& limb);
    void LimbCameOff();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

    float Bleeding() const;
    bool IsBleeding() const;
    void Spurt();
    void DryUp();
    void SetEmission(bool on);

    Ref<ParticleSystem> _bloodParticleSystem;
    /// The template's rates, which the bleeding scales.
    float _baseRate = 0;
    float _basePuffRate = 0;
};

/// Tints a spray effect.
class BloodSprayParticles final : public Component {
public:
    Ref<ParticleSystem> debris1, debris2;
    Ref<BloodSpalshParticles> bloodSpalshParticles;

    static void Describe(TypeBuilder<BloodSprayParticles>& type);

    void SetColor(Color color);
};

/// Tints the effect of something touching flesh, half transparent.
class BloodTouchParticles final : public Component {
public:
    Ref<ParticleSystem> mainSystem, debris, debris2, trail, underWaterPuff;
    Ref<BloodSpalshParticles> bloodSpalshParticles;

    static void Describe(TypeBuilder<BloodTouchParticles>& type);

    void SetColor(Color color);
};

} // namespace yard

#pragma once

#include "bodies/liquids/LiquidContainer.h"

namespace yard {

class BloodSpalshParticles;
class LiquidContainerController;
class ParticleSystem;
class WorldText;

/// A large vessel. Each use takes it to its next mode: it pushes into or pulls from a syringe that sticks in it, rests,
/// or pours its contents out.
class LiquidTankBehaviour final : public LiquidContainer, public Messages::IUse {
public:
    enum class TankMode { Push, Pull, Idle, Drain };

    static constexpr float kCapacity = 14;

    /// The stream in the air.
    Ref<ParticleSystem> bloodDrainParticles;
    /// The cloud under water. Its position is the outlet.
    Ref<ParticleSystem> waterPuffParticles;
    /// Droplets, which carry a copy of the liquid into containers that they hit.
    Ref<BloodSpalshParticles> physicalParticles;
    Ref<WorldText> modeDisplay;
    /// Draws the contents.
    Ref<LiquidContainerController> liquidContainer;
    /// Units a second.
    float drainRate = 1;
    TankMode mode = TankMode::Idle;

    static void Describe(TypeBuilder<LiquidTankBehaviour>& type);

    Vec2 Limits() const override { return {0, kCapacity}; }
    bool AllowsOverflow() const override { return false; }
    PressureDirection Pressure() const override;

    /// The red channel steps backwards.
    void Use(const UseSignal& signal) override;
    void NextMode() { StepMode(1); }
    void PreviousMode() { StepMode(-1); }
    void UpdateActivation();

private:
    void OnCreate() override;
    void OnStart() override { UpdateActivation(); }
    void OnFrame() override;
    void OnDestroy() override;

    void StepMode(int steps);
    bool IsOutletUnderWater() const;
    void Pour();
    void StopPouring();
    void OnDropletHit(Collider& hit);
};

void Describe(EnumBuilder<LiquidTankBehaviour::TankMode>& type);

} // namespace yard

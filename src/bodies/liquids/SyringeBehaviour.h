#pragma once

#include <set>
#include <vector>

#include "bodies/liquids/LiquidContainer.h"

namespace yard {

class SpriteRenderer;

/// A syringe of one liquid. Stuck in something that holds liquid, it pushes into it or pulls out of it, a little each
/// physics step; shot or broken, it bursts over the limbs around it.
class SyringeBehaviour final : public LiquidContainer,
                               public Messages::IShot,
                               public Messages::IExitShot,
                               public Messages::IOnFragmentHit,
                               public Messages::IBreak,
                               public Messages::IUse,
                               public Messages::ILodged,
                               public Messages::IDislodged {
public:
    static constexpr float kCapacity = 1.4f;
    /// Into a limb, no further than this much of its own liquid.
    static constexpr float kLimbDoseLimit = 0.5f;

    /// Its own liquid, which it is filled with when it first starts.
    LiquidType liquid = LiquidType::LifeSerum;
    /// Otherwise it refills itself every step and always pushes.
    bool finite = true;
    bool canToggleInfinite = true;
    PressureDirection pressureMode = PressureDirection::Push;
    bool newlySpawned = true;
    /// Moved in each physics step, to or from each container that it is stuck in.
    float transferRate = 0.01f;
    /// Sprays its contents over the limbs nearby. May be missing.
    Ref<SceneObject> explosionTemplate;

    static void Describe(TypeBuilder<SyringeBehaviour>& type);

    Vec2 Limits() const override { return {0, kCapacity}; }
    bool AllowsOverflow() const override { return false; }
    PressureDirection Pressure() const override { return pressureMode; }

    /// Blue pulls, red pushes and green switches between the two. One that is not finite only pushes.
    void Use(const UseSignal& signal) override;
    void OnShot(const Shot& shot) override;
    void ExitShot(const Shot&) override { BreakSyringe(); }
    void OnFragmentHit(float) override { BreakSyringe(); }
    void Break(Vec2) override { BreakSyringe(); }
    void Lodged(const Stabbing& stab) override;
    void Dislodged(const Penetration& penetration) override;
    /// An empty one does not burst.
    void BreakSyringe();
    /// The mix, as full as the syringe is.
    Color GetColor() const;
    const std::set<Ref<LiquidContainer>>& PushTargets() const { return _pushTargets; }

private:
    void OnCreate() override;
    void OnStart() override;
    void OnStep() override;
    void OnWillDraw() override;

    bool IsStuckIn(const LiquidContainer& target) const;
    void Push(LiquidContainer& target);
    void Pull(LiquidContainer& target);
    Routine BreakAfter(float seconds);

    Ref<SpriteRenderer> _spriteView;
    Liquid* _spawnLiquid = nullptr;
    std::set<Ref<LiquidContainer>> _pushTargets;
};

/// The burst of a syringe: it doses every limb within reach with what the syringe held.
class SyringeExplosionBehaviour final : public Component {
public:
    float radius = 0.6f;
    /// Of each liquid, before it is shared out.
    float amount = 0.1f;
    Color colour = Color::White();
    std::vector<LiquidType> liquids;

    static void Describe(TypeBuilder<SyringeExplosionBehaviour>& type);

private:
    void OnStart() override;
};

} // namespace yard

#include "bodies/liquids/Serums.h"

#include <algorithm>
#include <map>
#include <memory>

#include "bodies/blood/LiquidFlowBehaviour.h"
#include "bodies/character/Character.h"
#include "bodies/limbs/BodyPartBehaviour.h"
#include "bodies/limbs/ConnectedNode.h"
#include "bodies/liquids/LimbHealing.h"
#include "bodies/liquids/Liquid.h"
#include "bodies/wounds/BodyPartVisualBeh.h"
#include "engine/async/Routine.h"
#include "engine/async/RoutineHandle.h"
#include "engine/async/Wait.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"

namespace yard {

namespace {

bool IsInBody(BodyPartBehaviour& limb) {
    return limb.character && std::ranges::count(limb.character->bodyParts, Ref<BodyPartBehaviour>(&limb)) > 0;
}

/// Ends when its removal has come up: a few seconds on average.
class TemporaryBodyLiquid : public Liquid {
public:
    float removalChancePerSecond = 0.8f;

    void OnUpdate(LiquidContainer& container) override {
        BodyPartBehaviour* limb = LimbOf(container);
        if (!limb) return;
        const float draw = Random::Value();
        if (removalChancePerSecond * removalChancePerSecond > draw)
            container.RemoveLiquid(*this, container.GetAmount(*this));
        OnEnterLimb(*limb);
    }

protected:
    explicit TemporaryBodyLiquid(Color withColor) : Liquid(withColor) {}
};

/// Eats away the limb it gets into, for as long as enough of it is there.
class CorrosiveBlood : public Liquid {
public:
    CorrosiveBlood() : Liquid({0.03f, 0.57f, 0, 1}) {}
    std::string GetDisplayName() const override { return "Corrosive blood"; }

    void OnEnterLimb(BodyPartBehaviour& limb) override {
        // The entry stays after the corrosion has run its course, so that the limb is corroded once.
        if (!limb.liquidFlowBehaviour || _corroding.contains(&limb)) return;
        _corroding.emplace(&limb, limb.liquidFlowBehaviour->StartRoutine(Corrode(limb)));
    }

    /// Stops the corrosion of that limb, and forgets it, so that corrosive blood entering it again starts anew.
    void StopInfusion(const BodyPartBehaviour& limb) {
        const auto found = _corroding.find(Ref<BodyPartBehaviour>(const_cast<BodyPartBehaviour*>(&limb)));
        if (found == _corroding.end()) return;
        found->second.Stop();
        _corroding.erase(found);
    }

    void StopAllInfusions() {
        for (const auto& [limb, routine] : _corroding) routine.Stop();
        _corroding.clear();
    }

protected:
    explicit CorrosiveBlood(Color withColor) : Liquid(withColor) {}

private:
    Routine Corrode(BodyPartBehaviour& limb) {
        while (true) {
            BodyPartVisualBeh* skin = limb.bodyPartVisualBeh.Get();
            LiquidFlowBehaviour& blood = *limb.liquidFlowBehaviour;
            if (!skin) co_return;
            if (skin->AcidProgress() >= 0.99f) {
                limb.health = 0;
                blood.isPump = false;
                limb.breakingThreshold = 0;
                co_return;
            }
            const float concentration = Clamp01(blood.GetAmount(*this) * 20);
            skin->SetAcidProgress(skin->AcidProgress() + Time::Delta() * 0.3f * concentration);
            limb.Wince(concentration * 150 * skin->AcidProgress());
            if (skin->AcidProgress() > 0.5f) {
                if (limb.IsAttached() && limb.character) {
                    limb.character->AddPain(skin->AcidProgress() * concentration * 0.1f);
                }
                blood.internalBleedingIntensity += concentration * 0.005f;
                if (skin->AcidProgress() > 0.9f) limb.BreakBone();
            }
            co_await Wait::Seconds(0.03f);
            if (concentration <= kEpsilon) co_return;
        }
    }

    std::map<Ref<BodyPartBehaviour>, RoutineHandle> _corroding;
};

/// Dissolves the limb it enters and, one after another, all that hang together with it.
class AcidLiquid final : public CorrosiveBlood {
public:
    static constexpr float kPower = 0.05f;
    static constexpr float kDelayBetweenParts = 0.3f;
    static constexpr float kDissolveSeconds = 8;

    AcidLiquid() : CorrosiveBlood({0.49f, 0.44f, 0.52f, 1}) {}
    std::string GetDisplayName() const override { return "Acid"; }

    void OnEnterLimb(BodyPartBehaviour& limb) override {
        if (!limb.bodyPartVisualBeh || limb.bodyPartVisualBeh->AcidProgress() != 0 || !limb.liquidFlowBehaviour) return;
        limb.liquidFlowBehaviour->StartRoutine(Spread(&limb, kDelayBetweenParts, std::make_shared<bool>(false)));
    }

    void StopDissolving(const BodyPartBehaviour& limb) {
        const auto found = _dissolving.find(Ref<BodyPartBehaviour>(const_cast<BodyPartBehaviour*>(&limb)));
        if (found == _dissolving.end()) return;
        *found->second = true;
        _dissolving.erase(found);
    }

private:
    /// Dissolves the limb and, after the delay, spreads on from each of its neighbours in turn. Healing a limb while
    /// the spread waits there ends that spread and every spread waiting on it: `ended` is shared by all of one run.
    Routine Spread(Ref<BodyPartBehaviour> limb, float delay, std::shared_ptr<bool> ended) {
        if (!limb || _dissolving.contains(limb) || !IsInBody(*limb) || !limb->liquidFlowBehaviour) co_return;
        auto stopped = std::make_shared<bool>(false);
        _dissolving.emplace(limb, stopped);
        limb->liquidFlowBehaviour->StartRoutine(Dissolve(*limb, stopped));
        co_await Wait::Seconds(delay);
        if (*stopped) {
            *ended = true;
            co_return;
        }
        // Tearing and crushing change the list while this waits.
        const std::vector<Ref<BodyPartBehaviour>> neighbours =
            limb ? std::vector(limb->connectedParts.begin(), limb->connectedParts.end())
                 : std::vector<Ref<BodyPartBehaviour>>();
        for (const Ref<BodyPartBehaviour>& next : neighbours) {
            if (next) co_await Spread(next, delay, ended);
            if (*ended) co_return;
        }
    }

    Routine Dissolve(BodyPartBehaviour& limb, std::shared_ptr<bool> stopped) {
        BodyPartVisualBeh* skin = limb.bodyPartVisualBeh.Get();
        while (skin && !*stopped && skin->AcidProgress() < 1) {
            const float step = Time::Delta() / kDissolveSeconds;
            skin->SetAcidProgress(skin->AcidProgress() + step);
            limb.Wince(kPower * 150 * skin->AcidProgress());
            limb.health -= step * limb.initialHealth * 0.01f;
            if (limb.IsAttached() && limb.character) limb.character->AddPain(kPower * 0.5f * skin->AcidProgress());
            if (limb.liquidFlowBehaviour) limb.liquidFlowBehaviour->internalBleedingIntensity += kPower * 0.005f;
            skin->AcidDamage(skin->AcidProgress() < 0.4f ? step * 6 : step * 12);
            co_await Wait::NextFrame();
        }
    }

    std::map<Ref<BodyPartBehaviour>, std::shared_ptr<bool>> _dissolving;
};

/// Heals and revives the whole character, with a glow that runs over it limb by limb.
class LifeSerumLiquid final : public TemporaryBodyLiquid {
public:
    static constexpr float kHealSeconds = 1.3f;
    static constexpr float kDelayBetweenParts = 0.3f;
    static constexpr float kRefilledBlood = 1;

    LifeSerumLiquid() : TemporaryBodyLiquid({0.6745283f, 1, 0.7830077f, 1}) {}
    std::string GetDisplayName() const override { return "Life serum"; }

    void OnEnterLimb(BodyPartBehaviour& limb) override {
        Character* character = limb.character.Get();
        if (!character || character->isFullHealingStarted) return;
        character->StartRoutine(HealFrom(character, &limb));
    }

    /// Heals the limb and refills its blood to a whole unit at once, then fades its burns, acid, rot and wounds for
    /// as long as the serum stays in it.
    void HealLimb(BodyPartBehaviour& limb) {
        LiquidFlowBehaviour* blood = limb.liquidFlowBehaviour.Get();
        if (!blood) return;
        LimbHealing::HealGenerally(limb);
        if (Liquid* own = Liquid::GetLiquid(limb.bloodLiquidType)) {
            blood->AddLiquid(*own, std::max(kRefilledBlood - blood->GetAmount(*own), 0.0f));
        }
        const auto present = [this, blood = Ref<LiquidFlowBehaviour>(blood)] {
            return blood && blood->GetAmount(*this) > 0;
        };
        blood->StartRoutine(LimbHealing::FadeBurn(limb, present));
        blood->StartRoutine(LimbHealing::FadeAcid(limb, present));
        blood->StartRoutine(LimbHealing::FadeRot(limb, present));
        blood->StartRoutine(LimbHealing::FadeWounds(limb, present));
    }

private:
    static void Collect(const Ref<BodyPartBehaviour>& limb, std::vector<Ref<BodyPartBehaviour>>& wave) {
        wave.push_back(limb);
        for (const Ref<BodyPartBehaviour>& next :
             std::vector(limb->connectedParts.begin(), limb->connectedParts.end())) {
            if (next && std::ranges::count(wave, next) == 0 && IsInBody(*next)) Collect(next, wave);
        }
    }

    /// Each wave keeps its own list, so that two characters healing at once do not disturb each other.
    static Routine HealFrom(Ref<Character> character, Ref<BodyPartBehaviour> start) {
        character->FullHealing();
        std::vector<Ref<BodyPartBehaviour>> wave;
        if (start) Collect(start, wave);
        for (const Ref<BodyPartBehaviour>& limb : wave) {
            if (limb && limb->bodyPartVisualBeh) limb->bodyPartVisualBeh->SetHealingProcess(true, kHealSeconds);
            co_await Wait::Seconds(kDelayBetweenParts);
        }
        if (character) character->isFullHealingStarted = false;
    }
};

/// Makes the limb tougher and stronger every second that it stays.
class UltraStrengthSerumLiquid final : public TemporaryBodyLiquid {
public:
    UltraStrengthSerumLiquid() : TemporaryBodyLiquid({0.7604228f, 0.7137255f, 1, 1}) {}
    std::string GetDisplayName() const override { return "Ultra strength serum"; }

    void OnEnterLimb(BodyPartBehaviour& limb) override {
        Strengthen(limb, {.health = 350, .breakingThreshold = 20, .regenerationSpeed = 8});
    }
};

/// In the head it keeps the lungs full, under water too.
class WaterBreathingSerum final : public Liquid {
public:
    WaterBreathingSerum() : Liquid({0.21f, 0.57f, 0.96f, 1}) {}
    std::string GetDisplayName() const override { return "Water breathing serum"; }

    void OnUpdate(LiquidContainer& container) override {
        BodyPartBehaviour* limb = LimbOf(container);
        if (limb && limb->roughClassification == BodyPartBehaviour::BodyPart::Head && limb->character) {
            limb->character->oxygenLevel = 1;
        }
    }
};

} // namespace

void RegisterCorrosiveBlood() {
    Liquid::Register(LiquidType::CorrosiveBlood, std::make_shared<CorrosiveBlood>());
}

void RegisterSerums() {
    Liquid::Register(LiquidType::Acid, std::make_shared<AcidLiquid>());
    Liquid::Register(LiquidType::LifeSerum, std::make_shared<LifeSerumLiquid>());
    Liquid::Register(LiquidType::UltraStrengthSerum, std::make_shared<UltraStrengthSerumLiquid>());
    Liquid::Register(LiquidType::WaterBreathingSerum, std::make_shared<WaterBreathingSerum>());
}

void StopDissolving(const BodyPartBehaviour& limb) {
    if (auto* acid = Liquid::GetLiquid<AcidLiquid>(LiquidType::Acid)) acid->StopDissolving(limb);
}

void StopInfusion(const BodyPartBehaviour& limb) {
    if (auto* corrosive = Liquid::GetLiquid<CorrosiveBlood>(LiquidType::CorrosiveBlood)) corrosive->StopInfusion(limb);
}

void StopAllInfusions() {
    if (auto* corrosive = Liquid::GetLiquid<CorrosiveBlood>(LiquidType::CorrosiveBlood)) corrosive->StopAllInfusions();
}

void HealLimbWithLifeSerum(BodyPartBehaviour& limb) {
    if (auto* serum = Liquid::GetLiquid<LifeSerumLiquid>(LiquidType::LifeSerum)) serum->HealLimb(limb);
}

void Strengthen(BodyPartBehaviour& limb, UltraStrengthDose dose) {
    limb.initialHealth += dose.health;
    limb.health = limb.initialHealth;
    limb.breakingThreshold += dose.breakingThreshold;
    limb.vitality *= 0.1f;
    limb.regenerationSpeed += dose.regenerationSpeed;
    limb.impactPainMultiplier *= 0.1f;
    limb.baseStrength = std::min(limb.baseStrength + 5, 15.0f);
    limb.shotDamageMultiplier *= 0.1f;
    if (limb.liquidFlowBehaviour) limb.liquidFlowBehaviour->HealBleeding();
    limb.Wince(10);
}

} // namespace yard

#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "bodies/blood/BloodVfxTypes.h"
#include "bodies/liquids/LiquidContainer.h"
#include "engine/core/InlineList.h"

namespace yard {

class BloodParticles;
class BodyPartBehaviour;
class BodyPartVisualBeh;
class ConnectedNode;
class PhysicalBeh;
class SoundManagerWrapper;

/// A limb's blood: it circulates from the heart, evens out between limbs, and is lost through wounds.
class alignas(64) LiquidFlowBehaviour final : public LiquidContainer,
                                              public Messages::IShot,
                                              public Messages::IExitShot,
                                              public Messages::IStabbed,
                                              public Messages::IOnImpactCreated,
                                              public Messages::IUnstabbed {
public:
    /// What a full limb holds.
    static constexpr float kActualBloodLimit = 1;
    static constexpr std::uint8_t kMaximumBleedingPoints = 8;

    /// The payload of "Cut", in the world.
    struct CutInfo {
        Vec2 point;
        Vec2 direction;
    };

    // What every step reads, of this limb and of the limbs beside it, comes first and together: the limb, its flow,
    // its bleeding, its flags and its skin's acid. Templates set the heart, the rates, the immunity and the vessels.
    // The blood starts on a line of its own, so that what a step reads of it (the component's flags; the totals and
    // the first liquids; these) lies on four lines.
    Ref<BodyPartBehaviour> bodyPart;
    /// 0..1: how well the blood circulates here.
    float bloodFlow = 1;
    /// From 1 on it never clots.
    float bleedingRate = 0;
    float internalBleedingIntensity = 0;
    float bloodRegenerationPerSecond = 0.0025f;
    /// A heart beats in this limb.
    bool isPump = false;
    bool wasInitiallyPumping = false;
    /// Torn off or crushed, for good.
    bool isDisconnected = false;

private:
    bool _diffuseOscillator = false;
    // The acid of the skin with that serial, as the skin last told it (see SkinChanged): the step need not read the
    // skin, which nothing else of the step touches. 0 for none kept.
    std::uint32_t _skinSerial = 0;
    float _skinAcid = 0;

public:
    /// Those downstream of it: most limbs have one, which the limb then holds itself.
    InlineList<Ref<LiquidFlowBehaviour>, 1> pushesTo;

private:
    // Whether the limb's node is joined to the nodes of its first neighbours, as the diffusion last found it, beside
    // the list that the flow reads at every step. It holds while the graph's version stays and the nodes are the same:
    // a settled body then need not look through its node's edges at every step.
    static constexpr std::size_t kKeptJoins = 6;
    std::uint64_t _joinsVersion = 0;
    std::uint32_t _joinsOwnNode = 0;
    /// The serial of the node of `connectedParts[i]` that bit i of `_joined` tells of; 0 for none.
    std::array<std::uint32_t, kKeptJoins> _joinedNodes{};
    std::uint8_t _joined = 0;

public:
    /// Scales only what is seen of the bleeding.
    float bloodLossRateMultiplier = 1;
    bool immuneToDamage = false;
    bool newlySpawned = true;
    std::uint8_t bleedingPointCount = 0;
    std::uint16_t stabWoundCount = 0;
    std::uint16_t gunshotWoundCount = 0;
    /// The one upstream.
    Ref<LiquidFlowBehaviour> source;
    std::vector<Ref<SceneObject>> bleedingParticles;

    static void Describe(TypeBuilder<LiquidFlowBehaviour>& type);
    void Construct(SoundManagerWrapper& sounds) { _sounds = &sounds; }

    Vec2 Limits() const override { return {0, kActualBloodLimit}; }

    bool HasCirculation() const { return bloodFlow > 0.01f && TotalLiquidAmount() > 0.01f; }
    bool HasBloodFlow() const { return bloodFlow > 0.05f; }
    bool IsConnectedToMainBody() const;
    /// Of the limb's own kind; serums do not count.
    float GetAmountOfBlood() const;
    /// The colour of the mix, or of the limb's own blood when it is empty.
    Color BloodColor() const;
    void HealBleeding();
    /// Its limb's skin tells each change of its acid, which the step then reads from here.
    void SkinChanged(const BodyPartVisualBeh& skin, float acid);

    // Wounds: LiquidFlowWounds.cpp
    void OnShot(const Shot& shot) override;
    void ExitShot(const Shot& shot) override;
    void Stabbed(const Stabbing& stab) override;
    void Unstabbed(const Stabbing& stab) override;
    void SlashStarted(const Stabbing& stab);
    void SlashEnded(const Stabbing& stab);
    void Cut(const CutInfo& cut);
    void OnImpactCreated(Ref<SceneObject> effect) override;
    void ActOnJointBreak2D(const Joint& joint);
    void Disintegrate();

private:
    /// Where the limb hangs on its parent, in the parent's space.
    struct Stump {
        Ref<LiquidFlowBehaviour> parent;
        Vec2 position;
        Vec2 direction;
    };

    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
    void OnStep() override;
    void AskAheadForStep(StepAhead stage) const override;
    /// The container's frame, with the answers of this class, which every limb asks at every frame.
    void OnFrame() override { RunFrame(Pressure(), AllowPressureTransfer(), ScaledLiquidAmount()); }
    void OnLiquidEnter(Liquid& liquid) override;

    // The parts of a step, handed what the step found of its limb: destruction waits for the end of the frame, so
    // what the limb's Refs name holds through the step.
    void Pump(float seconds, const BodyPartBehaviour* limb, const PhysicalBeh* physical);
    void BleedOut(float seconds, const PhysicalBeh* physical);
    void BleedAroundBlades(const PhysicalBeh* physical);
    void Diffuse(float seconds, const BodyPartBehaviour& limb);
    void Flow(const BodyPartBehaviour* limb);
    void Regenerate(float seconds, const BodyPartBehaviour& limb);
    /// The acid of the limb's skin, from the copy that the skin keeps up to date once the copy is of that skin.
    float SkinAcid(const BodyPartBehaviour& limb);
    /// Whether `node`, this limb's, which is alive, is joined to the node of `theirs`, a limb beside it. `index` is
    /// that limb's place in the limb's `connectedParts`, if it is known.
    bool IsJoinedTo(const Ref<ConnectedNode>& node, const BodyPartBehaviour* theirs, std::size_t index = kKeptJoins);
    /// IsJoinedTo where the kept joins do not tell, `known` if they are still good; keeps what it finds.
    bool FindJoin(const Ref<ConnectedNode>& node, const BodyPartBehaviour& theirs, std::size_t index, bool known);

    void MarkStump();
    /// Sets isDisconnected and tells the stump, which may bleed from then on.
    void Disconnect();
    void MaybeStopHeart(Vec2 worldPoint);
    void CreateJointBreakBlood(Vec2 localAnchor);
    void CreateBlood(BloodVfxTypes kinds, Vec2 point, Vec2 direction, bool reversed = false);
    void CreateBleedingEmitter(Vec2 point, Vec2 direction);
    void CreateBloodEffects(BloodVfxTypes kinds, Vec2 point, Vec2 direction);
    void PlayBloodSounds(BloodVfxTypes kinds) const;
    SceneObject& AttachEffect(SceneObject& original, Vec2 point, Vec2 up) const;

    SoundManagerWrapper* _sounds = nullptr;
    std::optional<Stump> _stump;
    /// The spray that MarkStump made on the parent, which is told when this limb comes off or goes.
    Ref<BloodParticles> _stumpSpray;
};

} // namespace yard

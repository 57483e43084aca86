#include <fmt/format.h>
#include <gmock/gmock.h>

#include "bodies/blood/LiquidFlowBehaviour.h"
#include "bodies/character/Character.h"
#include "bodies/limbs/BodyPartBehaviour.h"
#include "bodies/liquids/Liquid.h"
#include "bodies/liquids/LiquidTankBehaviour.h"
#include "bodies/liquids/SyringeBehaviour.h"
#include "bodies/wounds/BodyPartVisualBeh.h"
#include "devices/activation/UseSignal.h"
#include "support/game/GameTest.h"

namespace yard {
namespace {

/// What the items around a buddy did to it, read from its limbs.
struct Injuries {
    float healthLost = 0;
    int limbsTornOff = 0;

    static Injuries Of(const SceneObject& buddy) {
        Injuries injuries;
        for (const BodyPartBehaviour* limb : buddy.GetComponentsInChildren<BodyPartBehaviour>()) {
            injuries.healthLost += limb->initialHealth - limb->health;
            if (limb->isDismembered) ++injuries.limbsTornOff;
        }
        return injuries;
    }
};

using ItemsOnBuddiesTest = GameTest;

/// Sets a buddy on its feet with the explosive beside it, lights the fuse and stops at the blast.
std::string BlastBesideABuddy(std::string_view explosive) {
    return fmt::format(
        "clear\n spawn Character/Buddy 0 1 as buddy\n wait 2\n spawn Explosive/{} 0.7 0.3 as bomb\n"
        " wait 0.5\n use bomb\n await 6 bomb Object.Exists false\n frames 1",
        explosive);
}

TEST_F(ItemsOnBuddiesTest, FragmentsWoundTheLimbsTheyStrike) {
    Play("boot veteran");
    // Each fragment that strikes a limb takes 1.5 times its force from it; the push alone would take nothing yet.
    for (const auto& [explosive, fragmentDamage] : {std::pair{"Grenade", 2.25f * 1.5f}, {"Dynamite", 3 * 1.5f}}) {
        SCOPED_TRACE(explosive);
        Play(BlastBesideABuddy(explosive));
        EXPECT_GT(Injuries::Of(GetPlaytest().GetObject("buddy")).healthLost, 3 * fragmentDamage);
    }
}

TEST_F(ItemsOnBuddiesTest, ABigBlastTearsLimbsOff) {
    Play("boot veteran");
    // Each fragment that strikes a limb cuts it off with a chance of 0.15; a few blasts make a miss unlikely.
    int tornOff = 0;
    for (int blast = 0; blast < 3 && tornOff == 0; ++blast) {
        Play(BlastBesideABuddy("AerialBomb") + "\n wait 0.5");
        tornOff += Injuries::Of(GetPlaytest().GetObject("buddy")).limbsTornOff;
    }
    EXPECT_GT(tornOff, 0);
}

TEST_F(ItemsOnBuddiesTest, APowerHammerFallingOnAHeadStrikesAPowerBlow) {
    // A short fall is far too soft a blow on a crate, but a blow on a limb counts twelve times.
    Play(
        "boot veteran\n spawn Character/Buddy 0 1 as buddy\n wait 1.5\n"
        " spawn \"ColdWeapon/Power hammer\" -0.33 2.3 as hammer\n wait 1.5");
    EXPECT_TRUE(GetPlaytest().FindObject("ImpactMetal(Clone)")) << "the blow's flash";
}

/// Throws a syringe from 1.2 to the left of the point, needle first, so that it arrives there after falling 0.11 on
/// the way.
std::string ThrowSyringe(std::string_view id, const SceneObject& target) {
    const Vec2 at = Vec2(target.GetTransform().Position()) + Vec2(-1.2f, 0.11f);
    return fmt::format("spawn \"Vaccine/{}\" {} {} as syringe\n set syringe Rigidbody.velocity [8, 0]\n wait 0.5", id,
                       at.x, at.y);
}

/// The limb whose blood the syringe is stuck in; the test ends without one.
BodyPartBehaviour& StuckLimb(const SceneObject& syringe) {
    for (const Ref<LiquidContainer>& target : syringe.RequireComponent<SyringeBehaviour>().PushTargets()) {
        if (const auto* blood = dynamic_cast<const LiquidFlowBehaviour*>(target.Get()); blood && blood->bodyPart) {
            return *blood->bodyPart;
        }
    }
    throw std::runtime_error("the syringe is stuck in no limb");
}

TEST_F(ItemsOnBuddiesTest, AThrownSyringeSticksInABuddyAndItsSerumActs) {
    struct Case {
        const char* id;
        const char* limb;
        LiquidType liquid;
        void (*before)(SceneObject& buddy);
        void (*expect)(const SceneObject& buddy, const BodyPartBehaviour& stuck);
    };
    const Case cases[] = {
        {"Ultra strength serum", "Chest", LiquidType::UltraStrengthSerum, [](SceneObject&) {},
         [](const SceneObject&, const BodyPartBehaviour& stuck) {
             // Each dose adds 350 to the limb's health and 20 to the force that breaks its bone.
             EXPECT_GE(stuck.initialHealth, 450);
             EXPECT_GE(stuck.breakingThreshold, 30);
         }},
        {"Acid", "Chest", LiquidType::Acid, [](SceneObject&) {},
         [](const SceneObject& buddy, const BodyPartBehaviour& stuck) {
             // It dissolves the limb in 8 s and reaches a neighbour 0.3 s later.
             EXPECT_GT(stuck.bodyPartVisualBeh->AcidProgress(), 0.1f);
             int dissolving = 0;
             for (const auto* skin : buddy.GetComponentsInChildren<BodyPartVisualBeh>())
                 dissolving += skin->AcidProgress() > 0;
             EXPECT_GE(dissolving, 3);
         }},
        {"Life serum", "Chest", LiquidType::LifeSerum,
         [](SceneObject& buddy) {
             for (auto* limb : buddy.GetComponentsInChildren<BodyPartBehaviour>()) limb->health = 5;
         },
         [](const SceneObject& buddy, const BodyPartBehaviour&) {
             // The whole body is healed, not only the limb that took the needle.
             for (const auto* limb : buddy.GetComponentsInChildren<BodyPartBehaviour>())
                 EXPECT_GT(limb->health, 90) << limb->ObjectName();
         }},
        {"Water breathing serum", "Head", LiquidType::WaterBreathingSerum, [](SceneObject&) {},
         [](const SceneObject& buddy, const BodyPartBehaviour&) {
             // In the head it keeps the lungs full, under water too; the needle's prick there is no fatal stab.
             EXPECT_TRUE(buddy.GetComponent<Character>()->IsAlive());
             const auto& head = *buddy.GetTransform().Find("Head")->Owner().GetComponent<LiquidFlowBehaviour>();
             EXPECT_GT(head.GetAmount(*Liquid::GetLiquid(LiquidType::WaterBreathingSerum)), 0.1f);
         }},
    };
    Play("boot veteran");
    for (const Case& serum : cases) {
        SCOPED_TRACE(serum.id);
        Play("clear\n spawn Character/Buddy 0 1 as buddy\n wait 2");
        SceneObject& buddy = GetPlaytest().GetObject("buddy");
        serum.before(buddy);
        Play(ThrowSyringe(serum.id, GetPlaytest().GetObject(std::string("buddy/") + serum.limb)));
        const BodyPartBehaviour& stuck = StuckLimb(GetPlaytest().GetObject("syringe"));
        const Liquid& liquid = *Liquid::GetLiquid(serum.liquid);
        Play("wait 2.5");
        ASSERT_TRUE(stuck.liquidFlowBehaviour);
        EXPECT_LT(GetPlaytest().GetObject("syringe").RequireComponent<SyringeBehaviour>().GetAmount(liquid),
                  SyringeBehaviour::kCapacity - 0.4f)
            << "it pushed its liquid out";
        serum.expect(buddy, stuck);
    }
}

TEST_F(ItemsOnBuddiesTest, ASyringeStuckInTheTankFillsItAndDrawsFromIt) {
    Play("boot veteran\n spawn Mechanism/Tank 0 0.6 as tank\n wait 1.5");
    const auto& tank = GetPlaytest().GetObject("tank").RequireComponent<LiquidTankBehaviour>();
    Play(ThrowSyringe("Acid", GetPlaytest().GetObject("tank")) + "\n wait 3.5");
    // An idle tank takes all that a pushing syringe holds, 0.01 a step.
    EXPECT_NEAR(tank.TotalLiquidAmount(), SyringeBehaviour::kCapacity, 0.05f);

    // A blue signal makes the syringe pull, and it draws its fill back out of the tank.
    SceneObject& syringeObject = GetPlaytest().GetObject("syringe");
    const auto& syringe = syringeObject.RequireComponent<SyringeBehaviour>();
    syringeObject.Send(Messages::kUse, UseSignal(true, UseSignal::kBlue));
    Play("wait 4");
    EXPECT_GT(syringe.TotalLiquidAmount(), 1);
    EXPECT_LT(tank.TotalLiquidAmount(), 0.4f);
}

} // namespace
} // namespace yard

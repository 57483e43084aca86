#include <gmock/gmock.h>

#include <fmt/format.h>

#include "bodies/blood/LiquidFlowBehaviour.h"
#include "bodies/character/Character.h"
#include "bodies/limbs/BodyPartBehaviour.h"
#include "bodies/liquids/Liquid.h"
#include "bodies/liquids/LiquidType.h"
#include "bodies/liquids/Serums.h"
#include "bodies/wounds/BodyPartVisualBeh.h"
#include "support/sandbox/SandboxTest.h"
#include "world/physical/PhysicalBeh.h"

namespace yard {
namespace {

/// A buddy standing on the default map, and its liquids.
class SerumsTest : public SandboxTest {
protected:
    void SetUp() override {
        SandboxTest::SetUp();
        _buddy = &Place("Prefabs/Characters/Buddy", {0, 0.4f}).RequireComponent<Character>();
        RunSeconds(2);
    }

    BodyPartBehaviour& Limb(std::string_view name) const {
        return Required(_buddy->GetTransform().Find(name)).Owner().RequireComponent<BodyPartBehaviour>();
    }
    static float Acid(const BodyPartBehaviour& limb) { return limb.bodyPartVisualBeh->AcidProgress(); }
    static void Give(BodyPartBehaviour& limb, LiquidType liquid, float amount) {
        limb.liquidFlowBehaviour->AddLiquid(Required(Liquid::GetLiquid(liquid)), amount);
    }

private:
    Character* _buddy = nullptr;
};

TEST_F(SerumsTest, StoppingAnInfusionEndsTheCorrosionOfItsLimbAndLetsItStartAgain) {
    struct Case {
        const char* how;
        void (*stop)(const BodyPartBehaviour& left);
        bool rightGoesOn;
    };
    const Case cases[] = {
        {"one limb", [](const BodyPartBehaviour& left) { StopInfusion(left); }, true},
        {"every limb", [](const BodyPartBehaviour&) { StopAllInfusions(); }, false},
    };
    BodyPartBehaviour& left = Limb("HandLeft");
    BodyPartBehaviour& right = Limb("HandRight");
    for (const Case& stop : cases) {
        SCOPED_TRACE(stop.how);
        for (BodyPartBehaviour* hand : {&left, &right}) {
            hand->bodyPartVisualBeh->SetAcidProgress(0);
            hand->liquidFlowBehaviour->ClearLiquid();
        }
        RunFrames(2);
        // Filled with it: blood passes quickly between the limbs, and a twentieth of a unit still corrodes at full
        // strength.
        for (BodyPartBehaviour* hand : {&left, &right}) Give(*hand, LiquidType::CorrosiveBlood, 1);
        RunSeconds(1);
        // By 0.3 a frame's time in each turn of 0.03 s.
        ASSERT_GT(Acid(left), 0.1f);

        stop.stop(left);
        const float leftThen = Acid(left), rightThen = Acid(right);
        RunSeconds(1);
        EXPECT_FLOAT_EQ(Acid(left), leftThen);
        EXPECT_EQ(Acid(right) > rightThen + 0.1f, stop.rightGoesOn);

        // Forgotten, the limb is corroded again by the next corrosive blood that gets in.
        left.liquidFlowBehaviour->ClearLiquid();
        RunFrames(2);
        Give(left, LiquidType::CorrosiveBlood, 1);
        RunSeconds(1);
        EXPECT_GT(Acid(left), leftThen + 0.1f);
        StopAllInfusions();
    }
}

// Acid in the forearm dissolves it, then the upper arm 0.3 s later and the hand after that: depth first, the way the
// limb's neighbours are listed.
TEST_F(SerumsTest, HealingALimbWhileTheAcidWaitsThereEndsTheSpreadThatReachedIt) {
    BodyPartBehaviour& forearm = Limb("ArmLowerLeft");
    BodyPartBehaviour& upperArm = Limb("ArmUpperLeft");
    BodyPartBehaviour& hand = Limb("HandLeft");
    ASSERT_EQ(forearm.connectedParts.front(), Ref(&upperArm));
    ASSERT_EQ(forearm.connectedParts.back(), Ref(&hand));
    // Blood would soon carry the acid itself to the hand, so it enters the forearm alone.
    Required(Liquid::GetLiquid(LiquidType::Acid)).OnEnterLimb(forearm);
    RunSeconds(0.45f);
    ASSERT_GT(Acid(upperArm), 0);
    StopDissolving(upperArm);
    RunSeconds(1);
    EXPECT_GT(Acid(forearm), 0.15f) << "a limb already dissolving goes on";
    EXPECT_EQ(Acid(hand), 0) << "the spread from the forearm ended with the one it waited for";
}

TEST_F(SerumsTest, TheLifeSerumHealsALimbAndFadesItsMarksOnlyWhileItStays) {
    // The serum's own healing of the whole body would hide what it does to one limb.
    Limb("Chest").character->isFullHealingStarted = true;
    // A limb's liquids act once a second, and a temporary one may then leave: the buddy's limbs came together, so
    // their next turn is a second after the one that follows the fixture's two seconds.
    RunFrames(3);
    const Liquid& serum = Required(Liquid::GetLiquid(LiquidType::LifeSerum));
    BodyPartBehaviour& arm = Limb("ArmUpperLeft");
    BodyPartBehaviour& leg = Limb("LegUpperLeft");
    const Liquid& blood = Required(Liquid::GetLiquid(arm.bloodLiquidType));
    // Acid and rot fade by 0.8 a second, burns by 0.16 and wounds by 0.5, and each clears once it is faint (0.1).
    for (BodyPartBehaviour* limb : {&arm, &leg}) {
        limb->health = 10;
        limb->liquidFlowBehaviour->ClearLiquid();
        limb->bodyPartVisualBeh->SetAcidProgress(0.4f);
        limb->bodyPartVisualBeh->SetRottenProgress(0.4f);
        limb->physicalBeh->burnProgress = 0.16f;
        limb->bodyPartVisualBeh->damagePoints[0] = {.intensity = 0.2f, .type = DamageType::Blunt};
        Give(*limb, LiquidType::LifeSerum, 0.5f);
    }
    RunFrames(1);
    for (BodyPartBehaviour* limb : {&arm, &leg}) HealLimbWithLifeSerum(*limb);
    for (BodyPartBehaviour* limb : {&arm, &leg}) {
        SCOPED_TRACE(limb->ObjectName());
        EXPECT_FLOAT_EQ(limb->health, limb->initialHealth);
        EXPECT_NEAR(limb->liquidFlowBehaviour->GetAmount(blood), 1, 0.01f) << "its blood refilled to a whole unit";
    }

    leg.liquidFlowBehaviour->RemoveLiquid(serum, 1);
    RunSeconds(0.5f);
    ASSERT_GT(arm.liquidFlowBehaviour->GetAmount(serum), 0) << "the serum left the arm by chance";
    const auto marks = [](const BodyPartBehaviour& limb) {
        return std::vector{limb.bodyPartVisualBeh->AcidProgress(), limb.bodyPartVisualBeh->RottenProgress(),
                           limb.physicalBeh->burnProgress, limb.bodyPartVisualBeh->damagePoints[0].intensity};
    };
    EXPECT_THAT(marks(arm), ::testing::Each(::testing::Le(0)));
    EXPECT_THAT(marks(leg),
                ::testing::ElementsAre(::testing::FloatNear(0.4f, 0.02f), ::testing::FloatNear(0.4f, 0.02f),
                                       ::testing::FloatNear(0.16f, 0.01f), ::testing::FloatNear(0.2f, 0.02f)));
}

} // namespace
} // namespace yard

/*
 * These tests drive melee items into a target by setting their velocity, then check what the
 * contact did. The chainsaw shows it in its mode, the sword in a FrictionJoint on the flesh, and
 * the hammer in the Break messages noted by a HitRecorder on the block. The targets are the Meat
 * and Block assets that SetUp writes, so they can be placed only after it has run.
 */
#include <gmock/gmock.h>

#include "devices/HitRecorder.h"
#include "devices/activation/UseSignal.h"
#include "devices/melee/Chainsaw.h"
#include "engine/physics/Joints.h"
#include "engine/physics/Rigidbody.h"
#include "interaction/camera/CameraShakeController.h"
#include "support/sandbox/SandboxTest.h"
#include "world/physical/PhysicalBeh.h"

namespace yard {
namespace {

using ::testing::IsEmpty;
using ::testing::Not;
using ::testing::SizeIs;

class MeleeTest : public SandboxTest {
protected:
    void SetUp() override {
        SandboxTest::SetUp();
        TypeRegistry::Global().Add<HitRecorder>();
        // Both assets extend the crate and set its Destructible to null. Meat also takes the flesh
        // properties, which the chainsaw and sword tests need.
        WriteAsset("Prefabs/Items/Meat.json", R"({"extends": "Prefabs/Items/Crate", "components": {
            "Destructible": null, "PhysicalBeh": {"properties": "PhysicalProperties/BuddyFlesh"}}})");
        WriteAsset("Prefabs/Items/Block.json",
                   R"({"extends": "Prefabs/Items/Crate", "components": {"Destructible": null}})");
    }
};

TEST_F(MeleeTest, ARunningChainsawOpensUpOnFleshAndIdlesInTheAir) {
    PhysicalBeh& meat = PlaceItem("Meat", {0.9f, 0.36f});
    PhysicalBeh& saw = PlaceItem("Chainsaw", {0, 0.4f});
    saw.rigidbody->SetGravityScale(0);
    RunFrames();
    auto& chainsaw = saw.Owner().RequireComponent<Chainsaw>();
    EXPECT_EQ(chainsaw.Mode(), Chainsaw::ChainsawMode::Disable);

    saw.Owner().Send(Messages::kUse, UseSignal::FromPlayer());
    RunSteps();
    EXPECT_EQ(chainsaw.Mode(), Chainsaw::ChainsawMode::Idle);
    // Pressed into the flesh
    for (int step = 0; step < 40 && chainsaw.Mode() != Chainsaw::ChainsawMode::Throttle; ++step) {
        // The push is renewed before each step, because contact with the flesh would otherwise
        // stop the saw.
        saw.rigidbody->SetVelocity({1, 0});
        RunSteps();
    }
    EXPECT_EQ(chainsaw.Mode(), Chainsaw::ChainsawMode::Throttle);

    Destroy(meat.Owner());
    RunSteps(3);
    EXPECT_EQ(chainsaw.Mode(), Chainsaw::ChainsawMode::Idle);
}

TEST_F(MeleeTest, ASwordLodgesInFleshOnlyWhenItsTipComesFastEnough) {
    struct Case {
        float speed;
        bool lodges;
    };
    // The two speeds lie on either side of the limit for lodging, so it must stay between 9 and
    // 11.
    for (const Case& thrust : {Case{11, true}, Case{9, false}}) {
        SCOPED_TRACE(thrust.speed);
        PhysicalBeh& meat = PlaceItem("Meat", {1.2f, 0.36f});
        meat.rigidbody->SetGravityScale(0);
        PhysicalBeh& sword = PlaceItem("Sword", {0, 0.36f});
        sword.rigidbody->SetGravityScale(0);
        RunFrames();
        bool lodged = false;
        for (int step = 0; step < 20 && !lodged; ++step) {
            // The sword is pushed for two steps and then flies on freely. At 9 units a second it
            // could cover 3.6 units in the 20 steps, so the slow thrust also has the time to reach
            // the flesh 1.2 units away.
            if (step < 2) sword.rigidbody->SetVelocity({thrust.speed, 0});
            RunSteps();
            lodged = meat.GetComponent<FrictionJoint>() != nullptr;
        }
        EXPECT_EQ(lodged, thrust.lodges);
        Destroy(meat.Owner());
        Destroy(sword.Owner());
        RunFrames();
    }
}

TEST_F(MeleeTest, AHardBlowOfTheHammersHeadBreaksWhatItStrikesAtMostOnceASecond) {
    HitRecorder& block = HitRecorder::On(PlaceItem("Block", {0, 0.36f}).Owner());
    RunFrames();
    PhysicalBeh& hammer = PlaceItem("PowerHammer", {0, 1.4f}, -90);
    RunFrames();
    hammer.rigidbody->SetVelocity({0, -14});
    RunSeconds(0.3f);
    ASSERT_THAT(block.breaks, Not(IsEmpty()));
    // One blow may send more than one Break, so the count is kept and compared instead of being
    // taken as 1.
    const std::size_t blows = block.breaks.size();

    // Again at once: too soon for a second power blow
    hammer.rigidbody->SetPosition({0, 1.4f});
    hammer.rigidbody->SetAngle(-90);
    hammer.rigidbody->SetVelocity({0, -14});
    RunSeconds(0.3f);
    EXPECT_THAT(block.breaks, SizeIs(blows));
}

TEST_F(MeleeTest, AHammerBlowWhereNothingShakesTheCameraStillBreaksWhatItStrikes) {
    // Cleared before the hammer is placed, so it never has a camera shake to find.
    CameraShakeController::main = nullptr;
    HitRecorder& block = HitRecorder::On(PlaceItem("Block", {0, 0.36f}).Owner());
    RunFrames();
    PhysicalBeh& hammer = PlaceItem("PowerHammer", {0, 1.4f}, -90);
    RunFrames();
    for (int blow = 0; blow < 2; ++blow) {
        hammer.rigidbody->SetPosition({0, 1.4f});
        hammer.rigidbody->SetAngle(-90);
        hammer.rigidbody->SetVelocity({0, -14});
        // The wait is longer than the second between power blows, so both blows can break the
        // block.
        RunSeconds(1.2f);
    }
    EXPECT_THAT(block.breaks, SizeIs(::testing::Ge(2u)));
    // Two blows miss the camera shake, yet the message is logged once.
    EXPECT_EQ(TimesLogged("finds no camera shake to shake"), 1u);
}

} // namespace
} // namespace yard

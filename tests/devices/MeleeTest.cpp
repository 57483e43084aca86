#include <gmock/gmock.h>

#include "devices/HitRecorder.h"
#include "devices/activation/UseSignal.h"
#include "devices/melee/Chainsaw.h"
#include "devices/melee/Sharp.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Joints.h"
#include "engine/physics/Rigidbody.h"
#include "framework/singletons/SharedBehaviour.h"
#include "interaction/camera/CameraShakeController.h"
#include "interaction/legacy_ui/Serialisation.h"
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
    for (const Case& thrust : {Case{11, true}, Case{9, false}}) {
        SCOPED_TRACE(thrust.speed);
        PhysicalBeh& meat = PlaceItem("Meat", {1.2f, 0.36f});
        meat.rigidbody->SetGravityScale(0);
        PhysicalBeh& sword = PlaceItem("Sword", {0, 0.36f});
        sword.rigidbody->SetGravityScale(0);
        RunFrames();
        bool lodged = false;
        for (int step = 0; step < 20 && !lodged; ++step) {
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

TEST_F(MeleeTest, ABladeSavesWhatItIsLodgedInAndCatchesItAgainWhenLoaded) {
    PhysicalBeh& meat = PlaceItem("Meat", {1.2f, 0.36f});
    meat.rigidbody->SetGravityScale(0);
    meat.Owner().AddComponent<SerialisableIdentity>().uniqueIdentity = "meat-1";
    PhysicalBeh& sword = PlaceItem("Sword", {0, 0.36f});
    sword.rigidbody->SetGravityScale(0);
    RunFrames();
    for (int step = 0; step < 20 && !meat.GetComponent<FrictionJoint>(); ++step) {
        if (step < 2) sword.rigidbody->SetVelocity({11, 0});
        RunSteps();
    }
    ASSERT_NE(meat.GetComponent<FrictionJoint>(), nullptr);
    auto& edge = sword.Owner().RequireComponent<Sharp>();
    sword.Owner().Send(Messages::kOnBeforeSerialise);
    EXPECT_THAT(edge.serialisableVictims, ::testing::ElementsAre("meat-1"));

    // A loaded sword and chainsaw, each with what they held, find it among the loaded objects.
    for (const char* name : {"Sword", "Chainsaw"}) {
        SCOPED_TRACE(name);
        PhysicalBeh& blade = PlaceItem(name, {-3, 3});
        blade.rigidbody->SetGravityScale(0);
        RunFrames();
        blade.Owner().RequireComponent<BladeBase>().serialisableVictims = {"meat-1", "gone"};
        blade.Owner().Send(Messages::kOnAfterDeserialise, Messages::RestoredObjects{&meat.Owner()});
        const auto joints = meat.GetComponents<FrictionJoint>();
        EXPECT_TRUE(std::ranges::any_of(
            joints, [&](const FrictionJoint* joint) { return joint->ConnectedBody() == blade.rigidbody.Get(); }));
        EXPECT_TRUE(Logged("victim with ID gone does not exist"));
    }
}

TEST_F(MeleeTest, OnlyAFastSwingWhooshes) {
    // What the game's pooled sources are playing.
    const auto playing = [] {
        int count = 0;
        for (const Transform* child : Required(SharedBehaviour::Instance()).Owner().GetTransform().Children()) {
            const auto* source = child->Owner().GetComponent<AudioSource>();
            if (source && source->IsPlaying()) ++count;
        }
        return count;
    };
    for (const auto& [speed, sounds] : {std::pair{3.0f, 0}, std::pair{6.0f, 1}}) {
        PhysicalBeh& sword = PlaceItem("Sword", {0, 3});
        sword.rigidbody->SetGravityScale(0);
        RunSeconds(1.5f);
        const int before = playing();
        sword.rigidbody->SetVelocity({speed, 0});
        RunFrames();
        EXPECT_EQ(playing() - before, sounds) << speed;
        // Still fast a moment later: one whoosh a swing.
        RunFrames(5);
        EXPECT_EQ(playing() - before, sounds) << speed;
        Destroy(sword.Owner());
        RunSeconds(0.3f);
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
    const std::size_t blows = block.breaks.size();

    // Again at once: too soon for a second power blow
    hammer.rigidbody->SetPosition({0, 1.4f});
    hammer.rigidbody->SetAngle(-90);
    hammer.rigidbody->SetVelocity({0, -14});
    RunSeconds(0.3f);
    EXPECT_THAT(block.breaks, SizeIs(blows));
}

TEST_F(MeleeTest, AHammerBlowWhereNothingShakesTheCameraStillBreaksWhatItStrikes) {
    CameraShakeController::main = nullptr;
    HitRecorder& block = HitRecorder::On(PlaceItem("Block", {0, 0.36f}).Owner());
    RunFrames();
    PhysicalBeh& hammer = PlaceItem("PowerHammer", {0, 1.4f}, -90);
    RunFrames();
    for (int blow = 0; blow < 2; ++blow) {
        hammer.rigidbody->SetPosition({0, 1.4f});
        hammer.rigidbody->SetAngle(-90);
        hammer.rigidbody->SetVelocity({0, -14});
        RunSeconds(1.2f);
    }
    EXPECT_THAT(block.breaks, SizeIs(::testing::Ge(2u)));
    EXPECT_EQ(TimesLogged("finds no camera shake to shake"), 1u);
}

} // namespace
} // namespace yard

/*
 * Sets off grenades, mines and made-up bombs in the sandbox and checks when they go off and what
 * the blast does to things nearby. Crate() supplies victims that record the fragments and marks
 * they receive. Bombs are held through a Ref where a test must know whether they still exist,
 * since it turns false once the object is destroyed. Most tests light a fuse, run just short of or
 * just past its length, and then look at the bomb and its victims.
 */
#include "devices/explosives/Explosive.h"

#include <gmock/gmock.h>

#include "devices/HitRecorder.h"
#include "devices/activation/UseSignal.h"
#include "devices/explosives/ExplosionEnabler.h"
#include "devices/weapons/Shot.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Scenes.h"
#include "support/sandbox/SandboxTest.h"
#include "world/physical/PhysicalBeh.h"

namespace yard {
namespace {

using ::testing::Each;
using ::testing::FloatEq;
using ::testing::Ge;
using ::testing::IsEmpty;
using ::testing::Not;
using ::testing::SizeIs;

class ExplosiveTest : public SandboxTest {
protected:
    // The recorder type is registered before any test puts it on an object.
    void SetUp() override {
        SandboxTest::SetUp();
        TypeRegistry::Global().Add<HitRecorder>();
    }
    // Taking Destructible out of the crate keeps a blast from breaking it, so the recorder is
    // still there to be read afterwards. At 0.356 the crate stands on the floor. The recorder
    // belongs to the crate and goes with it.
    HitRecorder& Crate(float x) {
        WriteAsset("Prefabs/Items/Target.json",
                   R"({"extends": "Prefabs/Items/Crate", "components": {"Destructible": null}})");
        PhysicalBeh& crate = PlaceItem("Target", {x, 0.356f});
        RunFrames();
        return HitRecorder::On(crate.Owner());
    }
};

TEST_F(ExplosiveTest, AGrenadeGoesOffAsItsFuseSays) {
    struct Case {
        const char* how;
        float seconds;
        // A plain function pointer, so the lambdas below may capture nothing.
        void (*light)(SceneObject&);
    };
    // Static, so that a lambda without captures can still use it.
    static const Shot bullet{.normal = {-1, 0}, .damage = 10, .triggersExplosiveOverride = true};
    const Case cases[] = {
        {"use", 1, [](SceneObject& bomb) { bomb.Send(Messages::kUse, UseSignal::FromPlayer()); }},
        {"a bullet", 0.2f, [](SceneObject& bomb) { bomb.Send(Messages::kShot, bullet); }},
        {"heat", 0, [](SceneObject& bomb) { bomb.RequireComponent<PhysicalBeh>().temperature = 600; }},
    };
    for (const Case& fuse : cases) {
        SCOPED_TRACE(fuse.how);
        HitRecorder& near = Crate(1.2f);
        // A plain reference could not be asked whether the grenade is gone.
        const Ref<SceneObject> grenade = &PlaceItem("Grenade", {0, 0.12f}).Owner();
        RunFrames();

        fuse.light(*grenade);
        // A bullet's fuse is a random part of its longest, so only a whole second can be early.
        if (fuse.seconds >= 1) {
            // For the one-second fuse the grenade must be there at 0.9 s and gone at 1.05 s.
            RunSeconds(fuse.seconds - 0.1f);
            ASSERT_TRUE(grenade) << "too soon";
            RunSeconds(0.15f);
        } else {
            RunSeconds(fuse.seconds + 0.05f);
        }
        EXPECT_FALSE(grenade) << "it should be gone";
        // The rays that reach the crate all strike it with the full force, and together they throw it.
        EXPECT_THAT(near.fragments, SizeIs(Ge(5u)));
        // Force does not differ between the fragments: every one that is recorded has to carry
        // 2.25.
        EXPECT_THAT(near.fragments, Each(FloatEq(2.25f)));
        EXPECT_GT(near.GetComponent<Rigidbody>()->Velocity().x, 3);
        EXPECT_EQ(near.decals, 1) << "a blast mark, within a tenth of the range";
        // The crate is removed so that the next fuse starts with a fresh one and an empty record.
        Destroy(near.Owner());
        RunFrames();
    }
}

TEST_F(ExplosiveTest, ShotsThatMayNotSetItOffLeaveItAlone) {
    const Ref<SceneObject> grenade = &PlaceItem("Grenade", {0, 0.12f}).Owner();
    RunFrames();
    // Apart from the flag this is the bullet that lights the fuse in the test above, so the flag
    // alone must make the difference.
    grenade->Send(Messages::kShot, Shot{.normal = {-1, 0}, .damage = 10, .triggersExplosiveOverride = false});
    // Longer than both the one-second fuse and the bullet's 0.2 s, so a fuse lit by mistake would
    // have run out.
    RunSeconds(1.5f);
    ASSERT_TRUE(grenade);
    EXPECT_FALSE(grenade->RequireComponent<Explosive>().Armed());
}

TEST_F(ExplosiveTest, ALandMineDroppedOnTheFloorWaitsForSomethingToStepOnIt) {
    const Ref<SceneObject> mine = &PlaceItem("LandMine", {0, 3}).Owner();
    // Two seconds let the mine fall from 3 and come to rest; its own landing must not arm it.
    RunSeconds(2);
    ASSERT_TRUE(mine);
    EXPECT_FALSE(mine->RequireComponent<Explosive>().Armed());

    // The crate is dropped from above the resting mine, so its fall is what sets the mine off.
    PlaceItem("Crate", {0, 1.5f});
    RunSeconds(1);
    EXPECT_FALSE(mine);
}

TEST_F(ExplosiveTest, DisarmingStopsTheFuseAndUseArmsItAgain) {
    const Ref<SceneObject> grenade = &PlaceItem("Grenade", {0, 0.12f}).Owner();
    RunFrames();
    Explosive& explosive = grenade->RequireComponent<Explosive>();
    grenade->Send(Messages::kUse, UseSignal::FromPlayer());
    // Half of the one-second fuse has burned when it is stopped.
    RunSeconds(0.5f);
    ASSERT_TRUE(explosive.Armed());
    explosive.Disarm();
    EXPECT_FALSE(explosive.Armed());
    // Well past the half second that was left, so a fuse still running would show.
    RunSeconds(2);
    ASSERT_TRUE(grenade);

    explosive.Activate();
    // Long enough for a fuse that begins again from its full second.
    RunSeconds(1.1f);
    EXPECT_FALSE(grenade);
}

TEST_F(ExplosiveTest, ABlastMarksAndHeatsEachColliderOfAVehicleWheelsIncluded) {
    PhysicalBeh& buggy = PlaceItem("Buggy", {0, 0.71f});
    RunSeconds(0.5f);
    HitRecorder& marks = HitRecorder::On(buggy.Owner());
    // Taken before the bomb exists. It serves as the starting point of the heating and, at the
    // end, as the temperature the bomb should still have.
    const float before = buggy.temperature;
    // Beneath the body, within reach of both wheels: a small bomb that stays, with a part of its own.
    SceneObject& bomb = Spawn(R"({"layer": "Objects", "components": {
        "SpriteRenderer": {"sprite": "Sprites/Items/Crate"}, "Rigidbody": {"type": "Kinematic"},
        "BoxCollider": {"size": [0.05, 0.05]},
        "PhysicalBeh": {"properties": "PhysicalProperties/Wood", "spawnSpawnParticles": false},
        "Explosive": {"range": 3, "delay": 0, "armOnCreation": true, "fragmentationRayCount": 0,
            "affectVictimTemperature": 500, "particleEffectAndSound": false, "shouldCreateKillzone": false,
            "destroyOnExplode": false}},
        "children": [{"name": "Fuse", "position": [0, 0.05], "components": {"BoxCollider": {"size": [0.05, 0.05]}}}]})",
                              {.position = Vec3(0, 0.2f, 0)});
    // With no delay and armed on creation, the bomb goes off within these frames without being
    // used.
    RunFrames(3);

    EXPECT_EQ(marks.decals, 3) << "the body and two wheels";
    const float share = std::clamp(0.035f / buggy.GetHeatCapacity(), 0.0f, 1.0f);
    // Each of the three colliders closes the same share of the gap to 500 that is left. With a
    // share of 0.1 and a start at 20, the gap of 480 shrinks to 480 x 0.729 = 349.92, which gives
    // about 150.
    EXPECT_NEAR(buggy.temperature, 500 - (500 - before) * std::pow(1 - share, 3.0f), 0.1f);
    EXPECT_FLOAT_EQ(bomb.RequireComponent<PhysicalBeh>().temperature, before) << "its own part is not a victim";
}

TEST_F(ExplosiveTest, ItsOwnEffectStaysOnABombThatStaysAndStandsAloneWhenTheBombGoes) {
    WriteAsset("Prefabs/Vfx/Flare.json", R"({})");
    for (const bool destroyed : {false, true}) {
        SCOPED_TRACE(destroyed ? "destroyed" : "kept");
        // Doubled braces are literal ones for fmt; the single pair takes the flag, which prints as
        // true or false and so is valid JSON. The bomb has no rigidbody and stays at (4, 3).
        const Ref<SceneObject> bomb = &Spawn(fmt::format(R"({{"components": {{"Explosive": {{"range": 2, "delay": 0,
            "armOnCreation": true, "fragmentationRayCount": 0, "particleEffectAndSound": false,
            "shouldCreateKillzone": false, "destroyOnExplode": {}, "vfxOverride": "Prefabs/Vfx/Flare"}}}}}})",
                                                         destroyed),
                                             {.position = Vec3(4, 3, 0)});
        RunFrames(3);
        SceneObject* flare = nullptr;
        Scenes::Walk(true, [&](SceneObject& object) {
            if (object.Name().find("Flare") != std::string::npos && !object.IsPendingDestroy()) flare = &object;
            // Returning false at the first match ends the walk.
            return !flare;
        });
        ASSERT_NE(flare, nullptr);
        EXPECT_EQ(Vec2(flare->GetTransform().Position()), Vec2(4, 3));
        EXPECT_EQ(bool(bomb), !destroyed);
        if (bomb) {
            // A bomb that stays carries the effect as its child; in the other round the effect has
            // to outlive the bomb.
            EXPECT_EQ(flare->GetTransform().Parent(), &bomb->GetTransform());
        }
        // Without this the next round's walk could find the old effect.
        Destroy(*flare);
        if (bomb) Destroy(*bomb);
        RunFrames();
    }
}

TEST_F(ExplosiveTest, APulsePushesWhatIsNearAway) {
    HitRecorder& right = Crate(1);
    HitRecorder& left = Crate(-1);
    HitRecorder& far = Crate(8);
    ExplosionEnabler::CreatePulseExplosion({0, 0.356f, 0}, 9, 3, false);
    // The speeds are read with no step in between, so the pulse has to act within the call. The
    // crates stand on opposite sides, hence the opposite signs.
    EXPECT_GT(right.GetComponent<Rigidbody>()->Velocity().x, 1);
    EXPECT_LT(left.GetComponent<Rigidbody>()->Velocity().x, -1);
    // Untouched but for rounding in the contact solver, which differs from processor to processor.
    EXPECT_NEAR(far.GetComponent<Rigidbody>()->Velocity().x, 0, 1e-4f);
}

} // namespace
} // namespace yard

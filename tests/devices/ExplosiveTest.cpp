#include "devices/explosives/Explosive.h"

#include <gmock/gmock.h>

#include "devices/HitRecorder.h"
#include "devices/activation/UseSignal.h"
#include "devices/explosives/ExplosionEnabler.h"
#include "devices/weapons/Shot.h"
#include "engine/physics/Rigidbody.h"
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
    void SetUp() override {
        SandboxTest::SetUp();
        TypeRegistry::Global().Add<HitRecorder>();
    }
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
        void (*light)(SceneObject&);
    };
    static const Shot bullet{.normal = {-1, 0}, .damage = 10, .triggersExplosiveOverride = true};
    const Case cases[] = {
        {"use", 1, [](SceneObject& bomb) { bomb.Send(Messages::kUse, UseSignal::FromPlayer()); }},
        {"a bullet", 0.2f, [](SceneObject& bomb) { bomb.Send(Messages::kShot, bullet); }},
        {"heat", 0, [](SceneObject& bomb) { bomb.RequireComponent<PhysicalBeh>().temperature = 600; }},
    };
    for (const Case& fuse : cases) {
        SCOPED_TRACE(fuse.how);
        HitRecorder& near = Crate(1.2f);
        const Ref<SceneObject> grenade = &PlaceItem("Grenade", {0, 0.12f}).Owner();
        RunFrames();

        fuse.light(*grenade);
        // A bullet's fuse is a random part of its longest, so only a whole second can be early.
        if (fuse.seconds >= 1) {
            RunSeconds(fuse.seconds - 0.1f);
            ASSERT_TRUE(grenade) << "too soon";
            RunSeconds(0.15f);
        } else {
            RunSeconds(fuse.seconds + 0.05f);
        }
        EXPECT_FALSE(grenade) << "it should be gone";
        // The rays that reach the crate all strike it with the full force, and together they throw it.
        EXPECT_THAT(near.fragments, SizeIs(Ge(5u)));
        EXPECT_THAT(near.fragments, Each(FloatEq(2.25f)));
        EXPECT_GT(near.GetComponent<Rigidbody>()->Velocity().x, 3);
        EXPECT_EQ(near.decals, 1) << "a blast mark, within a tenth of the range";
        Destroy(near.Owner());
        RunFrames();
    }
}

TEST_F(ExplosiveTest, ShotsThatMayNotSetItOffLeaveItAlone) {
    const Ref<SceneObject> grenade = &PlaceItem("Grenade", {0, 0.12f}).Owner();
    RunFrames();
    grenade->Send(Messages::kShot, Shot{.normal = {-1, 0}, .damage = 10, .triggersExplosiveOverride = false});
    RunSeconds(1.5f);
    ASSERT_TRUE(grenade);
    EXPECT_FALSE(grenade->RequireComponent<Explosive>().Armed());
}

TEST_F(ExplosiveTest, ALandMineDroppedOnTheFloorWaitsForSomethingToStepOnIt) {
    const Ref<SceneObject> mine = &PlaceItem("LandMine", {0, 3}).Owner();
    RunSeconds(2);
    ASSERT_TRUE(mine);
    EXPECT_FALSE(mine->RequireComponent<Explosive>().Armed());

    PlaceItem("Crate", {0, 1.5f});
    RunSeconds(1);
    EXPECT_FALSE(mine);
}

TEST_F(ExplosiveTest, APulsePushesWhatIsNearAway) {
    HitRecorder& right = Crate(1);
    HitRecorder& left = Crate(-1);
    HitRecorder& far = Crate(8);
    ExplosionEnabler::CreatePulseExplosion({0, 0.356f, 0}, 9, 3, false);
    EXPECT_GT(right.GetComponent<Rigidbody>()->Velocity().x, 1);
    EXPECT_LT(left.GetComponent<Rigidbody>()->Velocity().x, -1);
    // Untouched but for rounding in the contact solver, which differs from processor to processor.
    EXPECT_NEAR(far.GetComponent<Rigidbody>()->Velocity().x, 0, 1e-4f);
}

} // namespace
} // namespace yard

#include "devices/weapons/FiringEmitter.h"

#include <gmock/gmock.h>

#include "devices/HitRecorder.h"
#include "support/sandbox/SandboxTest.h"
#include "world/physical/PhysicalBeh.h"

namespace yard {
namespace {

using ::testing::FloatNear;
using ::testing::SizeIs;

class FiringEmitterTest : public SandboxTest {
protected:
    /// The emitter runs its flights on an object of its own, a little above the floor.
    FiringEmitter& MakeEmitter(Component* connected = nullptr, float startSpeed = 100) {
        if (!connected) connected = &Spawn(R"({"components": {"HitRecorder": {}}})").RequireComponent<HitRecorder>();
        auto cartridge = std::make_shared<Cartridge>();
        cartridge->startSpeed = startSpeed;
        // Straight through matter, so that the places are known
        cartridge->penetrationRandomAngleMultiplier = 0;
        return _emitter.emplace(*connected, cartridge);
    }
    /// A crate standing on the floor, whose middle is at x and 0.356 high.
    HitRecorder& Target(float x, std::string_view name = "Crate") {
        PhysicalBeh& item = PlaceItem(name, {x, 0.356f});
        RunFrames();
        return HitRecorder::On(item.Owner());
    }
    void SetUp() override {
        SandboxTest::SetUp();
        TypeRegistry::Global().Add<HitRecorder>();
    }
    void TearDown() override {
        if (_emitter) _emitter->Dispose();
    }

private:
    std::optional<FiringEmitter> _emitter;
};

TEST_F(FiringEmitterTest, ABulletCrossingMatterSaysWhereItEntersAndLeaves) {
    WriteAsset("Prefabs/Items/Wall.json",
               R"({"extends": "Prefabs/Items/Crate", "components": {"BoxCollider": {"size": [12, 0.712]}}})");
    struct Case {
        const char* item;
        float halfWidth;
        bool leaves;
    };
    for (const Case& matter : {Case{"Crate", 0.356f, true}, Case{"Wall", 6, false}}) {
        SCOPED_TRACE(matter.item);
        HitRecorder& target = Target(10, matter.item);
        // A bullet so fast that only the number of steps can stop it
        MakeEmitter(nullptr, 1e5f).Emit({10 - matter.halfWidth - 1, 0.3f}, {1, 0});

        // Without tracers all of it happens at once.
        ASSERT_THAT(target.shots, SizeIs(1));
        const Shot& entry = target.shots[0];
        EXPECT_THAT(entry.point.x, FloatNear(10 - matter.halfWidth, 0.01f));
        EXPECT_THAT(entry.normal.x, FloatNear(-1, 0.01f));
        EXPECT_FLOAT_EQ(entry.damage, 2);
        EXPECT_TRUE(entry.triggersExplosiveOverride);
        ASSERT_THAT(target.exits, SizeIs(matter.leaves ? 1 : 0));
        if (matter.leaves) {
            EXPECT_THAT(target.exits[0].point.x, FloatNear(10 + matter.halfWidth, 0.09f));
            EXPECT_GT(target.exits[0].normal.x, 0.9f);
        }
        Destroy(target.Owner());
        RunFrames();
    }
}

TEST_F(FiringEmitterTest, AMuzzleInsideAnotherObjectHitsItButItsOwnObjectIsNeverHit) {
    HitRecorder& gun = Target(-3);
    // Beyond the first stretch of flight, which skips whatever lies behind the muzzle's own object
    HitRecorder& wall = Target(9);
    FiringEmitter& emitter = MakeEmitter(&gun);
    emitter.doTraversal = true;
    emitter.maxRange = 8;

    // It flies on through its own object as if it were not there.
    emitter.Emit({-3, 0.3f}, {1, 0});
    ASSERT_TRUE(RunUntil([&] { return !wall.shots.empty(); }, 0.5f));
    EXPECT_THAT(gun.shots, SizeIs(0));
    EXPECT_THAT(gun.exits, SizeIs(0));

    emitter.Emit({9, 0.3f}, {1, 0});
    ASSERT_THAT(wall.shots, SizeIs(2));
    EXPECT_THAT(wall.shots[1].point.x, FloatNear(9, 0.001f));
    EXPECT_THAT(wall.shots[1].normal.x, FloatNear(-1, 0.001f));
}

TEST_F(FiringEmitterTest, InTracerModeABulletTakesTimeToGetThereAndGivesItsTracerBack) {
    HitRecorder& target = Target(20);
    FiringEmitter& emitter = MakeEmitter();
    emitter.doTraversal = true;
    emitter.maxRange = 8;

    emitter.Emit({0, 0.3f}, {1, 0});
    EXPECT_THAT(target.shots, SizeIs(0));
    EXPECT_TRUE(RunUntil([&] { return !target.shots.empty(); }, 0.5f));
    // Free flight drops the bullet a little, but not off the crate.
    EXPECT_THAT(target.shots[0].point.y, FloatNear(0.3f, 0.1f));
    EXPECT_GT(target.shots[0].damage, 0.5f);
    EXPECT_LT(target.shots[0].damage, 2);
}

TEST(FiringEmitterDamage, FallsFromTwiceCloseUpToHalfFarAway) {
    struct Case {
        float distance, factor, tolerance;
    };
    for (const Case& at : {Case{0, 2, 0}, Case{1.3f, 2, 0}, Case{10, 0.95f, 0.02f}, Case{100, 0.5f, 0}}) {
        EXPECT_NEAR(FiringEmitter::DamageMultiplierByDistance(at.distance), at.factor, at.tolerance) << at.distance;
    }
}

} // namespace
} // namespace yard

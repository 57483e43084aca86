/*
 * Fires pistols at recording crates and checks direction, recoil, pacing and the number of
 * bullets. Gun() writes a template with the Firearm fields a test wants and places the gun in the
 * air, Target() places a crate that records its hits, and Use() sends the message that pulls the
 * trigger. ShotIndex() counts shots rather than bullets and is often read before any time passes,
 * to tell a shot fired at once from a delayed one. Bullets need time to arrive, so the crates are
 * read after a run.
 */
#include "devices/weapons/Firearm.h"

#include <gmock/gmock.h>

#include "devices/HitRecorder.h"
#include "devices/activation/UseSignal.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Rigidbody.h"
#include "support/sandbox/SandboxTest.h"
#include "world/physical/PhysicalBeh.h"

namespace yard {
namespace {

using ::testing::IsEmpty;
using ::testing::SizeIs;

class FirearmTest : public SandboxTest {
protected:
    void SetUp() override {
        SandboxTest::SetUp();
        TypeRegistry::Global().Add<HitRecorder>();
    }

    /// A pistol, changed by the given Firearm fields, held level in the air at x.
    Firearm& Gun(float x = 0, bool mirrored = false, std::string_view firearmFields = "{}") {
        // Templates are read once, so each kind of gun needs a name of its own.
        const std::string name = "TestGun" + std::to_string(_gunKinds++);
        WriteAsset(
            "Prefabs/Items/" + name + ".json",
            R"({"extends": "Prefabs/Items/Pistol", "components": {"Firearm": )" + std::string(firearmFields) + "}}");
        PhysicalBeh& gun = PlaceItem(name, {x, 0.5f}, 0, mirrored);
        // Without gravity the gun stays level at its height while frames run, so its bullets meet
        // the crate; recoil can still move it.
        gun.rigidbody->SetGravityScale(0);
        RunFrames();
        return gun.Owner().RequireComponent<Firearm>();
    }
    /// A crate that bullets do not break.
    HitRecorder& Target(float x) {
        WriteAsset("Prefabs/Items/Target.json",
                   R"({"extends": "Prefabs/Items/Crate", "components": {"Destructible": null}})");
        PhysicalBeh& crate = PlaceItem("Target", {x, 0.356f});
        RunFrames();
        return HitRecorder::On(crate.Owner());
    }
    static void Use(Firearm& gun) { gun.Owner().Send(Messages::kUse, UseSignal::FromPlayer()); }

private:
    int _gunKinds = 0;
};

TEST_F(FirearmTest, APistolFiresOutOfItsMuzzleAndKicksBack) {
    for (const bool mirrored : {false, true}) {
        SCOPED_TRACE(mirrored ? "mirrored" : "as drawn");
        // Multiplying by this sign lets one set of checks serve both directions.
        const float ahead = mirrored ? -1 : 1;
        HitRecorder& target = Target(3 * ahead);
        HitRecorder& behind = Target(-3 * ahead);
        Firearm& gun = Gun(0, mirrored);
        PhysicalBeh& physical = gun.Owner().RequireComponent<PhysicalBeh>();
        const float coldGun = physical.temperature;

        Use(gun);
        // No step has run since the use, so the shot, its recoil and its heat all have to come
        // from the message itself.
        EXPECT_EQ(gun.ShotIndex(), 1);
        // Backward is negative once multiplied by the sign: a mirrored gun moving at 0.8 gives
        // -0.8.
        EXPECT_LT(physical.rigidbody->Velocity().x * ahead, -0.5f);
        EXPECT_GT(physical.temperature, coldGun);
        for (const ParticleSystem* effect : gun.Owner().GetComponentsInChildren<ParticleSystem>())
            EXPECT_TRUE(effect->IsPlaying()) << effect->ObjectName();

        // The bullet may take up to a second to cross the three units; the run ends as soon as it
        // is recorded.
        ASSERT_TRUE(RunUntil([&] { return !target.shots.empty(); }, 1));
        EXPECT_THAT(target.shots, SizeIs(1));
        EXPECT_THAT(behind.shots, IsEmpty());
        EXPECT_GT(target.shots[0].damage, 30);

        // Both crates and the gun go, or they would stand in the way of the mirrored round.
        for (HitRecorder* crate : {&target, &behind}) Destroy(crate->Owner());
        Destroy(gun.Owner());
        RunFrames();
    }
}

TEST_F(FirearmTest, AGunFlippedEitherWayFiresOutOfItsMuzzleAndSoDoesACopy) {
    Firearm& gun = Gun();
    auto& physical = gun.RequireComponent<PhysicalBeh>();
    // Scale and flag are set before the message goes out, so whoever receives it finds the new
    // state.
    const auto flip = [&](bool mirrored) {
        gun.GetTransform().SetLocalScale(Vec2(mirrored ? -1.0f : 1.0f, 1));
        physical.isMirrored = mirrored;
        gun.Owner().Broadcast(Messages::kObjectMirrored);
    };
    flip(true);
    EXPECT_LT(gun.BarrelDirection().x, -0.9f);
    // Nothing has changed since the last message, so a handler that simply reversed the barrel
    // would fail here.
    gun.ObjectMirrored();
    EXPECT_LT(gun.BarrelDirection().x, -0.9f) << "told twice, it turns once";

    // The copy is taken while the gun is mirrored; it has to start out facing left and not turn
    // again when its first frames run.
    SceneObject& copy = Instantiate(gun.Owner(), Vec2(0, 2), 0);
    RunFrames();
    EXPECT_LT(copy.RequireComponent<Firearm>().BarrelDirection().x, -0.9f);

    flip(false);
    EXPECT_GT(gun.BarrelDirection().x, 0.9f);
}

TEST_F(FirearmTest, AnAutomaticGunIsPacedAndAnyOtherFiresOncePerPull) {
    struct Case {
        const char* fields;
        int leastShots, mostShots;
    };
    for (const Case& gunKind : {Case{R"({"automatic": true})", 14, 17}, Case{"{}", 1, 1}}) {
        SCOPED_TRACE(gunKind.fields);
        Firearm& gun = Gun(0, false, gunKind.fields);
        // The fire button calls it in every step for a second; a shot needs more than 0.05 s since the last.
        for (int step = 0; step < 50; ++step) {
            gun.Shoot();
            RunSteps();
        }
        EXPECT_GE(gun.ShotIndex(), gunKind.leastShots);
        EXPECT_LE(gun.ShotIndex(), gunKind.mostShots);

        const int shots = gun.ShotIndex();
        // A pause without calls is what ends the pull.
        RunSeconds(0.2f);
        gun.Shoot();
        EXPECT_EQ(gun.ShotIndex(), shots + 1) << "a new pull";
        Destroy(gun.Owner());
        RunFrames();
    }
}

TEST_F(FirearmTest, UseFiresAtOnceAfterTheDelayOrNotAtAll) {
    struct Case {
        const char* fields;
        // A shot without bullets still counts as a shot, and three bullets from one shot count
        // once, so shots and hits are given separately.
        int shotsAtOnce, shotsLater, bulletsInTarget;
    };
    for (const Case& gunKind :
         {Case{"{}", 1, 1, 1}, Case{R"({"fireDelay": 0.3})", 0, 1, 1}, Case{R"({"ignoreUse": true})", 0, 0, 0},
          Case{R"({"bulletsPerShot": 0})", 1, 1, 0}, Case{R"({"bulletsPerShot": 3})", 1, 1, 3}}) {
        SCOPED_TRACE(gunKind.fields);
        HitRecorder& target = Target(3);
        Firearm& gun = Gun(0, false, gunKind.fields);
        Use(gun);
        EXPECT_EQ(gun.ShotIndex(), gunKind.shotsAtOnce);
        // Covers the 0.3 s delay as well as the flight to the crate.
        RunSeconds(0.5f);
        EXPECT_EQ(gun.ShotIndex(), gunKind.shotsLater);
        EXPECT_THAT(target.shots, SizeIs(gunKind.bulletsInTarget));
        Destroy(target.Owner());
        Destroy(gun.Owner());
        RunFrames();
    }

    // The fire button's message still fires a gun that ignores use.
    Firearm& gun = Gun(0, false, R"({"ignoreUse": true})");
    // Sent as a message of its own rather than as a use, and the shot is counted before any frame
    // runs.
    gun.Owner().Broadcast(Messages::kShoot);
    EXPECT_EQ(gun.ShotIndex(), 1);
}

} // namespace
} // namespace yard

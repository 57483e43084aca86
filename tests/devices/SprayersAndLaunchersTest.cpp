/*
 * These tests hold a sprayer or launcher level in the air, fire it and check what happens in front
 * of it. Sprayers are fed a Shoot call in every step through FireFor, since their spray ends soon
 * after the calls stop. The launcher takes a single use, and its onLaunch event hands the test the
 * rocket.
 */
#include <gmock/gmock.h>

#include "devices/activation/UseSignal.h"
#include "devices/weapons/Flamethrower.h"
#include "devices/weapons/ProjectileEmmiter.h"
#include "engine/physics/Rigidbody.h"
#include "support/sandbox/SandboxTest.h"
#include "world/physical/PhysicalBeh.h"

namespace yard {
namespace {

class SprayersAndLaunchersTest : public SandboxTest {
protected:
    /// Held level in the air, as a hand would.
    PhysicalBeh& Hold(std::string_view item, float x, bool mirrored = false) {
        PhysicalBeh& held = PlaceItem(item, {x, 0.6f}, 0, mirrored);
        held.rigidbody->SetGravityScale(0);
        RunFrames();
        return held;
    }
    /// Fires as the fire button does: in every step, for that long. The wetness is kept, as in the rain.
    void FireFor(Shootingcontroller& weapon, float seconds, float wetness = 0) {
        auto& physical = weapon.RequireComponent<PhysicalBeh>();
        // One step is run for each turn, so two seconds come to about 100 calls of Shoot.
        for (float held = 0; held < seconds; held += Time::kStep) {
            physical.wetness = wetness;
            weapon.Shoot();
            RunSteps();
        }
    }
};

TEST_F(SprayersAndLaunchersTest, AFlamethrowerLightsWoodAheadUnlessWetAndStopsSoonAfterTheButton) {
    struct Case {
        float wetness;
        bool lights;
    };
    for (const Case& sprayer : {Case{0, true}, Case{0.5f, false}}) {
        SCOPED_TRACE(sprayer.wetness);
        PhysicalBeh& crate = PlaceItem("Crate", {3, 0.36f});
        PhysicalBeh& gun = Hold("Flamethrower", 0);
        auto& flamethrower = gun.Owner().RequireComponent<Flamethrower>();
        // At 3 units the crate is lit within two seconds by a dry sprayer, while a wetness of 0.5
        // keeps it from catching.
        FireFor(flamethrower, 2, sprayer.wetness);

        EXPECT_TRUE(flamethrower.IsSpraying()) << "it shows its flame either way";
        EXPECT_EQ(crate.onFire, sprayer.lights);
        // No Shoot call is made in this time, which is what ends the spray.
        RunSeconds(0.2f);
        EXPECT_FALSE(flamethrower.IsSpraying());
        Destroy(crate.Owner());
        Destroy(gun.Owner());
        RunFrames();
    }
}

TEST_F(SprayersAndLaunchersTest, AnExtinguisherPutsAFireOut) {
    PhysicalBeh& crate = PlaceItem("Crate", {2, 0.36f});
    RunFrames();
    crate.Ignite(true);
    // Without this, a crate that never caught fire would pass the last check.
    ASSERT_TRUE(crate.onFire);
    // The extinguisher runs on the same component as the flamethrower, so FireFor works for both.
    auto& extinguisher = Hold("Extinguisher", 0).Owner().RequireComponent<Flamethrower>();
    FireFor(extinguisher, 1);
    EXPECT_FALSE(crate.onFire);
}

TEST_F(SprayersAndLaunchersTest, ALauncherThrowsItsRocketOutOfTheFrontAStepLater) {
    for (const bool mirrored : {false, true}) {
        SCOPED_TRACE(mirrored ? "mirrored" : "as drawn");
        PhysicalBeh& tube = Hold("RocketLauncher", 0, mirrored);
        auto& launcher = tube.Owner().RequireComponent<ProjectileEmmiter>();
        // A launcher is ready once its interval has passed, from its creation on.
        RunSeconds(1);
        Ref<SceneObject> rocket;
        // Each launch overwrites the Ref, which is how a second rocket would show up below.
        launcher.onLaunch += [&](ProjectileEmmiter&, SceneObject& launched) { rocket = &launched; };

        tube.Owner().Send(Messages::kUse, UseSignal::FromPlayer());
        // The use only asks for a launch; the rocket comes out in the next step.
        EXPECT_FALSE(rocket);
        RunSteps();
        ASSERT_TRUE(rocket);
        // Multiplying by this makes forward positive in both passes, so the same limits serve for
        // both.
        const float ahead = mirrored ? -1 : 1;
        EXPECT_GT(rocket->GetTransform().Position().x * ahead, 0.5f);
        RunSteps(3);
        EXPECT_GT(rocket->RequireComponent<Rigidbody>().Velocity().x * ahead, 5);
        EXPECT_LT(tube.rigidbody->Velocity().x * ahead, 0) << "recoil";

        // Paced: a second launch waits for the interval.
        launcher.Shoot();
        const Ref<SceneObject> first = rocket;
        // A launch takes a step to happen, so the check has to wait for one before it can rule out
        // a second rocket.
        RunSteps();
        EXPECT_EQ(rocket, first);
        Destroy(tube.Owner());
        RunSeconds(2);
    }
}

} // namespace
} // namespace yard

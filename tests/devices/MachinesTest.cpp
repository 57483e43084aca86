/*
 * These tests place one machine at a time in a simulated scene, switch it on or send it a shock or
 * pulse, run time forward and check its thrust, charge, motion or state. The jet, generator and
 * buggy are worked through SwitchOn, while the turret acts by itself and is steered by tilting,
 * charging or pulsing it. Time passes only through the Run calls, so each expected number belongs
 * to the steps run before it. Objects due to be destroyed are watched through a Ref, which turns
 * empty once they are gone.
 */
#include <gmock/gmock.h>

#include "devices/activation/UseSignal.h"
#include "devices/machines/EnergyGenerator.h"
#include "devices/machines/JetEngine.h"
#include "devices/machines/SentryTurretBehaviour.h"
#include "devices/machines/Vehicle.h"
#include "engine/physics/Joints.h"
#include "engine/physics/Rigidbody.h"
#include "support/sandbox/SandboxTest.h"
#include "world/effects/Zap.h"
#include "world/physical/PhysicalBeh.h"

namespace yard {
namespace {

class MachinesTest : public SandboxTest {
protected:
    // A use flips the machine over, so a second call switches it off again; the generator test
    // relies on this.
    static void SwitchOn(Component& machine) { machine.Owner().Send(Messages::kUse, UseSignal::FromPlayer()); }
};

TEST_F(MachinesTest, AJetRampsUpOverASecondAndChargeMakesItStronger) {
    PhysicalBeh& jet = PlaceItem("JetEngine", {0, 3});
    // Without gravity the jet hangs where it was placed, and the speed checked below comes from
    // its thrust.
    jet.rigidbody->SetGravityScale(0);
    RunFrames();
    auto& engine = jet.Owner().RequireComponent<JetEngine>();
    SwitchOn(engine);
    RunSteps(1);
    // A step lasts 0.02 s and the ramp a full second, so one step gives 0.02 of 320, which is 6.4.
    EXPECT_NEAR(engine.Thrust(), 320 * 0.02f, 1);
    RunSeconds(0.5f);
    EXPECT_NEAR(engine.Thrust(), 160, 20);
    RunSeconds(0.6f);
    // By now 1.12 s have passed, and the exact match shows that the ramp ends at 320.
    EXPECT_FLOAT_EQ(engine.Thrust(), 320);
    EXPECT_GT(jet.rigidbody->Velocity().x, 10) << "it pushes towards its nose";

    // Charge 20 gives four times the thrust, less what the charge loses in a step.
    jet.SetCharge(20);
    RunSteps(1);
    EXPECT_NEAR(engine.Thrust(), 320 * 4, 100);
}

TEST_F(MachinesTest, AGeneratorChargesItsObjectAndLeavesTheChargeWhenOff) {
    PhysicalBeh& box = PlaceItem("Generator", {0, 0.32f});
    RunFrames();
    auto& generator = box.Owner().RequireComponent<EnergyGenerator>();
    SwitchOn(generator);
    ASSERT_TRUE(RunUntil([&] { return box.Charge() >= 99; }, 3));
    SwitchOn(generator);
    EXPECT_FALSE(generator.Activated());
    EXPECT_GT(box.Charge(), 50);
}

TEST_F(MachinesTest, ABuggyDrivesItsWheelsEitherWayAndWaterStallsIt) {
    for (const bool mirrored : {false, true}) {
        SCOPED_TRACE(mirrored ? "mirrored" : "as drawn");
        PhysicalBeh& body = PlaceItem("Buggy", {0, 0.75f}, 0, mirrored);
        RunSeconds(0.5f);
        auto& buggy = body.Owner().RequireComponent<Vehicle>();
        const std::vector<WheelJoint*> wheels = body.GetComponents<WheelJoint>();
        // This has to stop the test on failure, since the wheels are indexed below.
        ASSERT_EQ(wheels.size(), 2u);

        // Off and without the brake, the wheels roll freely.
        EXPECT_FALSE(wheels[0]->UseMotor());
        SwitchOn(buggy);
        RunFrames();
        ASSERT_TRUE(wheels[0]->UseMotor());
        EXPECT_FLOAT_EQ(wheels[0]->MotorSpeed(), mirrored ? -1200 : 1200);
        const float startX = body.GetTransform().Position().x;
        RunSeconds(1);
        const float travelled = body.GetTransform().Position().x - startX;
        // As drawn the buggy moves towards negative x, so the distance is negated; mirrored, it
        // moves towards positive x.
        EXPECT_GT(mirrored ? travelled : -travelled, 0.5f) << "a positive speed drives to the left";

        // Kept wet, it loses half its health a second.
        float wetSeconds = 0;
        // The limit of 3 s lets a buggy that never stalls fail the check below instead of looping
        // for ever.
        for (; buggy.Activated() && wetSeconds < 3; wetSeconds += kFrameSeconds) {
            // Wetness is set again before each frame, so drying cannot slow the loss of health.
            body.wetness = 1;
            RunFrames();
        }
        EXPECT_NEAR(wetSeconds, 2, 0.1f) << "stalled";
        SwitchOn(buggy);
        EXPECT_FALSE(buggy.Activated()) << "broken";
        Destroy(body.Owner());
        RunFrames();
    }
}

TEST_F(MachinesTest, ATurretKnockedOverPanicsThenGivesUpAndOverchargeBlowsItUp) {
    SceneObject& turret = Place("Prefabs/Items/SentryTurret", {0, 0.32f});
    RunSeconds(0.5f);
    auto& brain = *turret.GetComponentInChildren<SentryTurretBehaviour>();
    EXPECT_EQ(brain.state, SentryTurretAIState::Idle);

    // Each body is turned by itself, because the turret is made of several.
    for (Rigidbody* part : turret.GetComponentsInChildren<Rigidbody>()) {
        part->SetAngle(90);
        part->SetAngularVelocity(0);
    }
    RunSteps(2);
    EXPECT_EQ(brain.state, SentryTurretAIState::Panicking);
    RunSeconds(1.2f);
    EXPECT_TRUE(brain.disabled);

    // The plain reference would dangle after the explosion, so the Ref is taken first.
    const Ref<SceneObject> whole = &turret;
    brain.GetComponent<PhysicalBeh>()->SetCharge(600);
    RunSteps(3);
    RunFrames();
    EXPECT_FALSE(whole);
}

TEST_F(MachinesTest, AShockStartsAStoppedJetAndLeavesARunningOneRunning) {
    PhysicalBeh& jet = PlaceItem("JetEngine", {0, 3});
    jet.rigidbody->SetGravityScale(0);
    RunFrames();
    auto& engine = jet.Owner().RequireComponent<JetEngine>();
    jet.Owner().Send(Messages::kShocked, Zap{});
    EXPECT_TRUE(engine.Activated());
    // Unlike a use, a second shock must not switch the engine off.
    jet.Owner().Send(Messages::kShocked, Zap{});
    EXPECT_TRUE(engine.Activated());
}

TEST_F(MachinesTest, APulseBreaksAWorkingBuggyAndMendsABrokenOneAndBlowsUpATurret) {
    PhysicalBeh& body = PlaceItem("Buggy", {0, 0.75f});
    RunSeconds(0.5f);
    auto& buggy = body.Owner().RequireComponent<Vehicle>();
    SwitchOn(buggy);
    ASSERT_TRUE(buggy.Activated());
    body.Owner().Send(Messages::kOnEMPHit);
    EXPECT_LT(buggy.health, 0);
    EXPECT_FALSE(buggy.Activated()) << "a broken buggy stops";
    // This asks for the on state outright, so a refusal comes from the broken health and not from
    // a toggle.
    buggy.UpdateActivated(true);
    EXPECT_FALSE(buggy.Activated()) << "and does not start";
    body.Owner().Send(Messages::kOnEMPHit);
    EXPECT_EQ(buggy.health, 1);
    buggy.UpdateActivated(true);
    EXPECT_TRUE(buggy.Activated());

    const Ref<SceneObject> turret = &Place("Prefabs/Items/SentryTurret", {6, 0.32f});
    RunSeconds(0.5f);
    turret->GetComponentInChildren<SentryTurretBehaviour>()->Owner().Send(Messages::kOnEMPHit);
    RunFrames(2);
    EXPECT_FALSE(turret);
}

} // namespace
} // namespace yard

/*
 * Exercises joints by building small scenes from JSON text or unit crates, running a fixed number
 * of physics steps, and comparing the resulting poses, joint readings and break signals with
 * values worked out by hand. The step counts are times in disguise: 25 steps at 90 degrees a
 * second must give 45 degrees, so a step lasts 0.02 seconds. Tests that compare separate runs
 * restart the world first, while others let their cases share one world or even one joint, so the
 * order of those cases matters.
 */
#include "PhysicsTest.h"

namespace yard {
namespace {

using Joints = PhysicsTest;

/// A slanted arm and a weld that tears off, on a lopsided base.
constexpr std::string_view kContraption = R"({"children": [
    {"name": "Base", "position": [1, 0.6], "components": {"Rigidbody": {"mass": 20, "centerOfMass": [0.1, 0]},
        "PolygonCollider": {"points": [[-2, -0.5], [3, -0.5], [3, 0], [0, 0], [-2, 0.5]]}}},
    {"name": "Arm", "position": [2, 2], "rotation": 30, "components": {"Rigidbody": {}, "CapsuleCollider": {"size": [2, 0.2]},
        "HingeJoint": {"connectedBody": "@Base", "anchor": [-1, 0], "useLimits": true, "limits": [-20, 20]}}},
    {"name": "Weight", "position": [3.2, 2.7], "rotation": 10, "components": {"Rigidbody": {}, "BoxCollider": {"size": [0.3, 0.3]},
        "FixedJoint": {"connectedBody": "@Arm", "breakForce": 40}}}]})";

TEST_F(Joints, AMirroredContraptionMovesAsTheMirrorImageAndRunsRepeatExactly) {
    struct Outcome {
        Vec2 arm;
        float hingeAngle;
        bool weldHeld;
        std::uint64_t hash;
    };
    // Builds the scene afresh in a restarted world, so that two runs with equal arguments can be
    // compared down to their state hash.
    const auto run = [&](float side, int steps) {
        Restart();
        Floor();
        SceneObject& root = Spawn(kContraption);
        auto& hinge = Part<HingeJoint>(root, "Arm");
        const Vec2 anchor = hinge.ConnectedAnchor();
        root.GetTransform().SetLocalScale(Vec3(1.1f, 1.1f, 0));
        // The query between the two scalings makes physics look at the unmirrored scene first, so
        // with a side of -1 the flip meets joints that are already in use. With a side of 1 the
        // second scaling merely repeats the first.
        Physics::FindAtPoint({});
        root.GetTransform().SetLocalScale(Vec3(1.1f * side, 1.1f, 0));
        // Neither scaling nor mirroring may count as a turn of the hinge or pull its two anchors
        // apart.
        EXPECT_NEAR(hinge.JointAngle(), 0, 1e-3f);
        EXPECT_TRUE(Near(hinge.WorldAnchor(), hinge.WorldConnectedAnchor()));
        RunSteps(steps);
        // Compared exactly: the connected anchor must keep its value through the scaling, the flip
        // and every step.
        EXPECT_EQ(hinge.ConnectedAnchor(), anchor);
        return Outcome{hinge.GetTransform().Position(), hinge.JointAngle(),
                       root.GetComponentInChildren<FixedJoint>() != nullptr, Physics::StateHash()};
    };

    const Outcome plain = run(1, 100), mirrored = run(-1, 100);
    EXPECT_TRUE(Near(mirrored.arm, {-plain.arm.x, plain.arm.y}, 0.02f));
    // The arm points to the right of its hinge, so gravity swings it clockwise, which counts as
    // positive, until it meets the limit of 20. In the mirror image it swings the other way and
    // ends at -20.
    EXPECT_NEAR(plain.hingeAngle, 20, 2.1f);
    EXPECT_NEAR(mirrored.hingeAngle, -20, 2.1f);
    // A broken joint is removed from its object, so the search in run finds no weld. Both runs
    // must have lost it.
    EXPECT_FALSE(plain.weldHeld || mirrored.weldHeld);
    EXPECT_EQ(run(-1, 100).hash, mirrored.hash);
    // A run of 5 steps must hash differently, or the equality above would also pass with a hash
    // that ignores the state.
    EXPECT_NE(run(-1, 5).hash, mirrored.hash);
}

TEST_F(Joints, APositiveHingeMotorTurnsTheOwnBodyClockwise) {
    // With no connected body the hinge ties the limb to the world. It sits at the middle of the
    // crate, so gravity has no lever to turn it with.
    Rigidbody& limb = Crate({});
    auto& hinge = limb.Owner().AddComponent<HingeJoint>();
    hinge.SetUseMotor(true);
    hinge.SetMotorSpeed(90);
    RunSteps(25);
    // 25 steps are 0.5 seconds, and 90 degrees a second make 45 degrees of turn. The transform
    // counts counterclockwise as positive and the joint counts clockwise, hence the opposite
    // signs.
    EXPECT_NEAR(limb.GetTransform().Angle(), -45, 0.1f);
    EXPECT_NEAR(hinge.JointAngle(), 45, 0.1f);
    EXPECT_NEAR(hinge.JointSpeed(), 90, 0.1f);

    limb.GetTransform().Translate({4, 0});
    RunSteps(5);
    EXPECT_TRUE(Near(limb.Position(), {4, 0})) << "an automatic anchor in the world goes along";
}

TEST_F(Joints, AHingeMotorChangedWhileItRunsKeepsToTheLimitsOfTheMoment) {
    Physics::SetGravity({});
    Rigidbody& limb = Crate({});
    auto& hinge = limb.Owner().AddComponent<HingeJoint>();
    hinge.SetUseMotor(true);
    hinge.SetUseLimits(true);
    hinge.SetLimits({-20, 20});
    // One step with the first settings gets the joint going, so the cases below change a running
    // motor.
    RunSteps(1);
    // The cases run in order on one hinge. It first stops at 20, then a faster motor must not push
    // it past that limit, then wider limits let it go on to 60, and a slower motor leaves it
    // there.
    const struct {
        float speed;
        JointLimits limits;
        float angle;
    } cases[] = {{90, {-20, 20}, 20}, {150, {-20, 20}, 20}, {150, {-60, 60}, 60}, {90, {-60, 60}, 60}};
    for (const auto& each : cases) {
        hinge.SetLimits(each.limits);
        hinge.SetMotorSpeed(each.speed);
        // 50 steps are one second, enough for the longest way: 40 degrees at 150 a second take
        // about 0.27 seconds. Without limits the first case would reach 90 degrees.
        RunSteps(50);
        EXPECT_NEAR(hinge.JointAngle(), each.angle, 1) << each.speed;
    }
}

TEST_F(Joints, BodiesTurnedPastHalfATurnDoNotWindTheirJointUp) {
    Physics::SetGravity({});
    SceneObject& root = Spawn(kContraption);
    RunSteps();
    root.GetTransform().SetAngle(170);
    // The arm began at 30, so it now stands at 170 + 30 + 15 = 215 degrees, which is the same as
    // -145. Subtracting the base's 170 and the initial 30 from -145 gives -345, a whole turn away
    // from the real 15. The joint must report the short way, negative because the extra turn is
    // counterclockwise.
    Part<Transform>(root, "Arm").Rotate(15);
    EXPECT_NEAR(Part<HingeJoint>(root, "Arm").JointAngle(), -15, 0.01f);
}

TEST_F(Joints, TheyBreakJustAboveTheirLoad) {
    // A mass of 2 hangs half a unit beside its weld.
    const float force = 2 * kGravity, torque = kGravity;
    // The load is 19.62 in force and 9.81 in torque. Limits 3% above both must hold, and 3% below
    // either one must break the weld. In the breaking cases the other limit is infinite, so only
    // the one under test can be the cause.
    const struct {
        float breakForce, breakTorque;
        bool breaks;
    } cases[] = {
        {force * 1.03f, torque * 1.03f, false}, {force * 0.97f, kInfinity, true}, {kInfinity, torque * 0.97f, true}};
    for (const auto& each : cases) {
        Restart();
        Rigidbody& crate = Crate({}, 2);
        HookRecorder& hooks = Record(crate);
        // A Ref is kept because the joint goes away when it breaks; the comparison with nullptr
        // below relies on that.
        const Ref<FixedJoint> weld = crate.Owner().AddComponent<FixedJoint>();
        weld->SetAnchor({0.5f, 0});
        weld->SetBreakForce(each.breakForce);
        weld->SetBreakTorque(each.breakTorque);
        float forceAtBreak = 0;
        // The reaction force must still be readable while the joint announces its break. Where
        // nothing breaks, this never runs and the force stays 0, as the last check expects.
        weld->broke += [&](Joint& joint) { forceAtBreak = Length(joint.ReactionForce()); };
        RunSteps(20);
        EXPECT_EQ(hooks.broken.size(), each.breaks ? 1u : 0u);
        EXPECT_EQ(weld == nullptr, each.breaks);
        // 20 steps are 0.4 seconds, in which a free body falls up to about 0.78 units, well past
        // the threshold. A held one stays near 0.
        EXPECT_EQ(crate.Position().y < -0.1f, each.breaks);
        EXPECT_NEAR(forceAtBreak, each.breaks ? force : 0, 0.1f);
    }
}

TEST_F(Joints, AZeroLimitBreaksAJointThatIsAsleepOrHasLostItsOtherEnd) {
    Physics::SetGravity({});
    // What befalls the other body: it is merely found asleep, it is switched off, or it is
    // destroyed.
    const std::function<void(Rigidbody&)> fates[] = {
        [](Rigidbody& other) { EXPECT_FALSE(other.IsAwake()); },
        [](Rigidbody& other) { other.Owner().SetActive(false); },
        [](Rigidbody& other) { Destroy(other.Owner()); },
    };
    float x = 0;
    for (const auto& befall : fates) {
        // The declarators are evaluated from left to right, so x has already grown by 5 when the
        // second crate is placed. Each pair thus stands apart from the ones before it.
        Rigidbody &own = Crate({x += 5, 0}), &other = Crate({x, 2});
        HookRecorder& hooks = Record(own);
        auto& hinge = own.Owner().AddComponent<HingeJoint>();
        hinge.SetConnectedBody(other);
        // Without gravity or speed the pair comes to rest, and 40 steps give it time to fall
        // asleep, which the first fate checks.
        RunSteps(40);
        befall(other);
        RunSteps(2);
        EXPECT_TRUE(Near(own.Position(), {x, 0}));
        // Nothing loads the joint at this point, so the new limit has to take effect by itself,
        // even with a sleeping pair or a missing other end. The break must be reported exactly
        // once.
        hinge.SetBreakForce(0);
        RunSteps();
        EXPECT_EQ(hooks.broken.size(), 1u);
    }
}

TEST_F(Joints, JoinedBodiesCollideAgainOnceTheJointIsGone) {
    Physics::SetGravity({});
    // The unit boxes stand 0.5 apart and so overlap by half. Only the weld keeps them from being
    // pushed away from each other.
    Rigidbody &own = Crate({}), &other = Crate({0.5f, 0});
    auto& weld = own.Owner().AddComponent<FixedJoint>();
    weld.SetConnectedBody(other);
    RunSteps(40);
    EXPECT_FALSE(own.IsTouching(LayerMask::All()));
    Destroy(weld);
    RunSteps(20);
    // Once free, the boxes separate until they barely touch, at a distance of about 1.
    EXPECT_GT(Distance(own.Position(), other.Position()), 0.95f);
}

TEST_F(Joints, RodsRopesSpringsAndFrictionHoldAsAsked) {
    // A body at the origin, tied to the world; where it comes to rest.
    const struct {
        const char* joint;
        float y;
    } cases[] = {
        {R"("DistanceJoint": {"connectedAnchor": [0, 2]})", 0},
        {R"("DistanceJoint": {"connectedAnchor": [0, -2], "length": 3})", 1},
        {R"("DistanceJoint": {"connectedAnchor": [0, 2], "length": 3, "maxLengthOnly": true})", -1},
        {R"("DistanceJoint": {"connectedAnchor": [0, -2], "maxLengthOnly": true})", -4},
        {R"("SpringJoint": {"connectedAnchor": [0, 2], "dampingRatio": 1})", -kGravity / (4 * kPi * kPi)},
        {R"("FrictionJoint": {"maxForce": 31})", 0},
        {R"("SliderJoint": {"axisAngle": 90, "useLimits": true, "limits": [0, 1.5]})", -1.5f},
        {R"("SliderJoint": {"axisAngle": 90, "useMotor": true, "motorStrength": 31})", 0},
        {R"("WheelJoint": {"frequency": 0})", 0},
    };
    for (const auto& each : cases) {
        // The doubled braces are how fmt writes a literal brace; the single pair takes the joint.
        // The objects have no colliders, so those of earlier cases can stay without getting in the
        // way.
        SceneObject& object = Spawn(fmt::format(R"({{"components": {{"Rigidbody": {{"mass": 3}}, {}}}}})", each.joint));
        RunSteps(150);
        EXPECT_NEAR(object.GetTransform().Position().y, each.y, 0.02f) << each.joint;
    }
}

TEST_F(Joints, ASliderMeasuresTheConnectedBodyAlongItsAxis) {
    Physics::SetGravity({});
    Rigidbody &blade = Crate({}), &victim = Crate({-1, 0});
    blade.SetType(BodyType::Kinematic);
    // The mirroring must not turn the axis round: 180 degrees still points to the left in the
    // world, as the positive readings below show.
    blade.GetTransform().SetLocalScale(Vec2(-1, 1));
    auto& slider = blade.Owner().AddComponent<SliderJoint>();
    slider.SetConnectedAnchor({});
    slider.SetConnectedBody(victim);
    slider.SetAutoConnectedAnchor(false);
    slider.SetAxisAngle(180);
    // The slider leaves only the part of the velocity along its axis, so the 3 upwards is taken
    // away and the 2 to the left remains.
    victim.SetVelocity({-2, 3});
    RunSteps(25);
    // The victim starts 1 along the axis and moves at 2 for 0.5 seconds, which adds another 1.
    EXPECT_NEAR(slider.Translation(), 2, 0.01f);
    EXPECT_NEAR(slider.JointSpeed(), 2, 0.01f);
}

TEST_F(Joints, ANegativeWheelSpeedDrivesToTheRight) {
    Floor();
    // Only the rear wheel has a motor; the front one rolls along. The "#2" lets one object hold
    // two components of the same type under distinct keys.
    SceneObject& cart =
        Spawn(R"({"position": [0, 0.5], "components": {"Rigidbody": {}, "BoxCollider": {"size": [3, 0.2]},
        "WheelJoint": {"connectedBody": "@Rear", "anchor": [-1, 0], "useMotor": true, "motorSpeed": -180, "motorStrength": 3},
        "WheelJoint#2": {"connectedBody": "@Front", "anchor": [1, 0]}}, "children": [
        {"name": "Rear", "position": [-1, 0], "components": {"Rigidbody": {}, "CircleCollider": {}}},
        {"name": "Front", "position": [1, 0], "components": {"Rigidbody": {}, "CircleCollider": {}}}]})");
    RunSteps(150);
    // 180 degrees a second are pi radians, and a wheel of radius 0.5 that rolls without slipping
    // covers pi / 2 a second.
    EXPECT_NEAR(cart.RequireComponent<Rigidbody>().Velocity().x, kPi / 2, 0.05f);
    // The wheel joint must keep the front wheel at its place along the cart while the cart drives.
    EXPECT_NEAR(Part<Transform>(cart, "Front").LocalPosition().x, 1, 0.01f);
}

} // namespace
} // namespace yard

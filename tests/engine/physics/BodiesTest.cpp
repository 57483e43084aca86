#include <box2d/b2_body.h>
#include <box2d/b2_world.h>
#include "PhysicsTest.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Units.h"

namespace yard {
namespace {

using Bodies = PhysicsTest;

TEST_F(Bodies, ForcesAddUpUntilTheStepAndDragDivides) {
    Physics::SetGravity({});
    auto& dragger = Spawn(R"({"components": {"Rigidbody": {"mass": 4, "drag": 150}}})").RequireComponent<Rigidbody>();
    dragger.ApplyForce({300, 0});
    dragger.ApplyForce({500, 0});
    RunSteps();
    EXPECT_TRUE(Near(dragger.Velocity(), {1, 0}));

    Rigidbody& crate = Crate({5, 0}, 2);
    crate.ApplyImpulseAt({0, 1}, {5.5f, 0});
    EXPECT_TRUE(Near(crate.Velocity(), {0, 0.5f}));
    EXPECT_NEAR(crate.AngularVelocity(), 1.5f * kRadToDeg, 0.01f);
}

TEST_F(Bodies, MassSurvivesScaleAndTypeWhileInertiaAndCentreFollow) {
    auto& body = Spawn(R"({"components": {"Rigidbody": {"mass": 0.001}, "BoxCollider": {"offset": [1, 0]},
                                          "CircleCollider": {"trigger": true, "radius": 5}}})")
                     .RequireComponent<Rigidbody>();
    RunSteps();
    body.SetType(BodyType::Static);
    body.GetTransform().SetLocalScale(Vec3(-2, 2, 0));
    EXPECT_EQ(body.Mass(), 0.001f);
    EXPECT_TRUE(Near(body.WorldCenterOfMass() - body.Position(), {-2, 0}));

    body.SetType(BodyType::Dynamic);
    body.ApplyForce({0.05f, 0});
    RunSteps();
    EXPECT_NEAR(body.Velocity().x, 1, 1e-3f);
    EXPECT_NEAR(body.Inertia() / body.Mass(), 8.0f / 12, 1e-3f);
}

TEST_F(Bodies, InterpolationAndRescalingLeaveTheMotionAlone) {
    Physics::SetGravity({});
    Rigidbody& crate = Crate({});
    crate.SetInterpolated(true);
    crate.SetVelocity({6, 0});
    RunFrames(3);
    for (int frame = 0; frame < 12; ++frame) {
        const float before = crate.GetTransform().Position().x;
        crate.GetTransform().SetLocalScale(Vec2(1 + 0.1f * static_cast<float>(frame)));
        RunFrames();
        EXPECT_NEAR(crate.GetTransform().Position().x - before, 6 * kFrameSeconds, 1e-3f);
    }
}

// The world keeps each body's pose and settings in a list of its own: they must stay with their body as others in the
// list are destroyed, and a setting changed after creation must reach them.
TEST_F(Bodies, EachBodyKeepsItsOwnMotionAsOthersComeAndGo) {
    Physics::SetGravity({});
    std::vector<Ref<Rigidbody>> crates;
    for (int i = 0; i < 5; ++i) {
        Rigidbody& crate = Crate({0, 3.0f * static_cast<float>(i)});
        crate.SetVelocity({static_cast<float>(i + 1), 0});
        crates.emplace_back(crate);
    }
    RunSteps();
    Destroy(crates[0]->Owner());
    Destroy(crates[2]->Owner());
    crates[4]->SetInterpolated(true);
    // Ends a sixth of a step past the last step, where an interpolated transform trails its body.
    RunFrames(31);
    for (const int i : {1, 3, 4}) {
        const Rigidbody& crate = *crates[i];
        const float speed = static_cast<float>(i + 1);
        EXPECT_NEAR(crate.Velocity().x, speed, 1e-4f) << i;
        const Vec2 shown(crate.GetTransform().Position());
        EXPECT_NEAR(shown.y, 3.0f * static_cast<float>(i), 1e-4f) << i;
        if (i == 4) {
            EXPECT_LT(shown.x, crate.Position().x - 1e-3f);
            EXPECT_GT(shown.x, crate.Position().x - speed * Time::kStep);
        } else {
            EXPECT_NEAR(shown.x, crate.Position().x, 1e-5f) << i;
        }
    }
}

TEST_F(Bodies, NestedBodiesKeepTheirPlaceUnlessTheyAreNotSimulated) {
    SceneObject& root = Spawn(R"({"components": {"Rigidbody": {"angularVelocity": 90}}, "children": [
        {"name": "Frozen", "position": [2, 0], "components": {"Rigidbody": {"type": "Static"}}},
        {"name": "Carried", "position": [1, 0], "components": {"Rigidbody": {"simulated": false}}}]})");
    RunSteps(30);
    EXPECT_TRUE(Near(Part<Transform>(root, "Frozen").Position(), {2, 0}));
    EXPECT_TRUE(Near(Part<Rigidbody>(root, "Carried").Position(), root.GetTransform().TransformPoint({1, 0})));
}

TEST_F(Bodies, OnlyContinuousOnesAreStoppedByAThinWall) {
    Physics::SetGravity({});
    Spawn(R"({"position": [5, 0], "components": {"EdgeCollider": {"points": [[0, -9], [0, 9]]}}})");
    for (const bool continuous : {true, false}) {
        // A body that is told that it is what it already is leaves the others as they are.
        Crate({-50, 0}).SetContinuous(false);
        Rigidbody& dart = Crate({});
        HookRecorder& hooks = Record(dart);
        dart.GetTransform().SetLocalScale(Vec2(0.1f));
        dart.SetContinuous(continuous);
        dart.SetVelocity({70, 0});
        RunSteps(8);
        EXPECT_EQ(dart.Position().x < 5, continuous);
        EXPECT_NEAR(hooks.begin.points[0].normalImpulse + hooks.begin.points[1].normalImpulse, continuous ? 70 : 0, 1);
        Destroy(dart.Owner());
    }
}

TEST_F(Bodies, BadInputNeverReachesTheSolver) {
    Floor();
    SceneObject& junk = Spawn(R"({"position": [0, 1], "components": {"Rigidbody": {"mass": 0},
        "BoxCollider": {"size": [0, 1]}, "CircleCollider": {"radius": -1}, "CapsuleCollider": {"size": [0.01, 0.01], "offset": [900, 0]},
        "PolygonCollider": {"points": [[0, 0], [1, 0], [2, 0.00001]]}, "EdgeCollider": {"points": [[0, 0], [0, 0]]},
        "HingeJoint": {"connectedBody": "@"}, "DistanceJoint": {"length": 0},
        "SliderJoint": {"useLimits": true, "limits": [1, -1], "useMotor": true, "motorStrength": "Infinity"}}})");
    Rigidbody& crate = Crate({3, 1});
    crate.Owner().AddComponent<FrictionJoint>().SetMaxForce(NAN);
    crate.Owner().AddComponent<WheelJoint>().SetConnectedBody(junk.GetComponent<Rigidbody>());

    for (const float bad : {NAN, kInfinity, 3e38f, 0.0f, 1e-30f, 1.0f}) {
        for (Rigidbody* body : {&crate, junk.GetComponent<Rigidbody>()}) {
            body->GetTransform().SetLocalScale(Vec2(bad, 1));
            body->ApplyForceAt(Vec2(bad), {9, 0});
            body->ApplyImpulseAt({1, 0}, Vec2(bad));
            body->ApplyTorque(bad);
            body->SetDrag(-bad);
            body->SetCenterOfMass(Vec2(bad));
            Physics::CastRay({}, Vec2(bad), bad);
            Physics::FindInBox({Vec2(bad), Vec2(bad)}, bad);
            Physics::FindInCircle({}, bad);
            RunSteps(3);
            EXPECT_TRUE(IsFinite(body->Position())) << bad;
        }
    }
}

/// The solver's own body for a component; tests use it to stand in for a step that blew up.
b2Body& SolverBodyOf(const Rigidbody& body) {
    for (b2Body* each = PhysicsWorld::Current().Solver().GetBodyList(); each; each = each->GetNext()) {
        if (each->GetType() == b2_dynamicBody && b2Distance(each->GetPosition(), ToSolver(body.Position())) < 1e-4f)
            return *each;
    }
    throw std::logic_error("the body is not in the solver");
}

// A body answers for its velocity from the world's copy, which whatever changes the solver body's velocity between
// steps has to renew: the solver moves the velocity of a spinning body along with its centre of mass.
TEST_F(Bodies, AVelocityIsTheSolversAfterWhateverChangesItBetweenSteps) {
    auto& body = Spawn(R"({"position": [3, 4], "components": {"Rigidbody": {"angularVelocity": 90},
        "BoxCollider": {"offset": [1, 0]}, "CircleCollider": {"offset": [-2, 1]}}})")
                     .RequireComponent<Rigidbody>();
    const std::vector<std::pair<std::string_view, Action>> changes = {
        {"a step", [&] { RunSteps(); }},
        {"a centre of mass set", [&] { body.SetCenterOfMass(Vec2(0, 3)); }},
        {"a centre of mass measured", [&] { body.SetCenterOfMass(std::nullopt); }},
        {"a collider less", [&] { body.Owner().RequireComponent<CircleCollider>().SetEnabled(false); }},
        {"a push",
         [&] {
             body.ApplyImpulseAt({0, 2}, Vec2(body.Position()) + Vec2(1, 0));
         }},
        {"a fixed rotation", [&] { body.SetFixedRotation(true); }},
        {"a step more", [&] { RunSteps(); }},
    };
    for (const auto& [change, apply] : changes) {
        apply();
        // Asking first applies what is pending.
        const Vec2 velocity = body.Velocity();
        const float spin = body.AngularVelocity();
        const b2Body& solver = SolverBodyOf(body);
        EXPECT_EQ(velocity, FromSolver(solver.GetLinearVelocity())) << change;
        EXPECT_EQ(spin, solver.GetAngularVelocity() * kRadToDeg) << change;
    }
}

TEST_F(Bodies, ABlownUpBodyIsPutBackWithoutSpoilingWhatItIsFixedTo) {
    auto& board = Spawn(R"({"position": [0, -1], "components": {"Rigidbody": {"type": "Static"},
                                                               "BoxCollider": {"size": [40, 2]}}})")
                      .RequireComponent<Rigidbody>();
    Rigidbody& onBoard = Crate({-4, 3});
    onBoard.Owner().AddComponent<HingeJoint>().SetConnectedBody(board);
    Rigidbody& onWorld = Crate({4, 3});
    onWorld.Owner().AddComponent<HingeJoint>();
    RunSteps(5);

    for (Rigidbody* wild : {&onBoard, &onWorld}) {
        SCOPED_TRACE(wild == &onBoard ? "hinged to a static body" : "hinged to the world");
        const Vec2 start = wild->Position();
        SolverBodyOf(*wild).SetLinearVelocity({NAN, 0});
        RunSteps(2);
        EXPECT_TRUE(Near(wild->Position(), start));
        EXPECT_EQ(board.Velocity(), Vec2());
        EXPECT_EQ(board.AngularVelocity(), 0);
        EXPECT_TRUE(Near(board.Position(), {0, -1}));

        // What it is fixed to no longer hands it the fault again, so it goes on moving.
        wild->SetAngularVelocity(90);
        RunSteps(5);
        EXPECT_GT(std::abs(wild->Angle()), 5);
    }
}

TEST_F(Bodies, AStepThatFlingsABodyAcrossTheMapIsTakenBackAndAJointTornApartGivesWay) {
    Physics::SetGravity({});
    // The position pass would meet a hinge's far end in one step: no sound step moves a body that far.
    Rigidbody& flung = Crate({0, 3});
    auto& hinge = flung.Owner().AddComponent<HingeJoint>();
    int breaks = 0;
    hinge.broke += [&](Joint&) { ++breaks; };
    hinge.SetAutoConnectedAnchor(false);
    hinge.SetConnectedAnchor({400, 3});
    // A joint pulls a body that was moved away back to it, also from some way off.
    Rigidbody& pulled = Crate({0, 9});
    auto& near = pulled.Owner().AddComponent<HingeJoint>();
    near.SetAutoConnectedAnchor(false);
    near.SetConnectedAnchor({40, 9});
    // Hinged to two points of the world five units apart, which no pose can meet: one of the hinges gives way.
    Rigidbody& torn = Crate({0, 15});
    for (const float x : {0.0f, 5.0f}) {
        auto& each = torn.Owner().AddComponent<HingeJoint>();
        each.SetAutoConnectedAnchor(false);
        each.SetConnectedAnchor({x, 15});
    }
    // As fast as the solver lets anything go, which is no fault.
    Rigidbody& fast = Crate({0, -3});
    fast.SetVelocity({95, 0});
    RunSteps(3);

    // The hinges that stay far apart give way, or every step would blow up or stretch them the same.
    EXPECT_TRUE(Near(flung.Position(), {0, 3}));
    EXPECT_EQ(flung.Velocity(), Vec2());
    EXPECT_EQ(flung.Owner().GetComponent<HingeJoint>(), nullptr);
    EXPECT_EQ(breaks, 1);
    EXPECT_TRUE(Near(pulled.Position(), {40, 9}));
    EXPECT_NE(pulled.Owner().GetComponent<HingeJoint>(), nullptr);
    EXPECT_EQ(torn.Owner().GetComponents<HingeJoint>().size(), 1u);
    EXPECT_NEAR(fast.Position().x, 3 * 95 * Time::kStep, 0.01f);
}

} // namespace
} // namespace yard

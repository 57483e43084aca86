#include <gtest/gtest.h>

#include <fmt/format.h>

#include "devices/activation/ActivationEmmiter.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "interaction/InteractionTest.h"
#include "interaction/camera/CameraController.h"
#include "world/utils/Extensions.h"

namespace yard {
namespace {

using MainRoadTest = InteractionTest;

// The grabbed point hangs from the finger by the dragger's hinge: it follows, swings and keeps its speed.
TEST_F(MainRoadTest, CratesOfAnyMassFollowTheFingerAndAreThrown) {
    for (const float mass : {1.0f, 100.0f}) {
        SCOPED_TRACE(mass);
        PhysicalBeh& crate = RestingCrate({0, 0.4f});
        crate.rigidbody->SetMass(mass);
        const Vec2 grabbed = PositionOf(crate) + Vec2(0.2f, 0.2f);
        const Vec2 local = crate.GetTransform().InverseTransformPoint(grabbed);

        PressFinger(ScreenOf(grabbed));
        const Vec2 target(1.5f, 3.5f);
        for (int frame = 1; frame <= 30; ++frame) MoveFinger(Lerp(ScreenOf(grabbed), ScreenOf(target), frame / 30.0f));
        HoldFor(1);
        EXPECT_LT(Distance(crate.GetTransform().TransformPoint(local), target), 0.15f);
        EXPECT_TRUE(Selection().IsSelected(&crate));

        // A quick flick to the right and let go: the crate flies on.
        const Vec2 flick = ScreenOf(target + Vec2(2, 0));
        MoveFinger(Lerp(ScreenOf(target), flick, 0.5f));
        MoveFinger(flick);
        LiftFinger();
        EXPECT_GT(crate.rigidbody->Velocity().x, 2.0f);
        Destroy(crate.Owner());
        RunFrames();
    }
}

TEST_F(MainRoadTest, ASecondFingerCirclingTurnsTheHeldCrate) {
    PhysicalBeh& crate = RestingCrate({0, 0.4f});
    const Vec2 first = ScreenOf(PositionOf(crate));
    PressFinger(first, 0);
    MoveFinger(ScreenOf(Vec2(0, 2)), 0);
    HoldFor(0.5f);
    const float before = crate.GetTransform().Angle();

    const Vec2 pivot = ScreenOf(Vec2(0, 2));
    constexpr float kRadius = 150;
    PressFinger(pivot + Vec2(kRadius, 0), 1);
    for (int step = 1; step <= 30; ++step) MoveFinger(pivot + kRadius * DirectionOf(3.0f * step), 1);
    HoldFor(1);
    EXPECT_NEAR(DeltaAngle(before, crate.GetTransform().Angle()), 90, 8);

    LiftFinger(1);
    HoldFor(0.5f);
    EXPECT_NEAR(DeltaAngle(before, crate.GetTransform().Angle()), 90, 8) << "it holds the angle it was turned to";
    LiftFinger(0);
}

// A quick turn that the crate has not followed yet when the second finger lifts is still made: the motor turns on
// until the crate has nearly caught up, and then holds it there.
TEST_F(MainRoadTest, AQuickTurnGoesOnAfterTheSecondFingerLifts) {
    PhysicalBeh& crate = RestingCrate({0, 0.4f});
    PressFinger(ScreenOf(PositionOf(crate)), 0);
    MoveFinger(ScreenOf(Vec2(0, 2)), 0);
    HoldFor(0.5f);
    const float before = crate.GetTransform().Angle();

    const Vec2 pivot = ScreenOf(Vec2(0, 2));
    constexpr float kRadius = 150;
    PressFinger(pivot + Vec2(kRadius, 0), 1);
    MoveFinger(pivot + kRadius * DirectionOf(45), 1);
    MoveFinger(pivot + kRadius * DirectionOf(90), 1);
    LiftFinger(1);
    EXPECT_LT(DeltaAngle(before, crate.GetTransform().Angle()), 80) << "the crate lags behind the fingers";
    HoldFor(1);
    EXPECT_NEAR(DeltaAngle(before, crate.GetTransform().Angle()), 90, 6);
    EXPECT_LT(std::abs(crate.rigidbody->AngularVelocity()), 5.0f);
    LiftFinger(0);
}

// Hanging from one finger, an object swings under gravity and comes to rest below the finger, wherever it was
// grabbed. Once the finger stands still its swing only ever loses speed: it never spins faster than it swings.
TEST_F(MainRoadTest, HangingFromOneFingerAnObjectSwingsAndComesToRestBelowIt) {
    struct Case {
        const char* item;
        Vec2 grip; ///< In the item's own space.
    };
    for (const Case& held : {Case{"Crate", {0.2f, 0.2f}}, Case{"Pistol", {0.14f, 0.06f}}, Case{"Pistol", {0, 0}}}) {
        SCOPED_TRACE(fmt::format("{} held at {} {}", held.item, held.grip.x, held.grip.y));
        PhysicalBeh& item = RestingItem(held.item, {0, 0.4f});
        Rigidbody& body = *item.rigidbody;
        const Vec2 grabbed = item.GetTransform().TransformPoint(held.grip);
        PressFinger(ScreenOf(grabbed));
        const Vec2 lifted(0, 2.5f);
        for (int frame = 1; frame <= 10; ++frame) MoveFinger(Lerp(ScreenOf(grabbed), ScreenOf(lifted), frame / 10.0f));
        for (int shake = 0; shake < 4; ++shake) {
            for (int frame = 1; frame <= 4; ++frame) MoveFinger(ScreenOf(lifted + Vec2(shake % 2 ? -2.5f : 2.5f, 0)));
        }
        MoveFinger(ScreenOf(lifted));
        HoldFor(0.5f); // until the dragger stands at the finger

        // The speed that the swing's energy allows at the bottom of the swing, about the finger.
        const auto swingSpeedLimit = [&] {
            const Vec2 centre = body.WorldCenterOfMass();
            const float lever = Distance(centre, lifted);
            const float inertia = body.Inertia() + body.Mass() * lever * lever;
            const float spin = body.AngularVelocity() * kDegToRad;
            const float height = centre.y - (lifted.y - lever);
            const float energy = 0.5f * inertia * spin * spin + body.Mass() * Length(Physics::Gravity()) * height;
            return std::sqrt(2 * energy / inertia) * kRadToDeg;
        };
        const float limit = swingSpeedLimit();
        float fastest = 0, lowestAngle = 1e9f, highestAngle = -1e9f;
        for (int frame = 0; frame < 8 * 60; ++frame) {
            RunFrames();
            fastest = std::max(fastest, std::abs(body.AngularVelocity()));
            lowestAngle = std::min(lowestAngle, item.GetTransform().Angle());
            highestAngle = std::max(highestAngle, item.GetTransform().Angle());
        }
        EXPECT_LE(fastest, limit * 1.05f + 5) << "it gained speed while it swung";
        if (held.grip != Vec2(0)) {
            EXPECT_GT(highestAngle - lowestAngle, 20.0f) << "it swings";
        }
        const Vec2 centre = body.WorldCenterOfMass();
        EXPECT_LT(std::abs(body.AngularVelocity()), 2.0f);
        EXPECT_NEAR(centre.x, lifted.x, 0.03f) << "it hangs below the finger";
        EXPECT_LT(centre.y, lifted.y + 0.01f);
        LiftFinger();
        Destroy(item.Owner());
        RunFrames();
    }
}

TEST_F(MainRoadTest, WhilePausedTwoFingersTurnTheCrateThemselves) {
    PhysicalBeh& crate = RestingCrate({0, 0.4f});
    Ports().TogglePause();
    const Vec2 pivot = ScreenOf(PositionOf(crate));
    const float before = crate.GetTransform().Angle();
    PressFinger(pivot, 0);
    constexpr float kRadius = 150;
    PressFinger(pivot + Vec2(kRadius, 0), 1);
    for (int step = 1; step <= 30; ++step) MoveFinger(pivot + kRadius * DirectionOf(3.0f * step), 1);
    EXPECT_NEAR(DeltaAngle(before, crate.GetTransform().Angle()), 90, 1) << "at once, without the motor";
    EXPECT_LT(Distance(PositionOf(crate), WorldOf(pivot)), 0.05f) << "about the first finger";
    LiftFinger(1);
    LiftFinger(0);
}

TEST_F(MainRoadTest, OneFingerPansAndTwoPinchWithinTheMap) {
    Camera& camera = MainCamera();
    const Vec2 start = PositionOf(camera);
    const float unitsPerPixel = Distance(WorldOf(Vec2(0)), WorldOf(Vec2(1))) / std::sqrt(2.0f);

    const Vec2 sky = ScreenOf(start + Vec2(0, 2));
    DragFinger(sky, sky + Vec2(-200, 0));
    EXPECT_NEAR(PositionOf(camera).x - start.x, 200 * unitsPerPixel, 0.02f) << "the sky stays under the finger";

    const float size = camera.orthographicSize;
    const Vec2 middle = ScreenOf(PositionOf(camera) + Vec2(0, 2));
    PressFinger(middle - Vec2(100, 0), 0);
    PressFinger(middle + Vec2(100, 0), 1);
    for (int step = 1; step <= 10; ++step) MoveFinger(middle + Vec2(100 + 25.0f * step, 0), 1);
    EXPECT_NEAR(camera.orthographicSize, size - 1, 0.01f);
    LiftFinger(1);
    MoveFinger(middle + Vec2(-300, 0), 0);
    LiftFinger(0);
    EXPECT_NEAR(camera.orthographicSize, size - 1, 0.01f);

    // However far the player pans, the view stays on the map and its margin.
    for (int swipe = 0; swipe < 30; ++swipe) DragFinger(sky + Vec2(400, 0), sky + Vec2(-400, 0), 4);
    const Box view = CameraExtensions::OrthographicBounds(camera);
    EXPECT_LE(view.Max().x,
              World::main->cameraController->boundingBox.Max().x + World::main->cameraController->extend + 0.01f);
}

TEST_F(MainRoadTest, TapsAndLongHoldsOnEmptySpaceWorkTheSelection) {
    PhysicalBeh& left = RestingCrate({-1, 0.4f});
    PhysicalBeh& right = RestingCrate({1, 0.4f});
    TapAt(ScreenOf(PositionOf(left)));
    ASSERT_TRUE(Selection().IsSelected(&left));

    const Vec2 sky = ScreenOf(Vec2(0, 4));
    TapAt(sky);
    EXPECT_TRUE(Selection().SelectedObjects().empty()) << "a tap on nothing deselects";

    // Resting half a second on nothing, then dragging, draws a box that selects what it covers.
    const Vec2 camera = PositionOf(MainCamera());
    PressFinger(ScreenOf(Vec2(-2, 2)));
    HoldFor(0.6f);
    MoveFinger(ScreenOf(Vec2(0, 0.1f)));
    MoveFinger(ScreenOf(Vec2(2, -0.2f)));
    LiftFinger();
    EXPECT_EQ(Selection().SelectedObjects().size(), 2u);
    EXPECT_TRUE(Selection().IsSelected(&right));
    EXPECT_EQ(PositionOf(MainCamera()), camera) << "a box selection does not pan";
}

TEST_F(MainRoadTest, TwoQuickTapsSwitchADeviceOnceWithoutDraggingIt) {
    PhysicalBeh& device = RestingCrate({0, 0.4f});
    auto& emitter = device.Owner().AddComponent<ActivationEmmiter>();
    RunFrames();
    const Vec2 at = ScreenOf(PositionOf(device));

    TapAt(at);
    EXPECT_FALSE(emitter.Activated()) << "one tap grabs and lets go";
    TapAt(at);
    EXPECT_TRUE(emitter.Activated());

    // Once the time has run out, a tap is a tap again.
    HoldFor(0.5f);
    PressFinger(at);
    MoveFinger(at + Vec2(0, 150));
    HoldFor(0.3f);
    EXPECT_TRUE(emitter.Activated());
    EXPECT_GT(PositionOf(device).y, 0.8f) << "and this press drags it";
    LiftFinger();
}

} // namespace
} // namespace yard

/*
 * Feeds fingers into the input and checks which receiver hears of them, and in what order. A
 * recorder takes the place of the camera controller, so gestures on empty space become a list of
 * words. The tests press, move, hold and lift, then compare that list. Timing matters throughout:
 * holds are reported frame by frame, and Take is used to drop the calls of an earlier phase.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/input/InputFeed.h"
#include "interaction/InteractionTest.h"
#include "interaction/camera/CameraController.h"
#include "interaction/touch/TouchInputManager.h"

namespace yard {
namespace {

/// Stands in for the camera as the receiver of gestures on empty space, and notes what it is told.
class Recorder final : public Object, public ITouchable {
public:
    // One word for each call, in order of arrival, so a test can check both order and number.
    std::vector<std::string> calls;

    Recorder() : ITouchable(TouchPriorityType::Camera) {}
    void OnTouchDown(const Touch&) override { calls.emplace_back("down"); }
    void OnTouchUp(const Touch&) override { calls.emplace_back("up"); }
    void OnTouchHold(const Touch&) override { calls.emplace_back("hold"); }
    void OnLongTouchHold(const Touch&) override { calls.emplace_back("long"); }
    void OnTouchMoved(const Touch&) override { calls.emplace_back("moved"); }
    void OnMultiTouch(std::span<const Touch>) override { calls.emplace_back("multi"); }

    long Count(std::string_view call) const { return std::ranges::count(calls, call); }
    /// The calls since the last time it was asked.
    std::vector<std::string> Take() { return std::exchange(calls, {}); }
};

class TouchRoutingTest : public InteractionTest {
protected:
    void SetUp() override {
        InteractionTest::SetUp();
        // The recorder registers with the Camera priority, so the real controller has to leave
        // first or it would compete for the same gestures.
        TouchInputManager::instance->RemoveTouchable(*World::main->cameraController);
        TouchInputManager::instance->AddTouchable(recorder);
        // Needs the world and camera that the base set-up creates.
        sky = ScreenOf(Vec2(0, 4));
    }

    Recorder recorder;
    /// Empty space.
    Vec2 sky;
};

TEST_F(TouchRoutingTest, ARestingFingerHoldsAndLongHoldsEveryHalfSecond) {
    PressFinger(sky);
    // Long holds fall at 0.5 and 1.0 seconds; the third would come at 1.5, so 1.2 gives two with
    // room on either side.
    HoldFor(1.2f);
    LiftFinger();
    const std::vector<std::string> calls = recorder.Take();
    ASSERT_GE(calls.size(), 4u);
    EXPECT_EQ(calls.front(), "down");
    EXPECT_EQ(calls.back(), "up");
    EXPECT_EQ(std::ranges::count(calls, "long"), 2);
    EXPECT_EQ(std::ranges::count(calls, "moved"), 0);
    // The first long hold comes at half a second: about 30 frames of holding before it.
    const auto firstLong = std::ranges::find(calls, "long");
    // The margin of two allows for the frames at either end of the half second.
    EXPECT_NEAR(std::count(calls.begin(), firstLong, "hold"), 30, 2);
}

TEST_F(TouchRoutingTest, AFingerThatLeavesItsStartCircleMovesForTheRestOfTheGesture) {
    struct Case {
        float pixels;
        bool moves;
    };
    // The two distances bracket the radius of the circle: 20 pixels is still inside, 23 is
    // outside.
    for (const Case test : {Case{20, false}, Case{23, true}}) {
        SCOPED_TRACE(test.pixels);
        PressFinger(sky);
        MoveFinger(sky + Vec2(test.pixels, 0));
        // Drops the calls of the press and the move. What follows comes from a finger at rest,
        // which must go on reporting "moved" once it has left the circle.
        recorder.Take();
        HoldFor(0.2f);
        const std::vector<std::string> resting = recorder.Take();
        EXPECT_EQ(std::ranges::count(resting, "moved") > 0, test.moves);
        EXPECT_EQ(std::ranges::count(resting, "hold") > 0, !test.moves);
        LiftFinger();
    }
}

TEST_F(TouchRoutingTest, TwoFingersLandingTogetherPinchWithoutATouchDown) {
    // Both fingers are fed in before a frame runs, which is what makes them land together.
    InputFeed::FingerDown(0, sky);
    InputFeed::FingerDown(1, sky + Vec2(200, 0));
    RunFrames(2);
    EXPECT_EQ(recorder.Count("down"), 0);
    EXPECT_GT(recorder.Count("multi"), 0);
    LiftFinger(0);
    LiftFinger(1);
}

// Both fingers of a pinch lifting in one frame end no gesture; the next finger must still start afresh.
TEST_F(TouchRoutingTest, AGestureThatWasNeverEndedLeavesNothingToTheNext) {
    PressFinger(sky, 0);
    HoldFor(0.3f);
    PressFinger(sky + Vec2(200, 0), 1);
    // Moves one finger of the pair, so that the old gesture has both hold time and movement to
    // leave behind.
    MoveFinger(sky + Vec2(300, 0), 1);
    HoldFor(0.5f);
    // Both lifts reach the feed before the next frame, so no frame sees a single finger remaining.
    InputFeed::FingerUp(0);
    InputFeed::FingerUp(1);
    RunFrames(3);
    // After this, the first word read belongs to the new press.
    recorder.Take();

    PressFinger(sky);
    // Three frames are far fewer than the 30 or so before a long hold, so a "long" here could only
    // stem from time carried over.
    RunFrames(3);
    const std::vector<std::string> calls = recorder.Take();
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.front(), "up") << "the old gesture is released first";
    EXPECT_EQ(std::ranges::count(calls, "long"), 0);
    EXPECT_EQ(std::ranges::count(calls, "moved"), 0);
    LiftFinger();
}

TEST_F(TouchRoutingTest, AGestureBegunOnAnObjectGoesToTheToolManager) {
    PhysicalBeh& crate = RestingCrate({0, 0.4f});
    const float floor = PositionOf(crate).y;
    PressFinger(ScreenOf(PositionOf(crate)));
    MoveFinger(ScreenOf(PositionOf(crate) + Vec2(0, 1)));
    HoldFor(0.5f);
    // The finger rises by 1; the crate may lag behind it by up to 0.2.
    EXPECT_GT(PositionOf(crate).y, floor + 0.8f);
    EXPECT_TRUE(Selection().IsSelected(&crate));
    LiftFinger();
    // Checked after the lift, so that a stray "up" would be caught too.
    EXPECT_TRUE(recorder.calls.empty());
}

} // namespace
} // namespace yard

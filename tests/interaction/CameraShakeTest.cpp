/*
 * Checks how shakes add up, fade and move the camera, and how zooming changes the sound. A Shake
 * call only raises the intensity; the steps that follow cap it and let it fade, while a change of
 * zoom is taken up in frames. The shake fixture runs both before a test begins.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/audio/AudioListener.h"
#include "interaction/InteractionTest.h"
#include "interaction/camera/CameraManager.h"
#include "interaction/camera/CameraShakeController.h"
#include "interaction/preferences/PreferencesManager.h"

namespace yard {
namespace {

class CameraShakeTest : public InteractionTest {
protected:
    void SetUp() override {
        InteractionTest::SetUp();
        // Fully zoomed in, so that the zoom takes nothing off.
        MainCamera().orthographicSize = 3;
        RunFrames();
        RunSteps(60);
    }

    static CameraShakeController& Shaker() { return *CameraShakeController::main; }
    static Vec2 Here() { return PositionOf(Shaker()); }
};

TEST_F(CameraShakeTest, FarSourcesShakeLessByTheirDistanceTimesItsInfluence) {
    struct Case {
        float distance;
        float influence;
        float added;
    };
    // Distance times influence divides the intensity: 10 / (20 · 1) = 0.5 and 10 / (20 · 0.1) = 5,
    // while at distance 0 the full 10 is added. No step runs between the cases, so the intensity
    // piles up and each case measures its own difference.
    for (const Case test : {Case{0, 1, 10}, Case{20, 1, 0.5f}, Case{20, 0.1f, 5}}) {
        const float before = Shaker().ShakeIntensity();
        Shaker().Shake(10, Here() + Vec2(test.distance, 0), test.influence);
        EXPECT_NEAR(Shaker().ShakeIntensity() - before, test.added, 1e-3f);
    }
}

TEST_F(CameraShakeTest, TheShakeIsCappedAndSettles) {
    Shaker().Shake(10, Here());
    RunSteps(1);
    // Shake itself adds the whole 10; the cap of 5 is applied in the step.
    EXPECT_FLOAT_EQ(Shaker().ShakeIntensity(), 5);

    // The intensity is still above 0.05, a hundredth of the cap, after step 29 and below it after
    // step 30.
    RunSteps(28);
    EXPECT_GT(Shaker().ShakeIntensity(), 0.05f);
    RunSteps(1);
    EXPECT_LT(Shaker().ShakeIntensity(), 0.05f);

    // Once settled the rig stays where the last shake left it.
    const Vec3 rest = Shaker().GetTransform().Root().LocalPosition();
    RunSteps(10);
    EXPECT_EQ(Shaker().GetTransform().Root().LocalPosition(), rest);
}

TEST_F(CameraShakeTest, WithTheShakeTurnedOffTheViewStaysStill) {
    PreferencesManager::Current().shakeIntensity = 0;
    Transform& rig = Shaker().GetTransform().Root();
    const Vec3 before = rig.LocalPosition();
    Shaker().Shake(5, Here());
    // Looked at after each step, since a shake that had swung back by the end would pass unseen.
    for (int step = 0; step < 10; ++step) {
        RunSteps(1);
        EXPECT_EQ(rig.LocalPosition(), before);
        EXPECT_EQ(Shaker().GetTransform().LocalAngle(), 0);
    }
}

using CameraZoomAudioTest = InteractionTest;

TEST_F(CameraZoomAudioTest, ZoomingOutMakesTheWorldQuieterAndRoomier) {
    Camera& camera = MainCamera();
    const AudioReverb& reverb = camera.RequireComponent<AudioReverb>();
    camera.orthographicSize = 1;
    RunFrames();
    EXPECT_FLOAT_EQ(CameraManager::NormalisedDistance(), 0);
    EXPECT_FLOAT_EQ(AudioListener::Volume(), 1) << "full volume zoomed in";
    // Copied now, since reverb goes on showing the live values.
    const float dryNear = reverb.dryLevel;

    camera.orthographicSize = 60;
    RunFrames();
    EXPECT_FLOAT_EQ(CameraManager::NormalisedDistance(), 1);
    EXPECT_LT(AudioListener::Volume(), 0.5f);
    EXPECT_LT(reverb.room, -1000);
    EXPECT_GT(reverb.dryLevel, dryNear) << "more of it is reverberation";
}

} // namespace
} // namespace yard

/*
 * Checks particles by the pixels they leave on an offscreen display and by whether their system
 * counts as visible. Each test spawns a system from JSON, runs a known number of frames or seconds
 * and then takes a screenshot, so the expected pixels follow from speed, size and elapsed time.
 * The system under test goes out of sight when it has nothing to draw, and has to come back by
 * itself.
 */
#include "engine/particles/CanvasParticles.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Display.h"
#include "engine/render/Graphics.h"
#include "engine/scene/SceneObject.h"
#include "support/EngineTest.h"

namespace yard {
namespace {

constexpr Color kRed{1, 0, 0};

/// A black screen of 100 x 100 pixels, on which world and canvas units are both pixels.
class ParticleDrawingTest : public EngineTest {
protected:
    // The orthographic size is half the height in view: 50 units up and down from a camera at (50,
    // 50) cover 0 to 100, one unit to a pixel.
    ParticleDrawingTest() {
        Display::Open({.mode = DisplayMode::Offscreen, .width = 100, .height = 100, .drawsEveryFrame = false});
        Spawn(R"({"position": [50, 50], "components": {"Camera": {"orthographicSize": 50}}})");
    }
};

TEST_F(ParticleDrawingTest, AParticleThatFlewInFromOffScreenShowsWithItsTrail) {
    Spawn(R"({"position": [-40, 50], "components": {"ParticleSystem": {"bursts": [1], "direction": 0, "spread": 0,
        "startSpeed": 100, "startSize": 10, "lifetime": 9, "startColor": "#ff0000", "trailSeconds": 0.5}}})");
    // The burst comes in the first frame and the other 60 make one second of flight, from -40 to
    // about 60. The particle then covers 55 to 65, so pixel 62 is red and pixel 70 still lies
    // ahead of it. Pixel 40 was passed 0.2 seconds ago, within the trail's 0.5, so it is partly
    // faded.
    RunFrames(61);
    const Bitmap screen = Graphics::Screenshot();
    EXPECT_EQ(screen.Pixel(62, 50), kRed);
    EXPECT_NEAR(screen.Pixel(40, 50).r, 0.55f, 0.2f);
    EXPECT_EQ(screen.Pixel(70, 50), Color::Black());
}

TEST_F(ParticleDrawingTest, AnIdleSystemSleepsOutOfSightUntilEmittedOrPlayed) {
    ParticleSystem& system = Spawn(R"({"position": [50, 50], "components": {"ParticleSystem": {"playOnEnable": false,
        "startSize": 10, "startSpeed": 0, "lifetime": 0.5, "bursts": [1], "startColor": "#ff0000"}}})")
                                 .RequireComponent<ParticleSystem>();
    RunFrames(3);
    EXPECT_FALSE(system.IsVisible());

    // Emitted while asleep, a particle is drawn, lives out its life and goes; the system sleeps again.
    system.Emit(1);
    RunFrames();
    EXPECT_TRUE(system.IsVisible());
    EXPECT_EQ(Graphics::Screenshot().Pixel(50, 50), kRed);
    RunSeconds(0.6f);
    EXPECT_EQ(system.ParticleCount(), 0);
    // The particle is gone already, but the system is given one more frame to leave the screen.
    RunFrames();
    EXPECT_FALSE(system.IsVisible());
    EXPECT_EQ(Graphics::Screenshot().Pixel(50, 50), Color::Black());

    system.Play();
    RunFrames();
    // Exactly one: the burst at time zero was still to come, as Emit had not used it up.
    EXPECT_EQ(system.ParticleCount(), 1);
    EXPECT_EQ(Graphics::Screenshot().Pixel(50, 50), kRed);
}

TEST_F(ParticleDrawingTest, APlayingSystemWithItsEmissionOffIsOutOfSightUntilItIsOn) {
    ParticleSystem& system = Spawn(R"({"position": [50, 50], "components": {"ParticleSystem": {"looping": true,
        "emissionEnabled": false, "rateOverTime": 600, "startSize": 10, "startSpeed": 0, "lifetime": 0.2,
        "startColor": "#ff0000"}}})")
                                 .RequireComponent<ParticleSystem>();
    RunFrames(3);
    EXPECT_TRUE(system.IsPlaying());
    EXPECT_FALSE(system.IsVisible());

    // Turned on, it shows from its next frame on, and leaves again once its particles are gone.
    system.SetEmission(true);
    // One frame is enough to show something: 600 particles a second are 10 in a frame.
    RunFrames();
    EXPECT_TRUE(system.IsVisible());
    EXPECT_EQ(Graphics::Screenshot().Pixel(50, 50), kRed);
    system.SetEmission(false);
    RunSeconds(0.3f);
    EXPECT_EQ(system.ParticleCount(), 0);
    EXPECT_FALSE(system.IsVisible());
    EXPECT_EQ(Graphics::Screenshot().Pixel(50, 50), Color::Black());
}

TEST_F(ParticleDrawingTest, InACanvasItRunsWhilePausedIsStretchedAndIsDrawnOnlyThere) {
    Time::SetScale(0);
    SceneObject& canvas = Spawn(R"({"components": {"Canvas": {}}, "children": [{"name": "Effect", "components": {
        "CanvasParticles": {"scale": [3, 0.5]},
        "ParticleSystem": {"bursts": [1], "looping": true, "startSize": 20, "startColor": "#ff0000"}}}]})");
    RunFrames(2);
    const Bitmap screen = Graphics::Screenshot();
    // Size 20 stretched by 3 and 0.5 is 60 wide and 10 high, covering 20 to 80 by 45 to 55.
    // Without the stretch x = 75 would be black and y = 58 red, and an unstretched second copy in
    // the same place would show at y = 58 too.
    EXPECT_EQ(screen.Pixel(75, 50), kRed);
    EXPECT_EQ(screen.Pixel(50, 58), Color::Black());

    canvas.GetComponentInChildren<CanvasParticles>()->Clear();
    // The system loops, so the wait checks that its burst does not come back after Clear, not just
    // that the present particle is removed.
    RunSeconds(1.5f);
    EXPECT_EQ(Graphics::Screenshot().Pixel(50, 50), Color::Black());
}

} // namespace
} // namespace yard

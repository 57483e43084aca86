/*
 * Holds a gun with two scripted fingers and follows the gesture from active, through a paused and
 * a running spread, to its end.
 */
#include <gmock/gmock.h>

#include "shell/services/ShootingManager.h"
#include "shell/services/TimeService.h"
#include "support/game/GameTest.h"

namespace yard {

namespace {

class ShootingGestureTest : public GameTest {
protected:
    // The second finger lands 0.4 from where the gun was spawned, close enough that the gesture is
    // active without shooting.
    void SetUp() override {
        Play(
            "boot veteran\n spawn LightWeapon/Pistol -2 0.3 as Gun\n wait 1\n"
            "finger 0 down Gun\n finger 1 down world -1.6 0.3\n wait 0.3");
    }
    static const ShootingManager& Gesture() { return Get<ShootingManager>(); }
};

TEST_F(ShootingGestureTest, ASpreadPastTheThresholdFiresOnlyWhileTheGameRuns) {
    ASSERT_TRUE(Gesture().IsActive()) << "two fingers on a held gun";
    EXPECT_FALSE(Gesture().IsShooting());

    Get<TimeService>().TogglePause();
    // Widens the spread from about 0.4 to about 5 units.
    Play("finger 1 move world 3 0.3 0.1\n frames 2");
    EXPECT_FALSE(Gesture().IsShooting()) << "paused";

    Get<TimeService>().TogglePause();
    // No finger moves after the pause, so the spread made during it is enough to fire.
    Play("frames 2");
    EXPECT_TRUE(Gesture().IsShooting());
    EXPECT_TRUE(Gesture().IsShootingRight());

    Play("finger 1 up\n frames 2");
    EXPECT_FALSE(Gesture().IsActive());
    EXPECT_FALSE(Gesture().IsShooting());
    EXPECT_EQ(Gesture().TouchDistance(), 0);
}

} // namespace

} // namespace yard

/*
 * Switches slow motion on, then pause, then slow motion again, and checks that entering one state
 * first leaves the other. The outcome is read from the messages, the time scale, the service's
 * flags, the world and the game state.
 */
#include <gmock/gmock.h>

#include "engine/core/Time.h"
#include "interaction/legacy_ui/NotificationControllerBehaviour.h"
#include "shell/services/TimeService.h"
#include "shell/states/GameStateManager.h"
#include "support/game/GameTest.h"
#include "world/World.h"

namespace yard {

namespace {

using testing::ElementsAre;

class TimeServiceTest : public GameTest {
protected:
    void SetUp() override { Play("boot veteran\n wait 4"); }

    static TimeService& Times() { return Get<TimeService>(); }
    static std::vector<std::string> Shown() { return NotificationControllerBehaviour::main->ShownTexts(); }
    static bool Playing() { return Get<GameStateManager>().IsPlaying(); }
};

TEST_F(TimeServiceTest, PauseAndSlowMotionEachLeaveTheOtherFirst) {
    Times().ToggleSlowMotion();
    EXPECT_FLOAT_EQ(Time::Scale(), 0.2f) << "the default preference";

    // Slow motion is still on here, so it has to be left first: its message comes before "Paused",
    // and the scale ends at 0, not 0.2.
    Times().TogglePause();
    Play("frames 1");
    EXPECT_THAT(Shown(), ElementsAre("Slow motion enabled", "Slow motion disabled", "Paused"));
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_TRUE(Times().IsGamePaused());
    EXPECT_FALSE(Times().IsSlowMotionEnabled());
    EXPECT_TRUE(World::main->Paused());
    EXPECT_FALSE(Playing());

    Times().ToggleSlowMotion();
    Play("frames 1");
    // Order is left open here except for the last text.
    EXPECT_THAT(Shown(), testing::IsSupersetOf({"Unpaused", "Slow motion enabled"}));
    EXPECT_EQ(Shown().back(), "Slow motion enabled");
    EXPECT_FLOAT_EQ(Time::Scale(), 0.2f);
    EXPECT_FALSE(Times().IsGamePaused());
    EXPECT_FALSE(World::main->Paused());
    EXPECT_TRUE(Playing());
}

} // namespace

} // namespace yard

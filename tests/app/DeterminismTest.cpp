#include "engine/physics/Joints.h"
#include "support/game/GameTest.h"

namespace yard {

namespace {

using DeterminismTest = GameTest;

TEST_F(DeterminismTest, AMirroredBreakableContraptionRunsTheSameTwice) {
    const char* script = "scene Contraption\n wait 4\n stats";
    const std::string first = Play(script);
    EXPECT_FALSE(Scenes::FindComponent<FixedJoint>()) << "the load breaks off on landing";
    EXPECT_TRUE(Scenes::FindComponent<HingeJoint>());
    Play("quit");
    EXPECT_EQ(Play(script), first);
}

// Whatever the process keeps from one run to the next, such as the count of objects it ever made, must not reach the
// world: buddies drawing their size, a gun firing.
TEST_F(DeterminismTest, ASecondRunInTheSameProcessEndsInTheSameWorld) {
    const char* script =
        "boot veteran\n spawn Character/Buddy 0 1\n spawn Character/Zombie 2 1 mirrored\n"
        " spawn LightWeapon/Pistol -1.2 1.6 as Gun\n wait 1\n use Gun\n wait 2\n stats\n quit";
    const std::string first = Play(script);
    EXPECT_EQ(Play(script), first);
}

/// On a data folder of its own, so that only the process is shared.
std::string PlayAfresh(std::string_view script) {
    std::ostringstream output;
    Playtest playtest({.seed = 5, .display = {.mode = DisplayMode::NoDraw, .drawsEveryFrame = false}}, output);
    playtest.Run(script);
    playtest.Quit();
    return output.str();
}

TEST(DeterminismInOneProcessTest, TheMonkeyPlaysTheSameTwice) {
    const char* script = "boot veteran\n spawn Character/Buddy 0 2\n monkey 20\n stats";
    const std::string first = PlayAfresh(script);
    EXPECT_THAT(first, testing::HasSubstr("state_hash"));
    EXPECT_EQ(PlayAfresh(script), first);
}

} // namespace

} // namespace yard

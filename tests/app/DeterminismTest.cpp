#include "engine/physics/Joints.h"
#include "support/game/GameTest.h"
#include "world/physical/PhysicalBeh.h"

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

struct SeededRun {
    std::string output;
    float lateSeed = 0;
};

/// Drawn on demand, as the game's own tests draw.
SeededRun PlayDrawnAfresh(std::string_view script) {
    std::ostringstream output;
    Playtest playtest({.seed = 5}, output);
    playtest.Run(script);
    SeededRun run{.lateSeed = playtest.GetObject("Late").GetComponent<PhysicalBeh>()->seed};
    playtest.Quit();
    run.output = output.str();
    return run;
}

// An item's seed comes from the count of objects that the run made before it. The first frame drawn and the first
// text laid out make the default font, shader and texture; a run must make its own, or the next run in the process
// skips them and every item made after that point draws other numbers.
TEST(DeterminismInOneProcessTest, AnItemMadeAfterTheFirstDrawnFrameDrawsTheSameSeedInTheNextRun) {
    const char* script =
        "boot veteran\n spawn Character/Buddy 0 2\n wait 0.5\n stats\n"
        " spawn \"SimpleObject/Concrete Block\" 1 4 as Late\n wait 1\n stats";
    const SeededRun first = PlayDrawnAfresh(script);
    EXPECT_THAT(first.output, testing::HasSubstr("state_hash"));
    const SeededRun second = PlayDrawnAfresh(script);
    EXPECT_EQ(second.lateSeed, first.lateSeed);
    EXPECT_EQ(second.output, first.output);
}

} // namespace

} // namespace yard

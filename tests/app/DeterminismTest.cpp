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

} // namespace

} // namespace yard

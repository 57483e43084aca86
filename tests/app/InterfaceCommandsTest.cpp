/*
 * Runs the playtest's interface commands on a scene of widgets, undrawn, and checks both the
 * listing and the presses.
 */
#include <gmock/gmock.h>

#include <sstream>

#include "engine/scene/Engine.h"
#include "playtest/Playtest.h"

namespace yard {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

TEST(InterfaceCommands, ReachOnlyWhatAFingerCould) {
    PlaytestOptions options;
    options.extraAssetFolders = {Engine::ShippedFolder("test-assets")};
    options.display.mode = DisplayMode::NoDraw;
    std::ostringstream output;
    Playtest playtest(options, output);

    playtest.Run("scene WidgetGallery\nframes 2\nui Lists");
    EXPECT_THAT(output.str(), HasSubstr("Content/Buy/Label \"Buy\""));
    EXPECT_THAT(output.str(), Not(HasSubstr("Nine")));

    // The first press opens the list and Ice closes it with value 6. The last one opens it again,
    // and Play must then be out of reach.
    playtest.Run("press Material\npress Ice\nexpect Material Dropdown.value 6\npress Material");
    EXPECT_THROW(playtest.Run("press Play"), std::runtime_error);
}

} // namespace
} // namespace yard

/*
 * Plays short scripts and then looks the DevContent menu up in the scenes, to check that F4 shows
 * it where DeveloperBuild::IsEnabled() holds and that none is made elsewhere. Tests that depend on
 * the kind of build skip themselves in the other kind, so no single build runs them all.
 */
#include <gmock/gmock.h>

#include "app/DeveloperBuild.h"
#include "devmenu/menu/DevContent.h"
#include "devmenu/samples/Samples.h"
#include "engine/scene/Scenes.h"
#include "support/game/GameTest.h"

namespace yard {
namespace {

using DeveloperBuildTest = GameTest;

// Must find the menu while it is still hidden, since a test reads IsShown() as false from it. Null
// means that there is no menu at all.
DevContent* FindMenu() {
    return Scenes::FindComponent<DevContent>(true);
}

// F4 plays a four-finger tap for the mouse's hand.
TEST_F(DeveloperBuildTest, FourFingersOpenTheCheatPanelInTheSandbox) {
    if (!DeveloperBuild::IsEnabled()) GTEST_SKIP() << "only a developer's build has the cheat panel";
    Play("boot veteran\nframes 2");
    EXPECT_EQ(Log::Filter(), LogLevel::Info);
    ASSERT_NE(GetPlaytest().GetGame().GetDeveloperBuild().GetCheatPanel(), nullptr);
    DevContent* menu = FindMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_FALSE(menu->IsShown());
    EXPECT_EQ(menu->tabs->TabCount(), 4);

    Play("key F4\nframes 10");
    // The pointer from before the key is read again, so F4 must show the menu that was already
    // there.
    EXPECT_TRUE(menu->IsShown());
}

class DeveloperBuildWithoutTouch : public GameTest {
protected:
    DeveloperBuildWithoutTouch() : GameTest(DisplayMode::NoDraw, InputMode::Mouse) {}
};

TEST_F(DeveloperBuildWithoutTouch, F4OpensTheCheatPanel) {
    if (!DeveloperBuild::IsEnabled()) GTEST_SKIP() << "only a developer's build has the cheat panel";
    Play("boot veteran\nkey F4\nframes 2");
    ASSERT_NE(FindMenu(), nullptr);
    EXPECT_TRUE(FindMenu()->IsShown());
}

TEST_F(DeveloperBuildTest, ADefaultBuildMakesNoMenu) {
    if (DeveloperBuild::IsEnabled()) GTEST_SKIP() << "a developer's build has the cheat panel";
    // Waits as many frames as the touch test gives the panel to open, so a menu that is merely
    // late would be caught.
    Play("boot veteran\nkey F4\nframes 10");
    EXPECT_EQ(FindMenu(), nullptr);
    EXPECT_EQ(GetPlaytest().GetGame().GetDeveloperBuild().GetCheatPanel(), nullptr);
}

// The menus' sample scenes are reached only through the playtest tool.
TEST_F(DeveloperBuildTest, PlaytestOpensTheSampleScenes) {
    // There is no skip here, as the sample scene must have a menu in either kind of build.
    Play("boot veteran\nscene TestDevContent\nframes 3\nkey F4\nframes 10");
    ASSERT_NE(Scenes::FindComponent<TestDevContent>(), nullptr);
    ASSERT_NE(FindMenu(), nullptr);
    EXPECT_TRUE(FindMenu()->IsShown());
    EXPECT_NO_THROW(Play("scene ColorSchemeTestMain\nframes 3"));
}

} // namespace
} // namespace yard

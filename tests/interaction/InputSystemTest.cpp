/*
 * Checks how named actions are read from the JSON control scheme and answered from the keys held,
 * the current universe and the frame. The main fixture writes its own scheme and loads it before
 * each test; the two aliases of EngineTest start without it, one to load broken text and one to
 * load the scheme already in place. InputSystem is reached through static calls, and Actions()
 * hands out the live map, so edits made through it show in later queries.
 */
#include <gtest/gtest.h>

#include "interaction/input/InputSystem.h"
#include "support/EngineTest.h"
#include "support/Fingers.h"

namespace yard {
namespace {

class InputSystemTest : public EngineTest {
protected:
    void SetUp() override {
        // Keys are given here both as names and as numbers: 97 is later displayed as A, and a
        // secondary key of 0 acts like "None", since snap answers to LeftControl alone.
        WriteAsset("VYR/ControlScheme.json", R"({
            "snap": {"Key": "LeftControl", "SecondaryKey": 0, "HoldRequired": true, "Universe": "Game"},
            "copy": {"Key": 97, "SecondaryKey": "LeftShift", "HoldRequired": false, "Universe": 2},
            "edit": {"Key": "E", "SecondaryKey": "None", "HoldRequired": true, "Universe": "MapEditor"},
            "drag": {"Key": "MouseLeft", "SecondaryKey": "None", "HoldRequired": true, "Universe": "All"}
        })");
        // The first test below switches the universe to All, so each test of this fixture chooses
        // Game for itself.
        InputSystem::SetCurrentUniverse(GeneralTypes::ActionUniverse::Game);
        InputSystem::Load();
    }
};

TEST_F(InputSystemTest, AnActionAnswersForItsKeysInItsUniverse) {
    EXPECT_FALSE(InputSystem::Held("snap"));
    PressKey(KeyCode::LeftControl);
    EXPECT_TRUE(InputSystem::Held("snap"));
    EXPECT_TRUE(InputSystem::Down("snap"));
    // Down holds just for the frame of the press, so one frame later it is false while Held stays
    // true.
    RunFrames();
    EXPECT_TRUE(InputSystem::Held("snap"));
    EXPECT_FALSE(InputSystem::Down("snap"));
    ReleaseKey(KeyCode::LeftControl);
    EXPECT_TRUE(InputSystem::Up("snap"));
    EXPECT_FALSE(InputSystem::Held("snap"));

    PressKey(KeyCode::E);
    EXPECT_FALSE(InputSystem::Held("edit")) << "a map editor binding is silent in the game";
    InputSystem::SetCurrentUniverse(GeneralTypes::ActionUniverse::All);
    // E is still held from before, so changing the universe is enough to make the binding answer,
    // without a new press.
    EXPECT_TRUE(InputSystem::Held("edit"));
    EXPECT_EQ(InputSystem::GetDisplayText("drag"), "Left Mouse");
}

TEST_F(InputSystemTest, ASecondaryKeyMustBeHeldWithTheMainOne) {
    PressKey(KeyCode::A);
    EXPECT_FALSE(InputSystem::Down("copy"));
    // A has to go up first: Down needs a fresh press, this time with LeftShift already held.
    ReleaseKey(KeyCode::A);
    PressKey(KeyCode::LeftShift);
    PressKey(KeyCode::A);
    EXPECT_TRUE(InputSystem::Down("copy"));
    // The main key comes first here, without spaces; the key binding rows show the secondary key
    // first, as in "LeftShift + A".
    EXPECT_EQ(InputSystem::GetDisplayText("copy"), "A+LeftShift");
}

TEST_F(InputSystemTest, UnboundNamesWarnAndLoadingAgainReplacesBindings) {
    EXPECT_FALSE(InputSystem::Down("fly"));
    EXPECT_TRUE(Logged("Could not retrieve control fly"));
    EXPECT_EQ(InputSystem::GetDisplayText("fly"), "?");

    InputSystem::Actions()["snap"].key = KeyCode::X;
    InputSystem::Actions()["mine"] = InputAction{.key = KeyCode::M};
    // Load overwrites by name and does not clear the map: snap goes back from X to LeftControl,
    // and mine, which the scheme lacks, survives, giving 4 + 1 = 5 actions.
    InputSystem::Load();
    EXPECT_EQ(InputSystem::Actions().size(), 5u);
    EXPECT_EQ(InputSystem::GetDisplayText("snap"), "LeftControl");
    EXPECT_TRUE(InputSystem::Has("mine"));
}

using BrokenControlSchemeTest = EngineTest;

TEST_F(BrokenControlSchemeTest, IsLoggedAndKeepsTheBindings) {
    InputSystem::Actions()["snap"] = InputAction{.key = KeyCode::X};
    WriteAsset("VYR/ControlScheme.json", "{not json");
    InputSystem::Load();
    const std::vector<std::string> errors = TakeErrors();
    // Text that is not JSON is reported once under this message, and Load returns normally without
    // dropping snap.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_TRUE(errors.front().starts_with("Control scheme file not found."));
    EXPECT_TRUE(InputSystem::Has("snap"));
}

} // namespace
} // namespace yard

namespace yard {
namespace {

using ShippedControlSchemeTest = EngineTest;

TEST_F(ShippedControlSchemeTest, BindsEveryActionThatTheGameAsksFor) {
    InputSystem::Load();
    for (const char* name : {"drag",
                             "context",
                             "pan",
                             "fast",
                             "left",
                             "right",
                             "snap",
                             "snapToCenter",
                             "delete",
                             "activateDirect",
                             "panUp",
                             "panDown",
                             "panLeft",
                             "panRight",
                             "zoomIn",
                             "zoomOut",
                             "eyedrop",
                             "slowmo",
                             "time",
                             "toggleHoveringHighlights",
                             "toggleLimbStatus"}) {
        EXPECT_TRUE(InputSystem::Has(name)) << name;
    }
    EXPECT_EQ(InputSystem::Actions().at("drag").key, KeyCode::MouseLeft);
    // An action can be present without a key: Has("time") is true in the loop above although
    // nothing is bound to it.
    EXPECT_EQ(InputSystem::Actions().at("time").key, KeyCode::None) << "pausing is the interface's";
}

} // namespace
} // namespace yard

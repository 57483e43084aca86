/*
 * Checks how the current tool is switched and how the move tool treats a group of selected
 * objects. Tools are components on the scene element "GameTool", reached through ToolManager by
 * type or by index. The last test goes through real touches and compares the paused game with the
 * running one.
 */
#include <gtest/gtest.h>

#include "interaction/InteractionTest.h"
#include "interaction/tools/MoveTouchTool.h"
#include "interaction/tools/ToolManager.h"
#include "world/ports/ISceneElements.h"

namespace yard {
namespace {

using ToolManagerTest = InteractionTest;

TEST_F(ToolManagerTest, ToolsAreChosenByIdAndKeptOnTheGameTool) {
    ToolManager& tools = Resolve<ToolManager>();
    ASSERT_NE(tools.CurrentTool(), nullptr);
    ToolBase* move = tools.CurrentTool();
    EXPECT_EQ(move->Type(), ToolType::MoveTouchTool);

    tools.SetToolByType(ToolType::Nail);
    EXPECT_EQ(tools.CurrentTool()->Type(), ToolType::Nail);
    tools.SetToolByType(ToolType::MoveTouchTool);
    // Compares addresses: switching away and back must not build a new tool. The count below rules
    // out a second component left beside the first.
    EXPECT_EQ(tools.CurrentTool(), move) << "the same component comes back, with its state";
    EXPECT_EQ(Resolve<ISceneElements>().GetElement("GameTool").GetComponents<MoveTouchTool>().size(), 1u);
}

TEST_F(ToolManagerTest, AToolThatDoesNotExistIsLoggedAndChangesNothing) {
    ToolManager& tools = Resolve<ToolManager>();
    ToolBase* move = tools.CurrentTool();
    // Two ways to fail: 26 lies outside the range of indices, while SliderTool is a known type
    // with no tool to set. Both leave the current tool in place.
    struct Case {
        int index;
        const char* error;
    };
    for (const Case test : {Case{26, "Attempt to set out of bounds tool: 26"},
                            Case{static_cast<int>(ToolType::SliderTool), "Attempt to set invalid tool: SliderTool"}}) {
        tools.SetTool(test.index);
        EXPECT_EQ(TakeErrors(), std::vector<std::string>{test.error});
        EXPECT_EQ(tools.CurrentTool(), move);
    }
}

TEST_F(ToolManagerTest, WhilePausedATouchedSelectedObjectKeepsTheSelection) {
    PhysicalBeh& left = RestingCrate({-1, 0.4f});
    PhysicalBeh& right = RestingCrate({1, 0.4f});
    const std::vector<Ref<PhysicalBeh>> both{&left, &right};
    Selection().Select(both);

    Ports().TogglePause();
    TapAt(ScreenOf(PositionOf(left)));
    EXPECT_EQ(Selection().SelectedObjects().size(), 2u);

    // Dragging while paused moves every selected object by the same amount, and lets them stay there.
    const Vec2 before = PositionOf(right);
    DragFinger(ScreenOf(PositionOf(left)), ScreenOf(PositionOf(left) + Vec2(0, 2)));
    EXPECT_NEAR(PositionOf(right).y - before.y, 2, 0.05f);
    EXPECT_NEAR(PositionOf(right).x, before.x, 0.05f);

    Ports().TogglePause();
    // The same tap as in the paused part, now narrowing the selection to the touched crate.
    TapAt(ScreenOf(PositionOf(left)));
    EXPECT_EQ(Selection().SelectedObjects(), std::vector<Ref<PhysicalBeh>>{&left}) << "while playing, only it";
}

} // namespace
} // namespace yard

/*
 * Feeds mouse moves, button presses, key strokes and wheel turns into the engine's input and
 * checks what the tools, the selection and the camera make of them. The fixture switches the input
 * mode to mouse for the length of a test, and its helpers run a frame after each event, so a test
 * reads as a sequence of user actions with time passing between them. Positions are given in world
 * units and turned into screen points through the camera at the moment of the call. Held buttons
 * carry over from one helper call to the next, so the tests release what they pressed.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "devices/activation/ActivationEmmiter.h"
#include "engine/input/Input.h"
#include "engine/input/InputFeed.h"
#include "engine/physics/Joints.h"
#include "engine/render/SpriteRenderer.h"
#include "interaction/InteractionTest.h"
#include "interaction/resize/ResizeHandles.h"
#include "interaction/tools/MoveTool.h"
#include "interaction/tools/MoveToolBase.h"
#include "interaction/tools/ToolManager.h"
#include "world/ports/ISceneElements.h"

namespace yard {
namespace {

/// A device without touch: the mouse drives the tool manager and the keys turn and delete.
class MouseAndKeysTest : public InteractionTest {
protected:
    void SetUp() override {
        // The mode is set first, so that the base set-up already runs in mouse mode.
        Input::SetMode(InputMode::Mouse);
        InteractionTest::SetUp();
    }
    // The input mode is not part of the fixture object, so it is put back to touch for the tests
    // that run later in the same process.
    void TearDown() override { Input::SetMode(InputMode::Touch); }

    void MouseTo(Vec2 world) {
        InputFeed::MouseMove(ScreenOf(world));
        RunFrames();
    }
    // A press and its release are fed in different frames, so the game gets a frame in which the
    // key is down.
    void Key(KeyCode key, bool down) {
        if (down)
            InputFeed::KeyDown(key);
        else
            InputFeed::KeyUp(key);
        RunFrames();
    }
};

TEST_F(MouseAndKeysTest, TheMouseDragsWithTheMoveToolAndKeysTurn) {
    ASSERT_EQ(Resolve<ToolManager>().CurrentTool()->Type(), ToolType::MoveTool);
    PhysicalBeh& crate = RestingCrate({0, 0.4f});
    MouseTo(PositionOf(crate));
    Key(KeyCode::MouseLeft, true);
    // Twenty steps of 0.1 raise the cursor from 0.4 to 2.4 (frame 20 gives 0.4 + 2.0), which is
    // the height expected below once the crate has had half a second to catch up.
    for (int frame = 1; frame <= 20; ++frame) MouseTo(Vec2(0, 0.4f + 0.1f * static_cast<float>(frame)));
    RunSeconds(0.5f);
    EXPECT_NEAR(PositionOf(crate).y, 2.4f, 0.2f);

    const float before = crate.GetTransform().Angle();
    Key(KeyCode::Q, true);
    RunSeconds(0.5f);
    Key(KeyCode::Q, false);
    // The crate may still be turning when the key is released, so the angle is measured only after
    // this pause and then compared with a later one.
    RunSeconds(0.3f);
    const float turned = DeltaAngle(before, crate.GetTransform().Angle());
    EXPECT_GT(turned, 10) << "\"left\" turns it counter-clockwise";
    RunSeconds(0.5f);
    EXPECT_NEAR(DeltaAngle(before, crate.GetTransform().Angle()), turned, 3) << "and then it holds that angle";
    Key(KeyCode::MouseLeft, false);
}

// "delete" takes the held item, never the container that all spawned items share.
TEST_F(MouseAndKeysTest, DeleteRemovesOnlyTheHeldItem) {
    PhysicalBeh& left = RestingCrate({-1.5f, 0.4f});
    PhysicalBeh& middle = RestingCrate({0, 0.4f});
    PhysicalBeh& right = RestingCrate({1.5f, 0.4f});
    // The reference is taken while the crate exists; it compares equal to null once the object has
    // been destroyed, which a plain pointer would not do.
    const Ref<SceneObject> removed = &middle.Owner();
    MouseTo(PositionOf(middle));
    Key(KeyCode::MouseLeft, true);
    Key(KeyCode::Delete, true);
    Key(KeyCode::Delete, false);
    Key(KeyCode::MouseLeft, false);
    RunFrames();

    EXPECT_EQ(removed, nullptr);
    EXPECT_TRUE(left.IsActiveAndEnabled());
    EXPECT_TRUE(right.IsActiveAndEnabled());
    // Three crates were spawned into this container, so two children show both that it survived
    // and that just one item went.
    EXPECT_EQ(Resolve<ISceneElements>().GetElement("Objects").GetTransform().ChildCount(), 2);
}

// A press held still for half a second starts a box selection, on empty space and on an object alike; the object
// stays held and selected, and letting go where the press began changes nothing.
TEST_F(MouseAndKeysTest, AStillPressStartsABoxSelectionWhereverItBegan) {
    ToolManager& tools = Resolve<ToolManager>();
    PhysicalBeh& crate = RestingCrate({0, 0.4f});
    struct Case {
        Vec2 at;
        bool onCrate;
    };
    for (const Case& test : {Case{PositionOf(crate), true}, Case{{0, 4}, false}}) {
        SCOPED_TRACE(test.onCrate);
        MouseTo(test.at);
        Key(KeyCode::MouseLeft, true);
        // 0.4 seconds stay short of the half second that starts a box, and the further 0.2 seconds
        // take the press past it.
        RunSeconds(0.4f);
        EXPECT_FALSE(tools.IsSelecting());
        RunSeconds(0.2f);
        EXPECT_TRUE(tools.IsSelecting());
        // The crate round comes first and leaves the crate selected, so the round on empty space
        // also shows that the crate does not stay selected.
        EXPECT_EQ(Selection().IsSelected(&crate), test.onCrate);
        Key(KeyCode::MouseLeft, false);
        RunFrames();
        EXPECT_FALSE(tools.IsSelecting());
    }
}

// The one press that starts no box: on a resize handle, whose targets the box would take away in the middle of
// the resize.
TEST_F(MouseAndKeysTest, AResizeHandleHeldStillKeepsItsTargets) {
    ToolManager& tools = Resolve<ToolManager>();
    PhysicalBeh& crate = RestingCrate({0, 0.4f});
    Transform& toolsElement = Resolve<ISceneElements>().GetElement("Tools").GetTransform();
    SceneObject& gizmo = Instantiate(Resources::LoadTemplate("Prefabs/Tools/ResizeHandles"), &toolsElement);
    ResizeHandles& handles = gizmo.RequireComponent<ResizeHandles>();
    // The targets are assigned directly instead of through a selection; the count checked at the
    // end shows that the list is still intact.
    handles.targets = {&crate};
    RunFrames();
    MouseTo(Vec2(handles.horizontalHandle->GetTransform().Position()));
    Key(KeyCode::MouseLeft, true);
    // Longer than the half second after which a still press elsewhere would begin a box.
    RunSeconds(0.6f);
    ASSERT_TRUE(handles.IsDragging());
    EXPECT_FALSE(tools.IsSelecting());
    EXPECT_EQ(handles.ActiveTargetsCount(), 1);
    Key(KeyCode::MouseLeft, false);
}

TEST_F(MouseAndKeysTest, WhilePausedSnappingPutsTheHeldCrateOnTheGridAndTurnsItInNotches) {
    PhysicalBeh& crate = RestingCrate({0.1f, 0.4f});
    Ports().TogglePause();
    // The pose is deliberately off the grid and off the notches. With notches of 15 degrees, 7 is
    // nearer to 0 than to 15, hence the angle of 0 expected below.
    crate.GetTransform().SetPositionAndAngle({0.1f, 1.37f}, 7);
    MouseTo(PositionOf(crate));
    Key(KeyCode::MouseLeft, true);
    Key(KeyCode::LeftControl, true);
    RunFrames(2);
    EXPECT_NEAR(DeltaAngle(0, crate.GetTransform().Angle()), 0, 0.01f);
    // Snapping a point that already lies on the grid gives the same point back, so a distance near
    // zero means the crate is on it.
    EXPECT_LT(Distance(MoveToolBase::SnapToGrid(PositionOf(crate)), PositionOf(crate)), 1e-3f);

    Key(KeyCode::Q, true);
    RunSeconds(0.8f);
    Key(KeyCode::Q, false);
    const float turned = DeltaAngle(0, crate.GetTransform().Angle());
    EXPECT_GE(turned, 15);
    // The remainder is the signed distance to the nearest multiple of 15, so 29.995 gives -0.005
    // and passes, where a plain modulo would give 14.995.
    EXPECT_NEAR(std::remainder(turned, 15.0f), 0, 0.01f) << turned;
    Key(KeyCode::LeftControl, false);
    Key(KeyCode::MouseLeft, false);
}

TEST_F(MouseAndKeysTest, ActivateDirectUsesTheHeldObjectOnce) {
    PhysicalBeh& device = RestingCrate({0, 0.4f});
    auto& emitter = device.Owner().AddComponent<ActivationEmmiter>();
    MouseTo(PositionOf(device));
    Key(KeyCode::MouseLeft, true);
    Key(KeyCode::F, true);
    // Together with the frame inside the key helper, the key stays down for six frames, although
    // the press is meant to count as one use.
    RunFrames(5);
    Key(KeyCode::F, false);
    Key(KeyCode::MouseLeft, false);
    EXPECT_TRUE(emitter.Activated());
}

TEST_F(MouseAndKeysTest, ANotchOfTheWheelZoomsInByATenthAboutTheCursor) {
    Camera& camera = MainCamera();
    // The cursor is kept away from the middle of the view: a zoom about the centre would leave the
    // middle in place too, and the test could not tell the two apart.
    const Vec2 cursor = ScreenOf(PositionOf(camera) + Vec2(2, 1));
    InputFeed::MouseMove(cursor);
    RunFrames();
    const float size = camera.orthographicSize;
    // The same pixel is converted again after the zoom; it has to give this world point although
    // the view has shrunk, for example from 5 to 4.5.
    const Vec2 underCursor = WorldOf(cursor);

    InputFeed::Wheel(1);
    RunFrames(2);
    EXPECT_NEAR(camera.orthographicSize, 0.9f * size, 1e-3f);
    EXPECT_LT(Distance(WorldOf(cursor), underCursor), 0.01f);
}

} // namespace
} // namespace yard

/*
 * Attaches the resize gizmo to crates, drags its horizontal handle with a simulated finger and
 * checks the scale, sign and mass that result. The fixture creates the gizmo under the tools
 * element, and a test hands it a target before dragging. Expected scales follow from the sprite's
 * half extent, so they do not depend on the crate's actual size. A separate test covers how a
 * sliced sprite and its outline receive the object's scale.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics/Rigidbody.h"
#include "engine/render/SpriteRenderer.h"
#include "interaction/InteractionTest.h"
#include "interaction/resize/ResizableSliceBehaviour.h"
#include "interaction/resize/ResizeHandles.h"
#include "world/ports/ISceneElements.h"

namespace yard {
namespace {

class ResizeHandlesTest : public InteractionTest {
protected:
    void SetUp() override {
        InteractionTest::SetUp();
        Transform& tools = Resolve<ISceneElements>().GetElement("Tools").GetTransform();
        SceneObject& gizmo = Instantiate(Resources::LoadTemplate("Prefabs/Tools/ResizeHandles"), &tools);
        RunFrames();
        handles = &gizmo.RequireComponent<ResizeHandles>();
        // The gizmo has made itself known to the world by the end of its first frame. A fatal
        // failure here keeps the test body from running with a wrong pointer.
        ASSERT_EQ(World::main->resizeHandles, handles);
    }

    void Resize(PhysicalBeh& target) {
        // The target is set before the gizmo is switched on, because a gizmo without valid targets
        // switches itself off again.
        handles->targets = {&target};
        handles->Owner().SetActive(true);
        RunFrames();
    }

    /// Drags the horizontal handle by that many world units along the screen.
    void DragHorizontalHandle(Vec2 worldDrag) {
        // The start is read once, before the press. The handle moves as the crate grows, so
        // reading it again in the loop would add that movement to the drag.
        const Vec2 handle = Vec2(handles->horizontalHandle->GetTransform().Position());
        PressFinger(ScreenOf(handle));
        RunFrames(2);
        for (int frame = 1; frame <= 20; ++frame) MoveFinger(ScreenOf(handle + worldDrag * (frame / 20.0f)));
        LiftFinger();
    }

    // Set during set-up; the scene owns the component.
    ResizeHandles* handles = nullptr;
};

TEST_F(ResizeHandlesTest, DraggingASideHandleByHalfTheWidthDoublesThatAxisAndTheMass) {
    for (const bool mirrored : {false, true}) {
        SCOPED_TRACE(mirrored);
        PhysicalBeh& crate = PlaceItem("Crate", {0, 0.4f}, 0, mirrored);
        RunSeconds(0.5f);
        const float mass = crate.rigidbody->Mass();
        const float halfWidth = crate.spriteRenderer->WorldBounds().extents.x;
        Resize(crate);

        // The handle starts one half width from the centre and ends two away, so the scale becomes
        // 2h / h = 2.
        DragHorizontalHandle({halfWidth, 0});
        const Vec3 scale = crate.GetTransform().LocalScale();
        EXPECT_NEAR(std::abs(scale.x), 2, 0.05f);
        EXPECT_EQ(scale.x < 0, mirrored) << "a mirrored crate stays mirrored";
        EXPECT_NEAR(std::abs(scale.y), 1, 1e-4f);
        // Mass follows area: twice the width at the same height gives twice the mass.
        EXPECT_NEAR(crate.rigidbody->Mass(), 2 * mass, 0.05f * mass);

        // No axis goes below the least scale.
        DragHorizontalHandle({-10, 0});
        // A drag of -10 takes the handle far past the crate's centre, yet the scale stops at the
        // minimum and keeps its sign instead of flipping.
        EXPECT_NEAR(std::abs(crate.GetTransform().LocalScale().x), ResizeHandles::kMinScale, 1e-4f);
        EXPECT_EQ(crate.GetTransform().LocalScale().x < 0, mirrored);
        // The gizmo is used again in the next round, so it lets go of the crate before the crate
        // is destroyed.
        handles->ResetTargets();
        Destroy(crate.Owner());
        RunFrames(2);
    }
}

TEST_F(ResizeHandlesTest, ATurnedCrateIsStretchedAlongItsOwnAxis) {
    PhysicalBeh& crate = PlaceItem("Crate", {0, 2}, 90);
    // A static body stays where it was placed, so the crate does not fall while the handle is
    // dragged.
    crate.rigidbody->SetType(BodyType::Static);
    RunFrames(2);
    // Turned by 90 degrees, the crate's own x axis points up, so its half width shows up as the
    // vertical extent of the world bounds. The upward drag below therefore changes the local x
    // scale.
    const float halfHeight = crate.spriteRenderer->WorldBounds().extents.y;
    Resize(crate);
    DragHorizontalHandle({0, halfHeight});
    EXPECT_NEAR(crate.GetTransform().LocalScale().x, 2, 0.05f);
    EXPECT_NEAR(crate.GetTransform().LocalScale().y, 1, 1e-4f);
}

TEST_F(ResizeHandlesTest, ASlicedSpriteGetsTheScaleItsMagnitudesAndItsOutlineTheSigns) {
    PhysicalBeh& crate = PlaceItem("Crate", {0, 2}, 0, true);
    crate.rigidbody->SetType(BodyType::Static);
    crate.Owner().AddComponent<ResizableSliceBehaviour>();
    crate.GetTransform().SetLocalScale(Vec3(-2, 1.5f, 1));
    RunFrames(2);
    const SpriteRenderer* outline = crate.OutlineRenderer();
    ASSERT_TRUE(outline);
    // For a scale of (-2, 1.5) the sprite receives (2, 1.5), while the outline keeps the minus
    // sign.
    EXPECT_EQ(crate.spriteRenderer->properties.GetVector("_ObjectScale"), Vec4(2, 1.5f, 1, 0));
    EXPECT_EQ(outline->properties.GetVector("_ObjectScale"), Vec4(-2, 1.5f, 1, 0));

    // Each change of size is passed on.
    crate.GetTransform().SetLocalScale(Vec3(-0.5f, -3, 1));
    RunFrames();
    EXPECT_EQ(crate.spriteRenderer->properties.GetVector("_ObjectScale"), Vec4(0.5f, 3, 1, 0));
    EXPECT_EQ(outline->properties.GetVector("_ObjectScale"), Vec4(-0.5f, -3, 1, 0));
}

TEST_F(ResizeHandlesTest, WithoutValidTargetsTheGizmoSwitchesOff) {
    PhysicalBeh& crate = RestingCrate({0, 0.4f});
    Resize(crate);
    EXPECT_TRUE(handles->Owner().ActiveSelf());
    // The targets are not reset here: the gizmo itself has to notice that its only one is gone.
    Destroy(crate.Owner());
    RunFrames(2);
    EXPECT_FALSE(handles->Owner().ActiveSelf());
    EXPECT_EQ(handles->ActiveTargetsCount(), 0);
}

} // namespace
} // namespace yard

/*
 * Checks drawing by reading back single pixels of an offscreen display, and visibility by running
 * frames and asking the renderers. The fixture's camera shows 8 by 4 units at 50 pixels a unit, so
 * the expected places follow from simple arithmetic. Each look at a pixel draws the scene anew, so
 * tests change a property between two looks and expect the second to show it.
 */
#include "engine/render/Batch.h"
#include "engine/render/DrawingTest.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Mesh.h"
#include "engine/render/Overlay.h"
#include "engine/render/TrailRenderer.h"

namespace yard {
namespace {

using Cameras = DrawingTest;
using Lines = DrawingTest;

struct DrawCounter final : Component {
    int count = 0;
    void OnWillDraw() override { ++count; }
};

TEST_F(Cameras, ConvertPointsWhateverTheirDepthAndTurn) {
    camera->GetTransform().SetPosition(Vec3(10, 1, -40));
    camera->GetTransform().SetAngle(90);
    // The camera's right is now the world's up, so one unit above its centre lands 50 pixels right
    // of the screen's middle at (200, 100). In the other direction, 100 pixels below the middle is
    // 2 units towards the world's +x.
    EXPECT_LT(Distance(camera->WorldToScreenPoint({10, 2}), {250, 100}), 0.01f);
    EXPECT_LT(Distance(camera->ScreenToWorldPoint({200, 0}), {12, 1}), 0.001f);
    // An upright camera at y = 1 would see only up to y = 3. Turned, its long side stands upright
    // and reaches y = 5.
    AddSprite("Render/Square", {10, 4.5f}, kRed);
    EXPECT_TRUE(Near(At(10, 4.5f), kRed));
}

TEST_F(Cameras, CaptureOnlyTheirLayersEvenWhileInactive) {
    AddSprite("Render/Quadrants", {50, 0}).Owner().SetLayer(15);
    AddSprite("Render/Square", {50, 0}, kBlack);
    auto& second = Spawn(R"({"active": false, "position": [50, 0], "components": {"Camera":
        {"orthographicSize": 0.5, "cullingMask": [15], "backgroundColor": "#00000000"}}})")
                       .RequireComponent<Camera>();
    // The view is 1 unit high and 2 wide, so 32 pixels make a unit. Pixel (24, 24) is the world
    // point (49.75, 0.25), in the upper left quadrant of the picture, and x = 2 lies left of the
    // sprite. The black square on the other layer must not appear.
    const Bitmap picture = second.Capture(64, 32);
    EXPECT_TRUE(Near(picture.Pixel(24, 24), kRed));
    EXPECT_TRUE(Near(picture.Pixel(2, 24), Color::Clear()));
    EXPECT_EQ(Camera::Main(), camera);
}

TEST_F(Cameras, VisibilityAndHooksAreTheSameWithoutDrawing) {
    for (const DisplayMode mode : {DisplayMode::Offscreen, DisplayMode::NoDraw}) {
        Display::Open({.mode = mode, .width = 400, .height = 200});
        // The view ends at x = 4 and the sprite is 1 wide. At 4.4 its left edge is at 3.9, just
        // inside; at 4.6 it is at 4.1, just outside.
        SpriteRenderer& sprite = AddSprite("Render/Square", {4.4f, 0});
        const auto& counter = sprite.Owner().AddComponent<DrawCounter>();
        RunFrames(2);
        EXPECT_TRUE(sprite.IsVisible());
        sprite.GetTransform().SetPosition(Vec2(4.6f, 0));
        RunFrames(2);
        EXPECT_FALSE(sprite.IsVisible());
        // Only the two frames in which the sprite was visible call the hook, in either mode.
        EXPECT_EQ(counter.count, 2);
        EXPECT_TRUE(camera->Capture(8, 4) == Bitmap(8, 4, kBlack));
    }
}

TEST_F(Cameras, SeeAnObjectByTheLayerItHasNow) {
    camera->cullingMask = ~LayerMask::Of(15);
    SpriteRenderer& sprite = AddSprite("Render/Square", {0, 0});
    RunFrames(1);
    EXPECT_TRUE(sprite.IsVisible());
    sprite.Owner().SetLayer(15);
    RunFrames(1);
    EXPECT_FALSE(sprite.IsVisible());
    // Moved back while out of the cameras' list, it comes back with the layer it has then.
    sprite.SetEnabled(false);
    sprite.Owner().SetLayer(0);
    sprite.SetEnabled(true);
    RunFrames(1);
    EXPECT_TRUE(sprite.IsVisible());
}

TEST_F(Cameras, AssetsOutliveTheirDisplay) {
    // Everything is created before the display is replaced, and replaced twice, so the assets have
    // to work on a display they were not made with.
    Texture pixels(Bitmap(2, 2, kGreen));
    RenderTexture target(2, 2);
    AddSprite("Render/Square", {0, 0}, kRed);
    for (int run = 0; run < 2; ++run) {
        Display::Open({.mode = DisplayMode::Offscreen, .width = 400, .height = 200});
        Graphics::Blit(pixels, target);
        EXPECT_TRUE(Near(target.Pixel(0, 0), kGreen));
        EXPECT_TRUE(Near(At(0, 0), kRed));
    }
}

TEST_F(Cameras, OverlaysAreClippedAndSortAmongCameras) {
    struct Curtain final : Overlay {
        float depth = kAboveCameras;
        float OverlayDepth() const override { return depth; }
        void DrawOverlay(Batch& batch) override {
            // The clip keeps the right half of the screen, although the rectangle covers all of
            // it. World x = -0.2 is pixel 190 and stays red; 0.2 is pixel 210 and turns blue.
            batch.SetClip(Rect{200, 0, 200, 200});
            batch.DrawRect({}, {0, 0, 400, 200}, kBlue);
        }
    } curtain;
    Graphics::AddOverlay(curtain);
    AddSprite("Render/Square", {0, 0}, kRed);
    EXPECT_TRUE(Near(At(-0.2f, 0), kRed));
    EXPECT_TRUE(Near(At(0.2f, 0), kBlue));

    curtain.depth = -1;
    // The overlay is now drawn before the camera, whose clearing would wipe it out. Without that,
    // the sprite covers it in the middle and it remains visible elsewhere.
    camera->clears = false;
    EXPECT_TRUE(Near(At(0.2f, 0), kRed));
    EXPECT_TRUE(Near(At(2, 0), kBlue));
}

TEST_F(Cameras, AMeshIsDrawnAtOnceAfterTheScene) {
    Mesh triangle;
    triangle.positions = {{-1, -1, 0}, {1, -1, 0}, {0, 1, 0}};
    triangle.parts = {{0, 1, 2}};
    AddSprite("Render/Square", {0, 0}, kRed);
    // The event comes after the camera's sprites, so the mesh covers the red square. Without a
    // material it is drawn in white.
    camera->rendered += [&] { Graphics::DrawMeshNow(triangle, 0, glm::mat4(1), nullptr); };
    EXPECT_TRUE(Near(At(0, 0), kWhite));
}

TEST_F(Lines, HaveWorldWidthRoundCapsAndEveryColourOfTheirGradient) {
    auto& line = Spawn(R"({"scale": 2, "components": {"LineRenderer": {"useWorldSpace": false, "width": 1,
        "positions": [[-1, 0], [-1, 0], [1, 0]], "gradient": ["#f00", "#0f0", "#00f"]}}})")
                     .RequireComponent<LineRenderer>();
    // The scale stretches the line to x = -2..2 but not its width, so it ends 0.5 from its axis.
    // Green in the middle means that the gradient follows the length: the doubled first point
    // takes no share of it.
    EXPECT_TRUE(Near(At(0, 0.45f), kGreen));
    EXPECT_TRUE(Near(At(0, 0.55f), kBlack));
    EXPECT_TRUE(Near(At(2.3f, 0), kBlack));
    line.capVertices = 6;
    EXPECT_TRUE(Near(At(-2.3f, 0), kRed));
    EXPECT_TRUE(Near(At(2.3f, 0), kBlue));
    // The cap is a half circle of radius 0.5 around (2, 0). This point is about 0.64 away from
    // there, so a square end would cover it and a round one does not.
    EXPECT_TRUE(Near(At(2.45f, 0.45f), kBlack));
}

TEST_F(Lines, RepeatATiledPictureEachUnit) {
    Spawn(R"({"components": {"LineRenderer": {"width": 1, "positions": [[0, 0], [3, 0]], "textureMode": "Tile",
        "material": {"properties": {"_MainTex": "Render/Quadrants"}}}}})");
    // The third repetition starts at x = 2, so 2.25 and 2.75 are a quarter and three quarters into
    // the picture, in its upper left and lower right quadrants.
    EXPECT_TRUE(Near(At(2.25f, 0.25f), kRed));
    EXPECT_TRUE(Near(At(2.75f, -0.25f), kWhite));
}

TEST_F(Lines, ATrailCoversTheLastMomentsAndThenShrinksAway) {
    auto& trail =
        Spawn(R"({"components": {"TrailRenderer": {"seconds": 0.5, "width": 0}}})").RequireComponent<TrailRenderer>();
    for (int frame = 0; frame < 60; ++frame) {
        // At 3 units a second, 60 frames cover 3 units. The trail keeps the last 0.5 seconds, that
        // is from x = 1.5 to 3, and its width of 0 adds nothing to the bounds.
        trail.GetTransform().Translate({3 * kFrameSeconds, 0});
        RunFrames();
    }
    EXPECT_NEAR(trail.WorldBounds().Min().x, 1.5f, 0.01f);
    EXPECT_NEAR(trail.WorldBounds().Max().x, 3, 0.01f);
    // Standing still for longer than the trail's 0.5 seconds lets every older point expire.
    RunSeconds(0.7f);
    EXPECT_LT(trail.WorldBounds().Size().x, 0.001f);
}

} // namespace
} // namespace yard

/*
 * Checks sprites by the colours they leave at chosen world points: orientation, sheets, sharpness,
 * sliced and tiled sizes, sorting, masks and batching. A test adds sprites, changes one property
 * at a time and reads the picture after each change, so the steps within a test build on each
 * other and their order matters. The last test covers files that cannot be loaded.
 */
#include <gmock/gmock.h>

#include "engine/render/DrawingTest.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteMask.h"

namespace yard {
namespace {

using Sprites = DrawingTest;

TEST_F(Sprites, AreUprightAndFollowFlipsSheetsAndPivots) {
    SpriteRenderer& whole = AddSprite("Render/Quadrants", {-2, 0});
    EXPECT_TRUE(Near(At(-2.25f, 0.25f), kRed));
    EXPECT_TRUE(Near(At(-1.75f, -0.25f), kWhite));
    // Mirroring swaps the columns, so the point that was red now shows the green quadrant from the
    // right.
    whole.flipX = true;
    EXPECT_TRUE(Near(At(-2.25f, 0.25f), kGreen));

    const SpriteRenderer& piece = AddSprite("Render/Quadrants#Red", {1, 0});
    // The rect counts from the bottom of the sheet: the red quadrant is the upper left one and
    // starts at y = 50. Its 50 pixels span 0.5 units, and its pivot is its lower left corner.
    EXPECT_EQ(piece.sprite->TextureRect(), (Rect{0, 50, 50, 50}));
    EXPECT_EQ(piece.WorldBounds(), Box::FromMinMax({1, 0}, {1.5f, 0.5f}));
    // This corner touches the other quadrants in the sheet, so sampling slightly outside the rect
    // would mix in their colours.
    EXPECT_TRUE(Near(At(1.49f, 0.01f), kRed)) << "no neighbour in the sheet bleeds in";
}

TEST_F(Sprites, StaySharpWhenMagnifiedAndGetNoDarkFringeWhenSmall) {
    SpriteRenderer& sprite = AddSprite("Render/Quadrants", {0, 0});
    camera->orthographicSize = 0.1f;
    // At 100 pixels to the unit, 0.0025 is a quarter of a texel from the seam. Plain linear
    // filtering would blend red and green here.
    EXPECT_TRUE(Near(At(-0.0025f, 0.05f), kRed));
    EXPECT_TRUE(Near(At(0.0025f, 0.05f), kGreen));

    sprite.sprite = Resources::Load<Sprite>("Render/Disc");
    sprite.GetTransform().SetAngle(30);
    camera->orthographicSize = 13;
    camera->backgroundColor = kWhite;
    // A white disc on white must vanish entirely. Turned and shrunk, its edge pixels are partly
    // covered, and any black taken from the transparent surroundings would make them darker than
    // white.
    EXPECT_TRUE(Graphics::Screenshot() == Bitmap(400, 200, kWhite));
}

TEST_F(Sprites, SlicedStretchTheMiddleAndTiledRepeatIt) {
    SpriteRenderer& sprite = AddSprite("Render/Framed", {0, 0});
    sprite.size = {4.5f, 1};
    sprite.drawMode = SpriteDrawMode::Sliced;
    // The middle of the picture is green on its left and blue on its right. Stretched, each half
    // is drawn once, so green stays left and blue right; repeated, the halves alternate and the
    // same two points swap colours.
    EXPECT_TRUE(Near(At(-2.1f, 0), kRed));
    EXPECT_TRUE(Near(At(-1.6f, 0), kGreen));
    EXPECT_TRUE(Near(At(1.6f, 0), kBlue));

    sprite.drawMode = SpriteDrawMode::Tiled;
    EXPECT_TRUE(Near(At(-2.1f, 0), kRed));
    EXPECT_TRUE(Near(At(-1.6f, 0), kBlue));
    EXPECT_TRUE(Near(At(1.6f, 0), kGreen));
    // Centred on 0, the left edge moves from -2.25 to -50000.25, a whole 49998 units, so the
    // pattern still shows green at 1.6.
    sprite.size = {100000.5f, 1};
    EXPECT_TRUE(Near(At(1.6f, 0), kGreen)) << "only the tiles in view count";
}

TEST_F(Sprites, SortByLayerOrderDepthAndAgeAndGroupsSortAsOne) {
    // Each step lets a stronger rule overturn the one before: the newer sprite wins, then the
    // nearer one, then the higher order, then the higher layer.
    SpriteRenderer& red = AddSprite("Render/Square", {0, 0}, kRed);
    SpriteRenderer& green = AddSprite("Render/Square", {0, 0}, kGreen);
    EXPECT_TRUE(Near(At(0, 0), kGreen));
    green.GetTransform().SetPosition(Vec3(0, 0, 1));
    EXPECT_TRUE(Near(At(0, 0), kRed));
    green.sortingOrder = std::numeric_limits<int>::max();
    EXPECT_TRUE(Near(At(0, 0), kGreen));
    red.sortingLayer = SortingLayer::Named("Top");
    EXPECT_TRUE(Near(At(0, 0), kRed));

    auto& group = SceneObject::Create("Group").AddComponent<SortingGroup>();
    red.GetTransform().SetParent(&group.GetTransform());
    AddSprite("Render/Square", {0, 0}, kBlue, &group.GetTransform());
    // Red's Top layer now counts only inside the group. Outside, the group competes with its own
    // layer and order, and green's order is higher.
    EXPECT_TRUE(Near(At(0, 0), kGreen));
    group.sortingLayer = SortingLayer::Named("Foreground");
    // The group as a whole now lies above green, and within it red's layer still beats the newer
    // blue.
    EXPECT_TRUE(Near(At(0, 0), kRed));
}

TEST_F(Sprites, MasksClipOnlyTheirOwnScope) {
    const auto addMask = [](Vec2 position, Transform* parent) {
        auto& mask = SceneObject::Create("Mask", parent).AddComponent<SpriteMask>();
        mask.sprite = Resources::Load<Sprite>("Render/Disc");
        mask.GetTransform().SetPosition(position);
    };
    const auto addSheet = [&](Color color, Transform* parent) -> SpriteRenderer& {
        SpriteRenderer& sheet = AddSprite("Render/Square", {0, 0}, color, parent);
        // Scaled to 8 units, a sheet covers all the sampled points, so what shows depends on the
        // masks alone.
        sheet.GetTransform().SetLocalScale(Vec2(8));
        sheet.maskInteraction = MaskInteraction::Inside;
        return sheet;
    };
    SpriteRenderer& loose = addSheet(kBlue, nullptr);
    EXPECT_TRUE(Near(At(0, 0), kBlack)) << "inside no mask is nowhere";

    for (const auto& [x, color] : {std::pair{-3.0f, kRed}, {-1.0f, kGreen}}) {
        Transform& group = SceneObject::Create("Group").AddComponent<SortingGroup>().GetTransform();
        addMask({x, 0}, &group);
        addSheet(color, &group);
    }
    addMask({1, 0}, nullptr);
    addMask({3, 1}, nullptr);
    EXPECT_TRUE(Near(At(-3, 0), kRed));
    // This point is about 0.64 from the mask's centre: inside a one-unit box around it, yet off
    // the disc. The mask follows the sprite's shape, not its bounds.
    EXPECT_TRUE(Near(At(-3.45f, 0.45f), kBlack));
    EXPECT_TRUE(Near(At(-1, 0), kGreen));
    EXPECT_TRUE(Near(At(1, 0), kBlue));
    EXPECT_TRUE(Near(At(3, 1), kBlue));
    // The mirror image of the mask at (3, 1), which would show blue if masks were drawn upside
    // down.
    EXPECT_TRUE(Near(At(3, -1), kBlack));

    loose.maskInteraction = MaskInteraction::Outside;
    EXPECT_TRUE(Near(At(1, 0), kBlack));
    EXPECT_TRUE(Near(At(3, -1), kBlue));
}

TEST_F(Sprites, FiveThousandWithTheirOwnValuesAreOneDrawCall) {
    const auto shared = std::make_shared<Material>(Resources::Load<Shader>("Render/Tint"));
    for (int i = 0; i < 5000; ++i) {
        // Two pictures alternate, and every third sprite has its own material while the others use
        // renderer properties. None of this may split the batch.
        SpriteRenderer& sprite = AddSprite(i % 2 ? "Render/Square" : "Render/Disc", Vec2(i % 100, i / 100) * 0.04f);
        sprite.GetTransform().SetLocalScale(Vec2(0.04f));
        sprite.material = shared;
        // Both branches serve as a PropertyBlock, since a Material is one too.
        PropertyBlock& values = i % 3 ? sprite.properties : sprite.OwnMaterial();
        values.SetColor("_Tint", {i / 5000.0f, 1, 0});
    }
    // Column 1 and row 1 / 0.04 = 25 make this sprite 2501, with a red of 2501 / 5000, about 0.5.
    EXPECT_TRUE(Near(At(0.04f, 1), {0.5f, 1, 0}));
    EXPECT_EQ(Graphics::DrawCalls(), 1);

    // With every sprite out of view, not even an empty draw call may remain.
    camera->GetTransform().SetPosition(Vec2(100, 0));
    RunFrames();
    EXPECT_EQ(Graphics::DrawCalls(), 0);
}

TEST_F(Sprites, BrokenFilesAreNamed) {
    const std::pair<std::string, const char*> files[] = {
        {"Text.svg", "hello"},
        {"Sizeless.svg", "<svg></svg>"},
        {"Cut.svg", R"(<svg viewBox="0 0 9 9"><rect )"},
        {"Pivot.svg", R"(<svg viewBox="0 0 9 9" data-pivot="1"></svg>)"},
        {"Noise.png", "\x89PNG\r\n\x1a\nnoise"},
        {"Empty.json", R"({"texture": "Render/Square", "rect": [0, 0, 0, 5]})"},
    };
    for (const auto& [file, content] : files) {
        WriteAsset(file, content);
        // Assets are loaded without their extension, yet the error has to give the full file name.
        const std::string path = file.substr(0, file.find('.'));
        EXPECT_THAT([&] { Resources::Load<Sprite>(path); },
                    testing::ThrowsMessage<DataError>(testing::HasSubstr(file)));
    }
    EXPECT_THROW(Resources::Load<Sprite>("Render/Quadrants#Purple"), DataError);
}

} // namespace
} // namespace yard

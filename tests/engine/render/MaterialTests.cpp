/*
 * Checks how shader inputs, blending, shader errors and render textures come out as pixels. Most
 * tests write a small shader or material as an asset, put a sprite or mesh on it and read back the
 * colour at a world point. The expected colours are worked out by hand from the inputs, so a
 * changed rule for lookup, blending or clearing shows as a wrong colour.
 */
#include <gmock/gmock.h>

#include "engine/render/DrawingTest.h"
#include "engine/render/Mesh.h"
#include "engine/render/Painter.h"

namespace yard {
namespace {

using Materials = DrawingTest;
using testing::AllOf;
using testing::HasSubstr;

// Each step sets the tint one level nearer to the renderer and expects it to win over the levels
// already set. With nothing set, the magenta comes from the shader itself.
TEST_F(Materials, ValuesComeFromTheRendererThenTheMaterialThenTheGlobalsThenTheShader) {
    WriteAsset("Tinted.json", R"({"shader": "Render/Tint"})");
    const auto shared = Resources::Load<Material>("Tinted");
    SpriteRenderer& sprite = AddSprite("Render/Square", {0, 0});
    sprite.material = AddSprite("Render/Square", {2, 0}).material = shared;
    EXPECT_TRUE(Near(At(0, 0), {1, 0, 1}));
    Graphics::Globals().SetColor("_Tint", kRed);
    EXPECT_TRUE(Near(At(0, 0), kRed));
    shared->SetColor("_Tint", kGreen);
    // The gain goes to this sprite alone, while the tint still comes through from the shared
    // material: green at half strength. The last check, on the other sprite, sees full green and
    // so proves that the shared material kept its gain.
    sprite.OwnMaterial().SetFloat("_Gain", 0.5f);
    EXPECT_TRUE(Near(At(0, 0), {0, 0.5f, 0}));
    sprite.properties.SetColor("_Tint", kBlue);
    EXPECT_TRUE(Near(At(0, 0), {0, 0, 0.5f}));
    EXPECT_TRUE(Near(At(2, 0), kGreen));
}

TEST(PropertyBlocks, TellApartIdsThatShareTheirQuickCheck) {
    // Numbers 64 apart, such as 5 and 69, leave the same remainder modulo 64. A lookup that
    // trusted such a shortened check would return the first value for the second id.
    const PropertyId first("_SharesACheck"), second(first.Number() + 64);
    PropertyBlock block;
    block.SetFloat(first, 1);
    EXPECT_EQ(block.Find(second), nullptr);
    block.SetFloat(second, 2);
    EXPECT_EQ(block.GetFloat(first), 1);
    EXPECT_EQ(block.GetFloat(second), 2);
    block.Clear();
    EXPECT_EQ(block.Find(first), nullptr);
}

TEST_F(Materials, ArraysMatricesAndSheetLayersReachTheShader) {
    WriteAsset("Layers.glsl", R"(
        uniform vec4 _List[16];
        uniform mat4 _First, _Second;
        uniform sampler2D _Layer;
        property int _Index;
        vec4 Shade() { return vec4(Sample(_Layer, SheetUv()).r, _List[_Index].y, _Second[1].z, 1.0); })");
    // Both sprites use the same shader but differ in value, so values leaking from one to the
    // other would show. Red is the sheet's own red channel, green is element 1 of the list, and
    // blue is the third entry of column 1 of the matrix.
    const auto add = [&](float x, float value) {
        SpriteRenderer& sprite = AddSprite("Render/Quadrants#Red", {x, 0});
        sprite.OwnMaterial().shader = Resources::Load<Shader>("Layers");
        sprite.properties.SetTexture("_Layer", sprite.sprite->SourceTexture());
        sprite.properties.SetVectorArray("_List", std::vector{Vec4(0), Vec4(value)});
        sprite.properties.SetInt("_Index", 1);
        sprite.properties.SetMatrix("_Second", {Vec4(0), Vec4(0, 0, value, 0), Vec4(0), Vec4(0)});
    };
    add(0, 0.25f);
    add(1, 0.75f);
    EXPECT_TRUE(Near(At(0.25f, 0.25f), {1, 0.25f, 0.25f}));
    EXPECT_TRUE(Near(At(1.25f, 0.25f), {1, 0.75f, 0.75f}));
}

TEST_F(Materials, BlendModes) {
    camera->backgroundColor = {0.5f, 0.5f, 0.5f};
    SpriteRenderer& sprite = AddSprite("Render/Square", {0, 0}, kRed.WithAlpha(0.5f));
    // Over grey 0.5 with red at alpha 0.5, Alpha gives 0.5 * 1 + 0.5 * 0.5 = 0.75 in red, and
    // Additive gives 0.5 + 0.5 = 1. Multiply fades the factor towards 1 by alpha, so green is 0.5
    // * 0.5 = 0.25.
    const std::pair<BlendMode, Color> cases[] = {{BlendMode::Alpha, {0.75f, 0.25f, 0.25f}},
                                                 {BlendMode::Additive, {1, 0.5f, 0.5f}},
                                                 {BlendMode::Multiply, {0.5f, 0.25f, 0.25f}}};
    for (const auto& [mode, expected] : cases) {
        sprite.OwnMaterial().blend = mode;
        EXPECT_TRUE(Near(At(0, 0), expected)) << EnumName(mode);
    }
}

TEST_F(Materials, ABrokenShaderIsNamedOnceAndDrawsMagenta) {
    WriteAsset("Typo.glsl", "property float _A;\n\nvec4 Shade() { return colour; }");
    AddSprite("Render/Square", {0, 0}).OwnMaterial().shader = Resources::Load<Shader>("Typo");
    RunFrames(2);
    EXPECT_TRUE(Near(At(0, 0), {1, 0, 1}));
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(AllOf(HasSubstr("Typo"), HasSubstr(":3"))));

    WriteAsset("Undeclared.glsl", "\nproperty colour _A;");
    EXPECT_THAT([] { Resources::Load<Shader>("Undeclared"); },
                testing::ThrowsMessage<DataError>(AllOf(HasSubstr("Undeclared.glsl"), HasSubstr("line 2"))));
}

TEST_F(Materials, EveryShippedShaderCompiles) {
    for (const auto& shader : Resources::LoadAll<Shader>("Shaders")) EXPECT_TRUE(shader->Compile());
}

TEST_F(Materials, PaintingAccumulatesBeyondOneInsideTheViewportOnly) {
    WriteAsset("Add.glsl",
               "#pragma blend Sum\nproperty float _Amount;\nvec4 Shade() { return vec4(_Amount, 0, 0, 0); }");
    WriteAsset("Show.glsl",
               "uniform sampler2D Data;\nvec4 Shade() { return texture(Data, vLocal) * vec4(0.25, 1, 1, 1); }");
    const auto data = std::make_shared<RenderTexture>(8, 8, TextureFormat::RgbaHalf);
    // Point filtering keeps the green and the painted texels from mixing at the edge of the
    // viewport.
    data->filter = TextureFilter::Point;
    Mesh oversized;
    oversized.positions = {{-9, -9, 0}, {9, -9, 0}, {0, 9, 0}};
    oversized.parts = {{0, 1, 2}};
    Material add(Resources::Load<Shader>("Add"));
    add.SetFloat("_Amount", 1.5f);

    Painter(*data).Clear(kGreen);
    // Only the first pass clears, so the second adds to it: 1.5 + 1.5 = 3, shown as 3 * 0.25 =
    // 0.75. A target that clamped at 1 would show 0.25. The green left below proves that neither
    // the clear nor the oversized triangle reached past the viewport.
    for (const bool clears : {true, false}) {
        Painter painter(*data);
        painter.SetViewport({4, 4, 4, 4});
        if (clears) painter.Clear(kBlack);
        painter.DrawMesh(oversized, glm::mat4(1), &add);
    }
    Graphics::Globals().SetTexture("Data", data);
    AddSprite("Render/Square", {0, 0}).OwnMaterial().shader = Resources::Load<Shader>("Show");
    EXPECT_TRUE(Near(At(0.25f, 0.25f), {0.75f, 0, 0}));
    EXPECT_TRUE(Near(At(0.25f, -0.25f), kGreen));
}

TEST_F(Materials, PixelsSurviveBlitAndPngAndAReleasedTextureIsClear) {
    Texture source(2, 2);
    // Two different colours in opposite corners, one of them translucent, would betray a flipped
    // picture, swapped channels or lost alpha.
    source.SetPixel(0, 1, kRed);
    source.SetPixel(1, 0, kBlue.WithAlpha(0.4f));
    RenderTexture target(2, 2);
    Graphics::Blit(source, target);
    EXPECT_TRUE(Bitmap::Decode(target.EncodePng()) == source.ReadPixels());

    // The source has been drawn from already, so this change must still reach the next blit.
    source.SetPixel(0, 0, kGreen);
    Graphics::Blit(source, target);
    EXPECT_TRUE(Near(target.Pixel(0, 0), kGreen));
    target.Release();
    EXPECT_TRUE(Near(target.Pixel(0, 0), Color::Clear()));
    EXPECT_FALSE(Bitmap::Decode(""));
}

} // namespace
} // namespace yard

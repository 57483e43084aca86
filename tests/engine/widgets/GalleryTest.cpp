/*
 * Draws a gallery of widgets at two screen sizes and checks single pixels of the pictures, at rest
 * and in use. Points are given relative to elements, so the same checks hold for both sizes.
 * Colours are compared with that of the bare panel to tell whether something was drawn at a point.
 */
#include <cstdlib>
#include <fstream>

#include "WidgetTest.h"
#include "engine/input/InputFeed.h"
#include "engine/render/Display.h"
#include "engine/render/Graphics.h"

namespace yard {
namespace {

/// Set TUMBLEYARD_SCREENSHOTS to a folder to keep the pictures.
class WidgetGallery : public WidgetTest, public ::testing::WithParamInterface<Vec2i> {
protected:
    WidgetGallery() {
        Display::Open(
            {.mode = DisplayMode::Offscreen, .width = GetParam().x, .height = GetParam().y, .drawsEveryFrame = false});
        _canvas = Instantiate(Resources::LoadTemplate("Prefabs/Gallery/Widgets"));
        RunFrames(3);
    }

    Bitmap Screenshot(const std::string& name) {
        Bitmap picture = Graphics::Screenshot();
        if (const char* folder = std::getenv("TUMBLEYARD_SCREENSHOTS")) {
            // The width in the name keeps the two screen sizes from overwriting each other's
            // pictures. The folder must exist, as the stream does not create it.
            const std::string file = name + std::to_string(GetParam().x) + ".png";
            std::ofstream(std::filesystem::path(folder) / file, std::ios::binary) << picture.EncodePng();
        }
        return picture;
    }

    static std::string HexAt(const Bitmap& picture, Vec2 point) {
        return picture.Pixel(static_cast<int>(point.x), static_cast<int>(point.y)).ToHex();
    }
};

TEST_P(WidgetGallery, DrawsFillsClipsAndSorts) {
    const Bitmap rest = Screenshot("Widgets");
    const std::string panel = HexAt(rest, PointOf(Element("Switch"), {0.02f, 0.5f}));
    EXPECT_EQ(HexAt(rest, PointOf(Element("Preview"))), "2CC2B0");
    // The partly filled picture covers this point right of its middle, but not the one to the left
    // of it.
    EXPECT_NE(HexAt(rest, PointOf(Element("Clockwise"), {0.6f, 0.7f})), panel);
    EXPECT_EQ(HexAt(rest, PointOf(Element("Clockwise"), {0.4f, 0.7f})), panel);
    EXPECT_EQ(HexAt(rest, PointOf(Element("Column"), {0.5f, -0.01f})), panel) << "the list is clipped";
    EXPECT_LT(Graphics::DrawCalls(), 16);

    Tap("Name");
    InputFeed::Text("Crash test dummy");
    DragFinger(PointOf(Element("Column")), PointOf(Element("Column"), {0.5f, 0.6f}), 30);
    Tap("Material");
    const Bitmap open = Screenshot("WidgetsInUse");
    // Taken from the picture with the list open and from the one at rest: the pixel differs only
    // if the list is drawn above the switch.
    const Vec2 underList = PointOf(Element("Switch"), {0.95f, 0.5f});
    EXPECT_NE(HexAt(open, underList), HexAt(rest, underList));
}

INSTANTIATE_TEST_SUITE_P(Screens, WidgetGallery, ::testing::Values(Vec2i(1280, 720), Vec2i(2400, 1080)));

} // namespace
} // namespace yard

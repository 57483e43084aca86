/*
 * Loads a template scene, moves one of its objects for 40 frames, then proves by pixels that the
 * renderers in it draw inside their own bounds. One screenshot of the whole scene is the
 * reference. Each renderer is then switched off in turn, and the new screenshot must differ from
 * the reference within that renderer's projected bounds.
 */
#include <cstdlib>

#include "engine/io/Files.h"
#include "engine/render/DrawingTest.h"

namespace yard {
namespace {

using RendererGallery = EngineTest;

// Flooring the start but comparing with the unrounded end takes in partly covered pixels: an area
// from 2.3 to 4.1 means pixels 2, 3 and 4.
int CountDifferences(const Bitmap& first, const Bitmap& second, const Rect& area) {
    int count = 0;
    for (int y = FloorToInt(area.y); y < area.Max().y; ++y) {
        for (int x = FloorToInt(area.x); x < area.Max().x; ++x) count += first.Pixel(x, y) != second.Pixel(x, y);
    }
    return count;
}

/// Set TUMBLEYARD_SHOTS to a folder to keep the pictures.
TEST_F(RendererGallery, EveryRendererShowsWithinItsBounds) {
    SceneObject& gallery = Instantiate(Resources::LoadTemplate("Render/Gallery"));
    Transform& comet = Required(gallery.GetTransform().Find("Comet"));
    for (int frame = 0; frame < 40; ++frame) {
        comet.SetPosition(Vec2(1.2f + 0.12f * frame, -1.3f + 0.35f * std::sin(0.25f * frame)));
        RunFrames();
    }

    for (const Vec2i& size : {Vec2i(2400, 1080), Vec2i(1280, 720)}) {
        Display::Open({.mode = DisplayMode::Offscreen, .width = size.x, .height = size.y});
        const Bitmap picture = Graphics::Screenshot();
        if (const char* folder = std::getenv("TUMBLEYARD_SHOTS")) {
            files::Write(fmt::format("{}/renderers-{}x{}.png", folder, size.x, size.y), picture.EncodePng());
        }
    }

    // Taken at 1280 by 720, the size the loop above opened last, so it matches the later
    // screenshots pixel for pixel.
    const Bitmap whole = Graphics::Screenshot();
    for (Renderer* renderer : gallery.GetComponentsInChildren<Renderer>()) {
        const Box bounds = Camera::Main()->WorldToPixels().MapBox(renderer->WorldBounds());
        renderer->SetEnabled(false);
        EXPECT_GT(CountDifferences(whole, Graphics::Screenshot(), Rect::FromMinMax(bounds.Min(), bounds.Max())), 50)
            << renderer->ObjectName();
        // The reference shows this renderer, so it has to be back before the next one is compared.
        renderer->SetEnabled(true);
    }
}

} // namespace
} // namespace yard

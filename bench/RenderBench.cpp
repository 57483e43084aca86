// What a frame costs offscreen at 1280 x 720: a crowd of small sprites, and layers that cover the screen.
#include <benchmark/benchmark.h>

#include "engine/assets/Resources.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/Graphics.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Engine.h"
#include "engine/scene/SceneObject.h"

namespace yard {
namespace {

// Times whole engine frames of sprites drawn to an offscreen display. A Stage brings up the
// engine, then the display, then a camera; each benchmark fills it through Add and hands over to
// Measure, which runs the timed frames. Crowd draws many small sprites that share a material,
// Backdrop a few large tiled ones.
class Stage {
public:
    Stage() : _engine({.assetFolders = {Engine::ShippedFolder("tumbleyard")}, .simulated = true}) {
        Display::Open({.mode = DisplayMode::Offscreen});
        SceneObject::Create("Camera").AddComponent<Camera>();
    }

    SpriteRenderer& Add(std::string_view sprite) {
        auto& renderer = SceneObject::Create("Sprite").AddComponent<SpriteRenderer>();
        renderer.sprite = Resources::Load<Sprite>(sprite);
        return renderer;
    }

    void Measure(benchmark::State& state) {
        constexpr float kFrameSeconds = 1.0f / 60;
        // One frame runs before the timing, so work done only on the first frame stays out of the
        // result.
        _engine.RunFrame(kFrameSeconds);
        for ([[maybe_unused]] auto frame : state) _engine.RunFrame(kFrameSeconds);
        state.counters["draw_calls"] = Graphics::DrawCalls();
    }

private:
    Engine _engine;
};

void Crowd(benchmark::State& state) {
    constexpr int kColumns = 100;
    Stage stage;
    const auto glow = std::make_shared<Material>(
        std::make_shared<Shader>("property float _Glow;\nvec4 Shade() { return SampleMain() + vec4(_Glow, 0, 0, 0); }"));
    for (int i = 0; i < state.range(); ++i) {
        SpriteRenderer& crate = stage.Add("Sprites/Items/Crate");
        // Lays the sprites out in rows of 100, 0.17 apart: with 5000 of them, sprite 0 is at
        // (-8.5, -4.25) and sprite 4999 at (8.33, 4.08). Each has its own angle.
        crate.GetTransform().SetPositionAndAngle(Vec2(i % kColumns - 50, i / kColumns - 25) * 0.17f, i);
        crate.GetTransform().SetLocalScale(0.15f / crate.sprite->Size());
        crate.material = glow;
        // Ten values from 0 to 0.45 recur along the row. They are set on the renderer, since the
        // material is common to the whole crowd.
        crate.properties.SetFloat("_Glow", i % 10 * 0.05f);
    }
    stage.Measure(state);
}
BENCHMARK(Crowd)->Arg(5000)->Unit(benchmark::kMillisecond)->UseRealTime();

void Backdrop(benchmark::State& state) {
    Stage stage;
    for (int i = 0; i < state.range(); ++i) {
        SpriteRenderer& layer = stage.Add("Sprites/Items/Brick");
        layer.drawMode = SpriteDrawMode::Tiled;
        layer.size = {100, 100};
    }
    stage.Measure(state);
}
BENCHMARK(Backdrop)->Arg(1)->Arg(4)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
} // namespace yard

BENCHMARK_MAIN();

#pragma once

#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/Graphics.h"
#include "engine/render/SpriteRenderer.h"
#include "support/EngineTest.h"

namespace yard {

constexpr Color kRed{1, 0, 0}, kGreen{0, 1, 0}, kBlue{0, 0, 1}, kWhite{1, 1, 1}, kBlack{0, 0, 0};

inline testing::AssertionResult Near(Color actual, Color expected) {
    const Vec4 gap = glm::abs((actual - expected).ToVec4());
    if (std::max({gap.x, gap.y, gap.z, gap.w}) < 0.03f) return testing::AssertionSuccess();
    return testing::AssertionFailure() << actual.ToHex(true) << " instead of " << expected.ToHex(true);
}

/// An offscreen display whose camera shows 8 by 4 units around the origin, at 50 pixels a unit, on black.
class DrawingTest : public EngineTest {
protected:
    DrawingTest() {
        Display::Open({.mode = DisplayMode::Offscreen, .width = 400, .height = 200});
        camera = SceneObject::Create("Camera").AddComponent<Camera>();
        camera->orthographicSize = 2;
    }

    SpriteRenderer& AddSprite(std::string_view path, Vec2 position, Color color = kWhite, Transform* parent = nullptr) {
        auto& renderer = SceneObject::Create("Sprite", parent).AddComponent<SpriteRenderer>();
        renderer.sprite = Resources::Load<Sprite>(path);
        renderer.color = color;
        renderer.GetTransform().SetPosition(position);
        return renderer;
    }

    /// Draws the scene and gives the colour at a point of the world.
    Color At(float x, float y) const {
        const Vec2i pixel(camera->WorldToScreenPoint({x, y}));
        return Graphics::Screenshot().Pixel(pixel.x, pixel.y);
    }

    Ref<Camera> camera;
};

} // namespace yard

/*
 * Checks how a fire wrapper turns the size of a sprite and an intensity into particle settings.
 * SetSpriteRendererShape sets the base rates, SetIntensity then scales them between a floor and
 * the full rate, and disabling the wrapper stops emission. Flames are measured by rate over time
 * and trails by rate over distance.
 */
#include "engine/particles/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "support/EngineTest.h"
#include "world/WorldSupportTypes.h"
#include "world/effects/VfxWrappers.h"

namespace yard {
namespace {

class EffectsTest : public EngineTest {
protected:
    EffectsTest() { RegisterWorldSupportTypes(TypeRegistry::Global()); }

    SpriteRenderer& Sprite(Vec2 size) {
        return Spawn(fmt::format(R"({{"components": {{"SpriteRenderer": {{"sprite": "Sprites/Maps/Square",
                                     "drawMode": "Tiled", "size": [{}, {}]}}}}}})",
                                 size.x, size.y))
            .RequireComponent<SpriteRenderer>();
    }
    FireVfxWrapper& Fire() {
        // The wrapper's lists refer to its children by name, so each "@" reference must match the
        // name of a child below.
        return Spawn(R"({"components": {"FireVfxWrapper": {"mainParticles": [{"particles": "@Flames"}],
                                                           "trailParticles": [{"particles": "@Trail"}]}},
            "children": [{"name": "Flames", "components": {"ParticleSystem": {"lifetime": [0.5, 1.5],
                                                                               "startSize": [0.2, 0.4]}}},
                         {"name": "Trail", "components": {"ParticleSystem": {}}}]})")
            .RequireComponent<FireVfxWrapper>();
    }
};

TEST_F(EffectsTest, FlamesScaleWithTheSpriteAndTheIntensity) {
    const struct {
        Vec2 size;
        // The rate does not grow in step with area: twelve times the area gives about eight and a
        // half times the rate.
        float rate;
    } sprites[] = {{{1, 1}, 14.142f}, {{4, 3}, 120}};
    for (const auto& sprite : sprites) {
        FireVfxWrapper& fire = Fire();
        fire.SetSpriteRendererShape(Sprite(sprite.size));
        const ParticleSystem& flames = *fire.mainParticles[0].particles;
        EXPECT_NEAR(flames.rateOverTime, sprite.rate, 1e-2f);
        // The factor 1.5 is the upper lifetime of the flames, so the cap leaves room for all that
        // can be alive at once: 120 a second needs 180.
        EXPECT_EQ(flames.maxParticles, static_cast<int>(std::ceil(flames.rateOverTime * 1.5f)));
        const ParticleSystem& trail = *fire.trailParticles[0].particles;
        EXPECT_EQ(trail.maxParticles, static_cast<int>(std::ceil(trail.rateOverDistance * 10)));
    }

    FireVfxWrapper& fire = Fire();
    fire.SetSpriteRendererShape(Sprite({4, 3}));
    const ParticleSystem& flames = *fire.mainParticles[0].particles;
    // Of a base rate of 120, a tenth is 12. A hundredth would be 1.2 and is lifted to 3, and an
    // intensity of 2 counts as 1. That 120 returns after 3 shows that each call scales the base,
    // not the current rate.
    const struct { float intensity, rate; } intensities[] = {{0.1f, 12}, {0.01f, 3}, {2, 120}};
    for (const auto& step : intensities) {
        fire.SetIntensity(step.intensity);
        EXPECT_NEAR(flames.rateOverTime, step.rate, 1e-3f) << step.intensity;
    }
    fire.SetIntensity(0.1f);
    // Size scales as well: a tenth of the upper start size of 0.4.
    EXPECT_NEAR(flames.startSize.Upper(), 0.04f, 1e-5f);

    // On a sprite so small that its rate lies below the floor, the floor wins.
    FireVfxWrapper& tiny = Fire();
    tiny.SetSpriteRendererShape(Sprite({0.05f, 0.05f}));
    tiny.SetIntensity(0.5f);
    EXPECT_EQ(tiny.mainParticles[0].particles->rateOverTime, 3);
    // Trails have a floor of their own, 1 instead of 3.
    EXPECT_EQ(tiny.trailParticles[0].particles->rateOverDistance, 1);

    fire.SetEnabled(false);
    EXPECT_FALSE(flames.emissionEnabled);
    EXPECT_FALSE(fire.trailParticles[0].particles->emissionEnabled);
}

} // namespace
} // namespace yard

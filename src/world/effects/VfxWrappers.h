#pragma once

#include <vector>

#include "engine/particles/ParticleSettings.h"
#include "engine/scene/SceneObject.h"

namespace yard {

class ParticleSystem;
class SortingGroup;
class SpriteRenderer;

/// One particle system of an effect that takes the shape of a sprite.
struct ParticlesContainerBase {
    Ref<ParticleSystem> particles;

    static void Describe(TypeBuilder<ParticlesContainerBase>& type);
};

/// Shapes the flames of a burning object. It emits while it is enabled.
class FireVfxWrapper final : public Component {
public:
    /// Emits over time.
    struct MainParticlesContainer : ParticlesContainerBase {
        float rateOverTimePerMeter = 10;
        float maxRateOverTime = 20;
        float minRateOverTime = 3;
        /// At full intensity.
        ParticleRange startSize;

        static void Describe(TypeBuilder<MainParticlesContainer>& type);
    };
    /// Emits along the way that the object moves.
    struct TrailParticlesContainer : ParticlesContainerBase {
        float rateOverDistancePerMeter = 5;
        float maxRateOverDistance = 10;
        float minRateOverDistance = 1;

        static void Describe(TypeBuilder<TrailParticlesContainer>& type);
    };

    Ref<SortingGroup> sorting;
    std::vector<MainParticlesContainer> mainParticles;
    std::vector<TrailParticlesContainer> trailParticles;

    static void Describe(TypeBuilder<FireVfxWrapper>& type);

    /// Scales the rates to the sprite's size, and draws the flames just above it.
    void SetSpriteRendererShape(SpriteRenderer& sprite);
    void SetIntensity(float intensity);

private:
    void OnEnable() override { SetEmission(true); }
    void OnDisable() override { SetEmission(false); }
    void SetEmission(bool on);
};

/// Shapes the discharge of a charged object. It emits while it is enabled.
class ChargedVfxWrapper final : public Component {
public:
    struct MainParticlesContainer : ParticlesContainerBase {
        float rateOverTimePerMeter = 10;

        static void Describe(TypeBuilder<MainParticlesContainer>& type);
    };

    Ref<SortingGroup> sorting;
    std::vector<MainParticlesContainer> mainParticles;

    static void Describe(TypeBuilder<ChargedVfxWrapper>& type);

    void SetSpriteRendererShape(SpriteRenderer& sprite);
    /// Draws the discharge just above the sprite.
    void SetSortingOrder(const SpriteRenderer& sprite);

private:
    void OnEnable() override { SetEmission(true); }
    void OnDisable() override { SetEmission(false); }
    void SetEmission(bool on);
};

} // namespace yard

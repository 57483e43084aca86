#include "world/effects/VfxWrappers.h"

#include <cmath>

#include "engine/core/Math.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "world/utils/Extensions.h"

namespace yard {

namespace {

/// A trail keeps this many seconds' worth of its rate alive.
constexpr float kTrailLimitSeconds = 10;

/// Makes the particles start anywhere on the sprite.
void ShapeTo(ParticleSystem& particles, SpriteRenderer& sprite) {
    particles.EmitFromSprite(&sprite);
}

int LimitFor(float rate, float lifetime) {
    return static_cast<int>(std::ceil(rate * lifetime));
}

void DrawAbove(SortingGroup* group, const SpriteRenderer& sprite) {
    if (!group) return;
    group->sortingLayer = sprite.sortingLayer;
    group->sortingOrder = sprite.sortingOrder + 1;
}

} // namespace

void ParticlesContainerBase::Describe(TypeBuilder<ParticlesContainerBase>& type) {
    type.Field("particles", &ParticlesContainerBase::particles);
}

void FireVfxWrapper::MainParticlesContainer::Describe(TypeBuilder<MainParticlesContainer>& type) {
    type.Base<ParticlesContainerBase>();
    type.Field("rateOverTimePerMeter", &MainParticlesContainer::rateOverTimePerMeter);
    type.Field("maxRateOverTime", &MainParticlesContainer::maxRateOverTime);
    type.Field("minRateOverTime", &MainParticlesContainer::minRateOverTime);
}

void FireVfxWrapper::TrailParticlesContainer::Describe(TypeBuilder<TrailParticlesContainer>& type) {
    type.Base<ParticlesContainerBase>();
    type.Field("rateOverDistancePerMeter", &TrailParticlesContainer::rateOverDistancePerMeter);
    type.Field("maxRateOverDistance", &TrailParticlesContainer::maxRateOverDistance);
    type.Field("minRateOverDistance", &TrailParticlesContainer::minRateOverDistance);
}

void FireVfxWrapper::Describe(TypeBuilder<FireVfxWrapper>& type) {
    type.Field("sorting", &FireVfxWrapper::sorting);
    type.Field("mainParticles", &FireVfxWrapper::mainParticles);
    type.Field("trailParticles", &FireVfxWrapper::trailParticles);
}

void FireVfxWrapper::SetSpriteRendererShape(SpriteRenderer& sprite) {
    const float space = SpriteRendererExtensions::GetSpaceForParticles(sprite);
    for (MainParticlesContainer& container : mainParticles) {
        ParticleSystem* particles = container.particles;
        if (!particles) continue;
        ShapeTo(*particles, sprite);
        const float rate = space * container.rateOverTimePerMeter;
        particles->rateOverTime = rate;
        container.maxRateOverTime = rate;
        container.startSize = particles->startSize;
        particles->maxParticles = LimitFor(rate, particles->lifetime.Upper());
    }
    for (TrailParticlesContainer& container : trailParticles) {
        ParticleSystem* particles = container.particles;
        if (!particles) continue;
        ShapeTo(*particles, sprite);
        const float rate = space * container.rateOverDistancePerMeter;
        particles->rateOverDistance = rate;
        container.maxRateOverDistance = rate;
        particles->maxParticles = LimitFor(rate, kTrailLimitSeconds);
    }
    DrawAbove(sorting, sprite);
}

// On sprites too small for the floor rate, the floor wins.
void FireVfxWrapper::SetIntensity(float intensity) {
    for (MainParticlesContainer& container : mainParticles) {
        ParticleSystem* particles = container.particles;
        if (!particles) continue;
        particles->rateOverTime =
            Clamp(container.maxRateOverTime * intensity, container.minRateOverTime, container.maxRateOverTime);
        particles->startSize =
            ParticleRange(container.startSize.Lower() * intensity, container.startSize.Upper() * intensity);
    }
    for (TrailParticlesContainer& container : trailParticles) {
        ParticleSystem* particles = container.particles;
        if (!particles) continue;
        particles->rateOverDistance = Clamp(container.maxRateOverDistance * intensity, container.minRateOverDistance,
                                            container.maxRateOverDistance);
    }
}

void FireVfxWrapper::SetEmission(bool on) {
    for (MainParticlesContainer& container : mainParticles) {
        if (ParticleSystem* particles = container.particles) particles->emissionEnabled = on;
    }
    for (TrailParticlesContainer& container : trailParticles) {
        if (ParticleSystem* particles = container.particles) particles->emissionEnabled = on;
    }
}

void ChargedVfxWrapper::MainParticlesContainer::Describe(TypeBuilder<MainParticlesContainer>& type) {
    type.Base<ParticlesContainerBase>();
    type.Field("rateOverTimePerMeter", &MainParticlesContainer::rateOverTimePerMeter);
}

void ChargedVfxWrapper::Describe(TypeBuilder<ChargedVfxWrapper>& type) {
    type.Field("sorting", &ChargedVfxWrapper::sorting);
    type.Field("mainParticles", &ChargedVfxWrapper::mainParticles);
}

void ChargedVfxWrapper::SetSpriteRendererShape(SpriteRenderer& sprite) {
    const float space = SpriteRendererExtensions::GetSpaceForParticles(sprite);
    for (MainParticlesContainer& container : mainParticles) {
        ParticleSystem* particles = container.particles;
        if (!particles) continue;
        ShapeTo(*particles, sprite);
        const float rate = space * container.rateOverTimePerMeter;
        particles->rateOverTime = rate;
        particles->maxParticles = LimitFor(rate, particles->lifetime.Upper());
    }
}

void ChargedVfxWrapper::SetSortingOrder(const SpriteRenderer& sprite) {
    DrawAbove(sorting, sprite);
}

void ChargedVfxWrapper::SetEmission(bool on) {
    for (MainParticlesContainer& container : mainParticles) {
        if (ParticleSystem* particles = container.particles) particles->emissionEnabled = on;
    }
}

} // namespace yard

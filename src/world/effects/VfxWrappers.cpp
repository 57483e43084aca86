/*
 * Fits particle systems to a sprite, with rates and particle limits that grow with the sprite's
 * size. For fire, SetSpriteRendererShape stores the full rates and start sizes in the containers
 * and SetIntensity scales from those, so the shape has to be set first. The discharge has no
 * intensity, and its drawing order is set by a call of its own. Enabling or disabling either
 * component switches all its systems through SetEmission.
 */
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

// Rounds up so that a fraction still gets its particle: 2.5 per second over 1.5 seconds is 3.75,
// which gives 4.
int LimitFor(float rate, float lifetime) {
    return static_cast<int>(std::ceil(rate * lifetime));
}

void DrawAbove(SortingGroup* group, const SpriteRenderer& sprite) {
    // The group is optional; without one the drawing order stays as it is.
    if (!group) return;
    group->sortingLayer = sprite.sortingLayer;
    group->sortingOrder = sprite.sortingOrder + 1;
}

/// Calls `apply(container, particles)` for each container whose particle system is set.
template <class Container, class Apply>
void ForEachSystem(std::vector<Container>& containers, Apply apply) {
    // Containers are passed by reference, so `apply` can store the rates it works out in them.
    for (Container& container : containers) {
        if (ParticleSystem* particles = container.particles) apply(container, *particles);
    }
}

/// Emits from anywhere on the sprite, at `perMeter` of its space, with room for the particles of `seconds`. Returns
/// the rate.
float ShapeEmitter(ParticleSystem& particles, SpriteRenderer& sprite, float space, float perMeter, float seconds) {
    ShapeTo(particles, sprite);
    const float rate = space * perMeter;
    // A space of 2 at 10 per meter gives a rate of 20; with 1.5 seconds there is room for 30
    // particles.
    particles.maxParticles = LimitFor(rate, seconds);
    return rate;
}

} // namespace

void ParticlesContainerBase::Describe(TypeBuilder<ParticlesContainerBase>& type) {
    type.Field("particles", &ParticlesContainerBase::particles);
}

// Base brings in the particles field, which the container inherits.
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
    ForEachSystem(mainParticles, [&](MainParticlesContainer& container, ParticleSystem& particles) {
        // The upper end of the lifetime range is used, so the limit holds even when every particle
        // lives as long as it can.
        const float rate =
            ShapeEmitter(particles, sprite, space, container.rateOverTimePerMeter, particles.lifetime.Upper());
        particles.rateOverTime = rate;
        container.maxRateOverTime = rate;
        // Whatever size the system has at this moment counts as full size. SetIntensity scales
        // this copy and not the live value, so repeated calls do not shrink the flames step by
        // step.
        container.startSize = particles.startSize;
    });
    ForEachSystem(trailParticles, [&](TrailParticlesContainer& container, ParticleSystem& particles) {
        // The rate counts particles per distance here, and the room does not depend on their
        // lifetime: a space of 2 at 5 per meter gives a rate of 10 and a limit of 100.
        const float rate =
            ShapeEmitter(particles, sprite, space, container.rateOverDistancePerMeter, kTrailLimitSeconds);
        particles.rateOverDistance = rate;
        container.maxRateOverDistance = rate;
    });
    DrawAbove(sorting, sprite);
}

// On sprites too small for the floor rate, the floor wins.
void FireVfxWrapper::SetIntensity(float intensity) {
    ForEachSystem(mainParticles, [&](MainParticlesContainer& container, ParticleSystem& particles) {
        // With a maximum of 20 and a minimum of 3, an intensity of 0.5 gives 10, 0.1 gives 3
        // instead of 2, and 2 stays at 20.
        particles.rateOverTime =
            Clamp(container.maxRateOverTime * intensity, container.minRateOverTime, container.maxRateOverTime);
        // Unlike the rate, the size has no bounds: an intensity of 0 makes it 0, and 2 doubles it.
        particles.startSize =
            ParticleRange(container.startSize.Lower() * intensity, container.startSize.Upper() * intensity);
    });
    // Trails change only in rate; their start size is left alone.
    ForEachSystem(trailParticles, [&](TrailParticlesContainer& container, ParticleSystem& particles) {
        particles.rateOverDistance = Clamp(container.maxRateOverDistance * intensity, container.minRateOverDistance,
                                           container.maxRateOverDistance);
    });
}

void FireVfxWrapper::SetEmission(bool on) {
    // The container parameter is generic because the two lists hold different types.
    const auto emit = [on](auto&, ParticleSystem& particles) { particles.SetEmission(on); };
    ForEachSystem(mainParticles, emit);
    ForEachSystem(trailParticles, emit);
}

void ChargedVfxWrapper::MainParticlesContainer::Describe(TypeBuilder<MainParticlesContainer>& type) {
    type.Base<ParticlesContainerBase>();
    type.Field("rateOverTimePerMeter", &MainParticlesContainer::rateOverTimePerMeter);
}

void ChargedVfxWrapper::Describe(TypeBuilder<ChargedVfxWrapper>& type) {
    type.Field("sorting", &ChargedVfxWrapper::sorting);
    type.Field("mainParticles", &ChargedVfxWrapper::mainParticles);
}

// Stores nothing in the containers, so it can be called again for another sprite and works
// everything out afresh. It leaves the sorting group alone, which SetSortingOrder handles.
void ChargedVfxWrapper::SetSpriteRendererShape(SpriteRenderer& sprite) {
    const float space = SpriteRendererExtensions::GetSpaceForParticles(sprite);
    ForEachSystem(mainParticles, [&](MainParticlesContainer& container, ParticleSystem& particles) {
        particles.rateOverTime =
            ShapeEmitter(particles, sprite, space, container.rateOverTimePerMeter, particles.lifetime.Upper());
    });
}

void ChargedVfxWrapper::SetSortingOrder(const SpriteRenderer& sprite) {
    DrawAbove(sorting, sprite);
}

void ChargedVfxWrapper::SetEmission(bool on) {
    ForEachSystem(mainParticles, [on](auto&, ParticleSystem& particles) { particles.SetEmission(on); });
}

} // namespace yard

#pragma once

#include <array>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"

namespace yard {

class Batch;
struct Paint;
struct ParticleSettings;

struct Particle {
    Vec2 position;
    Vec2 velocity;
    float age = 0;
    float lifetime = 1;
    float size = 1;
    float angle = 0;
    float spin = 0;
    Color color;
    /// 0..1. Picks its sprite and its own course through turbulence.
    float variant = 0;
};

/// Where a particle has been, newest first, at even intervals of time.
struct ParticleTrail {
    static constexpr int kPoints = 8;

    std::array<Vec2, kPoints> points;
    float sinceLastPoint = 0;
};

/// The living particles of one system, in its simulation space: how they move and what they look like.
class ParticleCloud {
public:
    void Add(const Particle& particle, const ParticleSettings& settings);
    void Clear();
    /// `pull` is the acceleration of gravity and wind, in the cloud's space.
    void Advance(const ParticleSettings& settings, Vec2 pull, float seconds);

    /// Oldest first, which is also the order of drawing.
    const std::vector<Particle>& Particles() const { return _particles; }
    /// Holds everything that Draw draws.
    Box Extent(const ParticleSettings& settings) const;
    /// Under the batch's current transform. The paint's sprite is chosen here.
    void Draw(const ParticleSettings& settings, Batch& batch, Paint paint, Color tint) const;

private:
    void RemoveDead();
    void DrawTrails(const ParticleSettings& settings, Batch& batch, const Paint& paint, Color tint) const;

    std::vector<Particle> _particles;
    /// One for each particle, or none at all.
    std::vector<ParticleTrail> _trails;
};

} // namespace yard

/*
 * Turns passing time and distance travelled into new particles. RunCycle moves the cycle's clock
 * on, adds up what bursts and rates yield and hands whole counts to Spawn, which takes each
 * particle from NewParticle, ages it by its share of the step and puts it in the cloud. Positions
 * are drawn in the system's own space; world-space particles are mapped through the frame at the
 * end.
 */
#include "engine/particles/ParticleSystem.h"
#include "engine/particles/SpriteArea.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"

namespace yard {
namespace {

// BurstsBetween steps by the loop's length, so with a length of 0 it would never reach the end.
constexpr float kShortestLoopSeconds = 0.01f;

/// In the world.
Vec2 PointOn(const SpriteRenderer& renderer, RandomStream& random) {
    Vec2 fraction = SpriteArea::Of(renderer.sprite).RandomPoint(random);
    if (renderer.flipX) fraction.x = 1 - fraction.x;
    if (renderer.flipY) fraction.y = 1 - fraction.y;
    const Box bounds = renderer.LocalBounds();
    return renderer.GetTransform().TransformPoint(bounds.Min() + bounds.Size() * fraction);
}

} // namespace

float ParticleSystem::LoopLength() const {
    return std::max(duration, kShortestLoopSeconds);
}

void ParticleSystem::RunCycle(float seconds, Vec2 travel) {
    const float from = _time;
    _time += seconds;
    // Still in the delay. The step that crosses 0 counts only from there: from -0.1 to 0.2 gives
    // 0.2 active seconds.
    if (_time <= 0) return;

    if (emissionEnabled) {
        Spawn(BurstsBetween(std::max(from, 0.0f), _time), 0, Vec2(0));
        const float activeSeconds = (looping ? _time : std::min(_time, duration)) - std::max(from, 0.0f);
        const float produced = rateOverTime * activeSeconds + rateOverDistance * Length(travel);
        // A NaN let in here would stay in _owed for good. With 0.6 owed, 2.5 more make 3.1: three
        // particles now, and 0.1 is kept.
        if (std::isfinite(produced) && produced > 0) _owed += produced;
        const int count = FloorToInt(_owed);
        _owed -= std::floor(_owed);
        Spawn(count, activeSeconds, travel);
    }

    if (looping) {
        _time = Repeat(_time, LoopLength());
    } else if (_time > duration) {
        // Reached past the duration, not at it: BurstsBetween leaves out its end, so a burst at
        // exactly the duration still gets its step.
        _playing = false;
    }
}

/// How many particles the bursts from `from` up to, but not at, `to` give. A loop's `to` may lie cycles ahead.
int ParticleSystem::BurstsBetween(float from, float to) {
    const float cycle = looping ? LoopLength() : kInfinity;
    float count = 0;
    for (const ParticleBurst& burst : bursts) {
        // With a cycle of 1 and a step from 0.9 to 1.3, a burst at 0.2 is skipped at 0.2 and
        // counted at 1.2. Without looping, the infinite cycle ends this after one pass.
        for (float time = burst.time; time < to; time += cycle) {
            if (time >= from) count += burst.count.Draw(_random);
        }
    }
    return RoundToInt(count);
}

/// The particles are spread over the time and the way given, so that a fast emitter leaves a line and not clumps.
void ParticleSystem::Spawn(int count, float overSeconds, Vec2 travel) {
    count = std::min(count, maxParticles - ParticleCount());
    if (count <= 0) return;
    const Affine frame = Frame();
    for (int i = 1; i <= count; ++i) {
        // Of 4 particles the shares are 0.75, 0.5, 0.25 and 0, so the last is new and starts where
        // the system is now.
        const float earlier = 1 - static_cast<float>(i) / static_cast<float>(count);
        Particle particle = NewParticle(frame);
        particle.age = overSeconds * earlier;
        particle.position += particle.velocity * particle.age;
        if (space == ParticleSpace::World) particle.position -= travel * earlier;
        const bool sound = IsFinite(particle.position) && std::isfinite(particle.size);
        if (sound && particle.age < particle.lifetime) _cloud.Add(particle, *this);
    }
}

Particle ParticleSystem::NewParticle(const Affine& frame) {
    Particle particle;
    particle.position = PointInShape(frame);
    const bool radial = outward && particle.position != Vec2(0);
    const float heading = radial ? AngleOf(particle.position) : direction + _random.Range(-spread, spread) / 2;
    particle.velocity = DirectionOf(heading) * startSpeed.Draw(_random);
    particle.lifetime = lifetime.Draw(_random);
    particle.size = startSize.Draw(_random);
    particle.angle = startAngle.Draw(_random);
    particle.spin = spin.Draw(_random);
    particle.color = startColor * palette.Evaluate(_random.Value());
    particle.variant = _random.Value();

    if (space == ParticleSpace::World) {
        particle.position = frame.MapPoint(particle.position);
        particle.velocity = frame.MapVector(particle.velocity) + _velocity * inheritVelocity;
        // One factor for an uneven scale: 2 by 8 gives 4.
        particle.size *= std::sqrt(std::abs(frame.Determinant()));
    }
    return particle;
}

Vec2 ParticleSystem::PointInShape(const Affine& frame) {
    switch (shape) {
        case ParticleShape::Point: break;
        case ParticleShape::Circle: return _random.InsideUnitCircle() * radius;
        case ParticleShape::Ring: return _random.Direction() * radius;
        case ParticleShape::Line: return Perpendicular(DirectionOf(direction)) * _random.Range(-radius, radius);
        case ParticleShape::Box: return (Vec2{_random.Value(), _random.Value()} - 0.5f) * box;
        case ParticleShape::Sprite:
            // PointOn answers in the world, while NewParticle expects the system's own space.
            if (shapeSprite && shapeSprite->sprite) return frame.Inverse().MapPoint(PointOn(*shapeSprite, _random));
            break;
    }
    return Vec2(0);
}

} // namespace yard

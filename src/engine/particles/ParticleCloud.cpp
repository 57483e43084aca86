#include "engine/particles/ParticleCloud.h"

#include "engine/core/Noise.h"
#include "engine/particles/ParticleSettings.h"

namespace yard {
namespace {

constexpr float kGustsPerSecond = 2.5f;

/// A smoothly wandering push of about unit strength, different for each particle.
Vec2 Gust(const Particle& particle) {
    const float time = particle.age * kGustsPerSecond;
    const float course = particle.variant * 1000;
    return (Vec2(PerlinNoise(time, course), PerlinNoise(course, time + 0.5f)) - 0.5f) * 4.0f;
}

ParticleTrail TrailAt(Vec2 position) {
    ParticleTrail trail;
    trail.points.fill(position);
    return trail;
}

void Follow(ParticleTrail& trail, Vec2 position, float interval, float seconds) {
    trail.sinceLastPoint += seconds;
    // A long frame lays several points, on the straight way from the newest one.
    for (int laid = 0; trail.sinceLastPoint >= interval && laid < ParticleTrail::kPoints; ++laid) {
        const Vec2 next = Lerp(trail.points.front(), position, interval / trail.sinceLastPoint);
        std::shift_right(trail.points.begin(), trail.points.end(), 1);
        trail.points.front() = next;
        trail.sinceLastPoint -= interval;
    }
    trail.sinceLastPoint = std::min(trail.sinceLastPoint, interval);
}

} // namespace

void ParticleCloud::Add(const Particle& particle, const ParticleSettings& settings) {
    if (settings.trailSeconds > 0 && _trails.size() == _particles.size()) {
        _trails.push_back(TrailAt(particle.position));
    } else {
        _trails.clear();
    }
    _particles.push_back(particle);
}

void ParticleCloud::Clear() {
    _particles.clear();
    _trails.clear();
}

void ParticleCloud::Advance(const ParticleSettings& settings, Vec2 pull, float seconds) {
    const float keptSpeed = std::exp(-settings.drag * seconds);
    for (Particle& particle : _particles) {
        const Vec2 push = settings.turbulence == 0 ? pull : pull + Gust(particle) * settings.turbulence;
        particle.velocity = (particle.velocity + push * seconds) * keptSpeed;
        particle.position += particle.velocity * seconds;
        particle.angle += particle.spin * seconds;
        particle.age += seconds;
    }
    RemoveDead();

    if (settings.trailSeconds <= 0) return _trails.clear();
    while (_trails.size() < _particles.size()) _trails.push_back(TrailAt(_particles[_trails.size()].position));
    const float interval = settings.trailSeconds / ParticleTrail::kPoints;
    for (std::size_t i = 0; i < _trails.size(); ++i) Follow(_trails[i], _particles[i].position, interval, seconds);
}

void ParticleCloud::RemoveDead() {
    std::size_t kept = 0;
    for (std::size_t i = 0; i < _particles.size(); ++i) {
        if (_particles[i].age >= _particles[i].lifetime) continue;
        if (!_trails.empty()) _trails[kept] = _trails[i];
        _particles[kept++] = _particles[i];
    }
    _particles.resize(kept);
    if (!_trails.empty()) _trails.resize(kept);
}

} // namespace yard

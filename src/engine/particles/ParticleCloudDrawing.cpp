#include "engine/particles/ParticleCloud.h"
#include "engine/particles/ParticleSettings.h"
#include "engine/render/Batch.h"
#include "engine/render/Sprite.h"

namespace yard {
namespace {

/// A picture's place around its particle, for a size of 1: its longer side is 1 long.
Rect UnitRect(const Sprite* sprite) {
    if (!sprite) return {-0.5f, -0.5f, 1, 1};
    const Vec2 size = sprite->Size() / std::max(sprite->Size().x, sprite->Size().y);
    return Rect::FromMinMax(-sprite->Pivot() * size, (1.0f - sprite->Pivot()) * size);
}

float Progress(const Particle& particle) {
    return particle.age / particle.lifetime;
}

float CurrentSize(const Particle& particle, const ParticleSettings& settings) {
    return particle.size * (settings.sizeOverLife.Empty() ? 1 : settings.sizeOverLife.Evaluate(Progress(particle)));
}

Color CurrentColor(const Particle& particle, const ParticleSettings& settings, Color tint) {
    return particle.color * settings.colorOverLife.Evaluate(Progress(particle)) * tint;
}

std::size_t SpriteIndex(const Particle& particle, const ParticleSettings& settings) {
    const float choice = settings.animate ? Progress(particle) : particle.variant;
    const std::size_t count = std::max<std::size_t>(settings.sprites.size(), 1);
    return std::min(static_cast<std::size_t>(choice * static_cast<float>(count)), count - 1);
}

void AppendQuad(std::vector<Vertex>& vertices, const Particle& particle, const ParticleSettings& settings,
                const Rect& unit, Color tint) {
    const float size = CurrentSize(particle, settings);
    Vec2 min = unit.Min() * size;
    Vec2 max = unit.Max() * size;
    Vec2 right = DirectionOf(particle.angle);
    if (settings.faceVelocity || settings.stretch != 0) {
        const float speed = Length(particle.velocity);
        if (speed > 0) right = particle.velocity / speed;
        // A streak covers the way that the particle has come, so it never reaches behind its source.
        min.x -= speed * std::min(settings.stretch, particle.age);
    }
    const Vec2 up = Perpendicular(right);
    const Color color = CurrentColor(particle, settings, tint);
    for (const Vec2& corner : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)}) {
        const Vec2 offset = min + (max - min) * corner;
        vertices.push_back({particle.position + right * offset.x + up * offset.y, corner, color});
    }
}

/// A ribbon from the particle back along its path, narrowing and fading to nothing.
void AppendRibbon(std::vector<Vertex>& vertices, const Particle& particle, const ParticleTrail& trail, float width,
                  Color color) {
    Vec2 from = particle.position;
    Vec2 fromSide = Perpendicular(Normalized(particle.velocity)) * (width / 2);
    Color fromColor = color;
    for (int i = 0; i < ParticleTrail::kPoints; ++i) {
        const Vec2 to = trail.points[i];
        if (to == from) continue;
        const float left = 1 - static_cast<float>(i + 1) / ParticleTrail::kPoints;
        const Vec2 toSide = Perpendicular(Normalized(from - to)) * (width / 2 * left);
        const Color toColor = color.WithAlpha(color.a * left);
        vertices.insert(vertices.end(), {{from - fromSide, {0, 0}, fromColor},
                                         {from + fromSide, {0, 1}, fromColor},
                                         {to + toSide, {1, 1}, toColor},
                                         {to - toSide, {1, 0}, toColor}});
        from = to;
        fromSide = toSide;
        fromColor = toColor;
    }
}

/// Scratch space, emptied, so that drawing does not allocate.
std::vector<Vertex>& FreshVertices() {
    static std::vector<Vertex> vertices;
    vertices.clear();
    return vertices;
}

} // namespace

Box ParticleCloud::Extent(const ParticleSettings& settings) const {
    if (_particles.empty()) return {};
    Vec2 min(kInfinity);
    Vec2 max(-kInfinity);
    for (const Particle& particle : _particles) {
        // The pivot may lie in a corner of the picture.
        const float picture = std::abs(CurrentSize(particle, settings)) * std::numbers::sqrt2_v<float>;
        const Vec2 reach = picture + glm::abs(particle.velocity * settings.stretch);
        min = glm::min(min, particle.position - reach);
        max = glm::max(max, particle.position + reach);
    }
    for (const ParticleTrail& trail : _trails) {
        min = glm::min(min, trail.points.back());
        max = glm::max(max, trail.points.back());
    }
    return Box::FromMinMax(min, max);
}

void ParticleCloud::Draw(const ParticleSettings& settings, Batch& batch, Paint paint, Color tint) const {
    if (!_trails.empty()) DrawTrails(settings, batch, paint, tint);
    for (std::size_t index = 0; index < std::max<std::size_t>(settings.sprites.size(), 1); ++index) {
        paint.sprite = settings.sprites.empty() ? nullptr : settings.sprites[index].get();
        const Rect unit = UnitRect(paint.sprite);
        std::vector<Vertex>& vertices = FreshVertices();
        float largest = 0;
        for (const Particle& particle : _particles) {
            if (SpriteIndex(particle, settings) != index) continue;
            AppendQuad(vertices, particle, settings, unit, tint);
            largest = std::max(largest, CurrentSize(particle, settings));
        }
        if (largest <= 0) continue;
        if (paint.sprite) paint.unitsPerPixel = largest * unit.width / paint.sprite->TextureRect().width;
        batch.DrawQuads(paint, vertices);
    }
}

void ParticleCloud::DrawTrails(const ParticleSettings& settings, Batch& batch, const Paint& paint, Color tint) const {
    std::vector<Vertex>& vertices = FreshVertices();
    for (std::size_t i = 0; i < _trails.size(); ++i) {
        const Particle& particle = _particles[i];
        const float width = CurrentSize(particle, settings) * settings.trailWidth;
        AppendRibbon(vertices, particle, _trails[i], width, CurrentColor(particle, settings, tint));
    }
    if (!vertices.empty()) batch.DrawQuads(paint, vertices);
}

} // namespace yard

#pragma once

#include <memory>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Curve.h"
#include "engine/core/Gradient.h"
#include "engine/core/Math.h"
#include "engine/reflect/TypeInfo.h"

namespace yard {

class RandomStream;
class Sprite;

/// A number that each particle draws for itself. In JSON: a number, or [lower, upper].
class ParticleRange {
public:
    ParticleRange(float value = 0) : ParticleRange(value, value) {} // NOLINT(google-explicit-constructor)
    ParticleRange(float lower, float upper) : _lower(lower), _upper(upper) {}

    float Lower() const { return _lower * _scale; }
    float Upper() const { return _upper * _scale; }
    /// Scales the range so that it ends at `upper`. Its proportions survive a spell at zero.
    void SetMultiplier(float upper);
    float Draw(RandomStream& random) const;

private:
    float _lower;
    float _upper;
    float _scale = 1;
};

/// Particles emitted at once, in each cycle. In JSON: a count (at time 0), [time, count] or [time, least, most].
struct ParticleBurst {
    float time = 0;
    ParticleRange count;
};

enum class ParticleShape { Point, Circle, Ring, Line, Box, Sprite };
/// Whether particles stay behind when their system moves, or move with it.
enum class ParticleSpace { World, Local };
/// Whether a system takes its size from its own local scale alone, or from its ancestors' too.
enum class ParticleScaling { Own, Hierarchy };
/// What happens to the object once its system and those below it have played out.
enum class ParticleEndAction { None, Deactivate, Destroy };

/// How a ParticleSystem emits, moves and draws; docs/particles.md explains each field.
/// Any of them may be changed at any time. Those for new particles leave the living ones alone.
struct ParticleSettings {
    // Timing
    float duration = 1;
    float delay = 0;
    bool looping = false;
    bool prewarm = false;
    bool playOnEnable = true;
    bool unscaledTime = false;
    ParticleEndAction endAction = ParticleEndAction::None;

    // Emission
    bool emissionEnabled = true;
    float rateOverTime = 0;
    float rateOverDistance = 0;
    std::vector<ParticleBurst> bursts;
    int maxParticles = 1000;

    // Where they start and which way they go
    ParticleShape shape = ParticleShape::Point;
    float radius = 0.1f;
    Vec2 box{1, 1};
    float direction = 90;
    float spread = 360;
    bool outward = false;
    ParticleSpace space = ParticleSpace::World;
    ParticleScaling scaling = ParticleScaling::Own;

    // New particles
    ParticleRange lifetime = 1;
    ParticleRange startSpeed = 0;
    ParticleRange startSize = 0.2f;
    ParticleRange startAngle = 0;
    ParticleRange spin = 0;
    Color startColor = Color::White();
    Gradient palette;
    float inheritVelocity = 0;

    // Over their lives
    float gravity = 0;
    Vec2 wind{0, 0};
    float drag = 0;
    float turbulence = 0;
    Curve sizeOverLife;
    Gradient colorOverLife;

    // Looks
    std::vector<std::shared_ptr<Sprite>> sprites;
    bool animate = false;
    bool faceVelocity = false;
    float stretch = 0;
    float trailSeconds = 0;
    float trailWidth = 1;

    static void Describe(TypeBuilder<ParticleSettings>& type);
};

void FromJson(const Json& json, ParticleRange& range);
void ToJson(Json& json, const ParticleRange& range);
void FromJson(const Json& json, ParticleBurst& burst);
void ToJson(Json& json, const ParticleBurst& burst);
void Describe(EnumBuilder<ParticleShape>& type);
void Describe(EnumBuilder<ParticleSpace>& type);
void Describe(EnumBuilder<ParticleScaling>& type);
void Describe(EnumBuilder<ParticleEndAction>& type);

} // namespace yard

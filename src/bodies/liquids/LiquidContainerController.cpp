/*
 * Moves a set of particles in a box under gravity, the jolts of the body and their own repulsion,
 * and gives a shader eased copies of their positions. Steps write _particles and the loudness;
 * frames ease _particlePositions towards them and pass the loudness to the audio source; the draw
 * callback sends the copies on with fill and colour. Without fancy effects the particles are
 * neither placed nor moved, and the shader gets just colour, bounds and fill. The fill is set from
 * outside and is expected to lie between 0 and 1.
 */
#include "bodies/liquids/LiquidContainerController.h"

#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "interaction/preferences/PreferencesManager.h"

namespace yard {

namespace {

// The part of the gap to a particle that is left after a delta of 1. OnFrame raises it to the
// delta, so the easing does not depend on the frame rate: a delta of 1/60 closes about 13% of the
// gap.
constexpr float kSmoothing = 0.00025f;
constexpr float kNothing = 8 * kEpsilon;

const PropertyId& LiquidColor() {
    static const PropertyId id("_LiquidColor");
    return id;
}

} // namespace

void LiquidContainerController::Describe(TypeBuilder<LiquidContainerController>& type) {
    type.Field("body", &LiquidContainerController::body);
    type.Field("sloshingSource", &LiquidContainerController::sloshingSource);
    type.Field("sloshingIntensity", &LiquidContainerController::sloshingIntensity);
    type.Field("lowFidelityLiquid", &LiquidContainerController::lowFidelityLiquid);
    type.Field("container", &LiquidContainerController::container);
    type.Field("fillPercentage", &LiquidContainerController::fillPercentage);
    type.Field("particleRadius", &LiquidContainerController::particleRadius);
}

void LiquidContainerController::SetColor(Color color) {
    _color = color;
    if (_renderer) _renderer->properties.SetColor(LiquidColor(), color);
}

// The curve is 1 at half full and 0 at both ends; a quarter full gives 0.75 cubed, about 0.42.
// Simulate uses the same curve. Above a fill of 1 it turns negative.
float LiquidContainerController::TransformSoundVolume(float input) const {
    const float p = fillPercentage;
    return input * std::pow(4 * p - 4 * p * p, 3.0f);
}

void LiquidContainerController::AddForce(Vec2 force, float randomisation) {
    if (!_isFancy) return;
    const Vec2 local = GetTransform().InverseTransformVector(force);
    for (Particle& particle : _particles) particle.velocity += local * (1 - randomisation * Random::Value());
}

void LiquidContainerController::OnCreate() {
    _renderer = GetComponent<SpriteRenderer>();
    // Read once, so a later change of the preference does not reach this object.
    _isFancy = PreferencesManager::Current().fancyEffects;
    if (!_isFancy) {
        if (_renderer) _renderer->material = lowFidelityLiquid;
        return;
    }
    const Vec2 low = container.Min();
    const Vec2 high = container.Max();
    for (std::size_t i = 0; i < _particles.size(); ++i) {
        _particles[i].position = {Random::Range(low.x, high.x), Random::Range(low.y, high.y)};
        _particlePositions[i] = {_particles[i].position, 0, 0};
    }
}

void LiquidContainerController::OnStart() {
    if (sloshingSource) sloshingSource->SetEnabled(_isFancy);
    if (!_isFancy) return;
    // One step, then a plain copy, so that the first picture starts at the particles instead of
    // easing in from the origin.
    Simulate();
    for (std::size_t i = 0; i < _particles.size(); ++i) _particlePositions[i] = {_particles[i].position, 0, 0};
}

bool LiquidContainerController::NoNeedToSimulate() const {
    return !_isFancy || std::abs(fillPercentage) < kNothing || std::abs(fillPercentage - 1) < 1e-6f;
}

void LiquidContainerController::OnFrame() {
    if (NoNeedToSimulate()) {
        _volume = 0;
    } else {
        const float t = Clamp01(1 - std::pow(kSmoothing, Time::Delta()));
        for (std::size_t i = 0; i < _particles.size(); ++i) {
            const Vec2 at = LerpUnclamped(Vec2(_particlePositions[i]), _particles[i].position, t);
            _particlePositions[i] = {at, 0, 0};
        }
    }
    if (sloshingSource) sloshingSource->SetVolume(_volume);
}

void LiquidContainerController::OnStep() {
    if (NoNeedToSimulate() || (_renderer && !_renderer->IsVisible())) return;
    Simulate();
}

void LiquidContainerController::Simulate() {
    const Transform& frame = GetTransform();
    const Vec2 gravity = frame.InverseTransformVector(Physics::Gravity());
    const Vec2 velocity = body ? body->Velocity() : Vec2();
    // Old minus new: the liquid lags behind its vessel. A body that goes from 0 to 2 rightwards
    // gives -2, a push to the left. This must come before _preVelocity is overwritten.
    _acceleration = _preVelocity - velocity;
    _preVelocity = velocity;
    const Vec2 push = frame.InverseTransformVector(_acceleration);
    const float reach = OffsetRepulsionDistance();

    for (std::size_t i = 0; i < _particles.size(); ++i) {
        for (std::size_t j = 0; j < _particles.size(); ++j) {
            if (i == j) continue;
            const Vec2 d = _particles[j].position - _particles[i].position;
            const float s = LengthSquared(d);
            // Two particles on one spot have no direction to part in, and the division below would
            // be by zero, so one is nudged at random.
            if (s == 0) {
                _particles[i].position += Random::InsideUnitCircle() * 0.01f;
            } else if (std::sqrt(s) < 1.5f * reach) {
                // Each pair comes up twice, once from either side, and each time only particle i
                // is pushed, away from j. At half full the reach is 0.11, so this acts within
                // 0.165.
                _particles[i].velocity += d / std::sqrt(s) / (s + 1) * -kRepulsionForce;
            }
        }
    }
    const Vec2 low = container.Min();
    const Vec2 high = container.Max();
    const float gravityScale = body ? body->GravityScale() : 1;
    const auto edge = [](float x) { return 0.5f / ((std::abs(x) + 1) * (std::abs(x) + 1)) * kRepulsionForce; };
    float motion = 0;
    for (Particle& particle : _particles) {
        Vec2& at = particle.position;
        Vec2& v = particle.velocity;
        // Tested before the clamp, which would hide that the particle had left the box. The move
        // further down may carry it out again until the next step.
        if (at.x < low.x || at.x > high.x) v.x = 0;
        if (at.y < low.y || at.y > high.y) v.y = 0;
        at = glm::clamp(at, low, high);
        at += v * 0.1f;
        v = v * 0.95f + push * 0.25f;
        v += gravity * gravityScale * 0.002f;
        motion += LengthSquared(v);
        if (at.x - low.x < reach) v.x += edge(at.x - low.x);
        if (at.y - low.y < reach) v.y += edge(at.y - low.y);
        if (high.x - at.x < reach) v.x -= edge(high.x - at.x);
        if (high.y - at.y < reach) v.y -= edge(high.y - at.y);
    }
    const float p = fillPercentage;
    const float fill = std::pow(4 * p - 4 * p * p, 3.0f);
    // 0.0625 is 1/16, which makes the sum a mean over 16 particles; it has to follow
    // kParticleCount. The volume closes 60% of its gap each step: from 0 towards 1 it reaches 0.6,
    // then 0.84.
    _volume += (motion * 0.0625f * sloshingIntensity * fill - _volume) * 0.6f;
}

void LiquidContainerController::OnWillDraw() {
    if (!_renderer) _renderer = GetComponent<SpriteRenderer>();
    if (!_renderer) return;
    WriteShaderValues();
}

void LiquidContainerController::WriteShaderValues() {
    static const PropertyId kParticles("_Particles");
    static const PropertyId kParticleCountId("_ParticleCount");
    static const PropertyId kClipThreshold("_ClipThreshold");
    static const PropertyId kUvBounds("_UvBounds");
    static const PropertyId kFill("_Fill");
    PropertyBlock& block = _renderer->properties;
    block.SetColor(LiquidColor(), _color);
    const Vec2 low = container.Min();
    const Vec2 high = container.Max();
    // The shift turns a local -0.5 into 0 and 0.5 into 1.
    block.SetVector(kUvBounds, {low.x + 0.5f, low.y + 0.5f, high.x + 0.5f, high.y + 0.5f});
    if (!_isFancy) {
        block.SetFloat(kFill, fillPercentage);
        return;
    }
    block.SetVectorArray(kParticles, _particlePositions);
    block.SetFloat(kParticleCountId, static_cast<float>(kParticleCount));
    block.SetFloat(kClipThreshold, GetClipThreshold());
    block.SetFloat(kFill, fillPercentage);
}

} // namespace yard

#pragma once

#include <array>
#include <memory>

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/scene/Component.h"

namespace yard {

class AudioSource;
class Material;
class Rigidbody;
class SpriteRenderer;

/// Draws what a vessel holds: a few particles slosh in its box when it moves, and the shader draws a surface through
/// them. Sits on the vessel's liquid picture; the vessel sets the fill and the colour.
class LiquidContainerController final : public Component {
public:
    static constexpr int kParticleCount = 16;
    static constexpr float kRepulsionDistance = 0.01f;
    static constexpr float kRepulsionForce = 0.07f;

    struct Particle {
        Vec2 position;
        Vec2 velocity;
    };

    Ref<Rigidbody> body;
    Ref<AudioSource> sloshingSource;
    float sloshingIntensity = 1;
    /// Drawn instead of the sloshing when fancy effects are off.
    std::shared_ptr<Material> lowFidelityLiquid;
    /// In the vessel's own frame.
    Box container{{0, 0}, {0.5f, 0.5f}};
    float fillPercentage = 0;
    float particleRadius = 1;

    static void Describe(TypeBuilder<LiquidContainerController>& type);

    Color GetColor() const { return _color; }
    void SetColor(Color color);
    float GetClipThreshold() const { return (1 - fillPercentage) / std::max(particleRadius, 0.01f); }
    /// Silent when empty or full, loudest half full.
    float TransformSoundVolume(float input) const;
    void AddForce(Vec2 force, float randomisation = 0);

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnStep() override;
    void OnWillDraw() override;

    float OffsetRepulsionDistance() const { return fillPercentage * 0.2f + 0.01f; }
    bool NoNeedToSimulate() const;
    void Simulate();
    void WriteShaderValues();

    Ref<SpriteRenderer> _renderer;
    bool _isFancy = false;
    std::array<Particle, kParticleCount> _particles{};
    std::array<Vec4, kParticleCount> _particlePositions{};
    Vec2 _acceleration;
    Vec2 _preVelocity;
    Color _color{0, 0, 0, 0};
    float _volume = 0;
};

} // namespace yard

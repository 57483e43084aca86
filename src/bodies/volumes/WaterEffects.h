#pragma once

#include "engine/core/Geometry.h"
#include "engine/scene/Component.h"
#include "world/Messages.h"

namespace yard {

class AudioSource;
class ParticleSystem;

/// The size and force of a splash.
struct SplashShape {
    float radius = 0;
    /// Each particle system draws its own, up to 1.4 times this.
    float dropSize = 0;
    float speed = 0;
};

/// Makes a splash that flies along `direction`, mirrored upwards.
SceneObject& SpawnSplash(SceneObject& original, Vec2 position, Vec2 direction, const SplashShape& shape);

/// Throws up a splash where a bullet hits its object.
class WaterImpactBehaviour final : public Component, public Messages::IShot {
public:
    Ref<SceneObject> splash;
    float volumeDenominator = 25;
    bool affectVolume = true;

    static void Describe(TypeBuilder<WaterImpactBehaviour>& type);

    void OnShot(const Shot& shot) override;
};

/// The sound of water, which grows as the camera nears a region and rises from its bottom.
class WaterSoundBehaviour final : public Component {
public:
    Ref<AudioSource> audioSource;
    /// In local space.
    Box audioRect;
    /// How far outside the region it is heard.
    float softRange = 20;

    static void Describe(TypeBuilder<WaterSoundBehaviour>& type);

private:
    void OnFrame() override;
};

/// Raises a splash on the surface above a blast. The explosion fills it in before it starts.
class UnderwaterExplosionBehaviour final : public Component {
public:
    /// The height of the surface.
    float givenTop = 0;
    float maxDistanceToSurface = 0;
    bool doSplash = true;
    Ref<ParticleSystem> splash;

    static void Describe(TypeBuilder<UnderwaterExplosionBehaviour>& type);

private:
    void OnStart() override;
    Routine SplashAfter(float seconds);
};

} // namespace yard

#pragma once

#include "devices/weapons/Shootingcontroller.h"
#include "sound/IAudioSourceWrapper.h"
#include "sound/SoundName.h"

namespace yard {

class ParticleSystem;
class PhysicalBeh;
class SoundManagerWrapper;

/// Sprays a fan of rays that set fire to what is near their ends, or put it out. While wet it only makes a show.
class Flamethrower final : public Shootingcontroller {
public:
    enum class SprayEffect { Ignite, Extinguish };

    /// Instantiated below the muzzle.
    Ref<SceneObject> sprayTemplate;
    Ref<Transform> muzzle;
    SprayEffect effect = SprayEffect::Ignite;
    LayerMask rayLayers;
    /// The origin of the fan, in local space.
    Vec2 point;
    int rayCount = 16;
    float range = 5;
    /// The opening of the fan, in degrees.
    float angle = 30;
    SoundName soundName = SoundName::None;

    static void Describe(TypeBuilder<Flamethrower>& type);
    void Construct(SoundManagerWrapper& sounds) { _sounds = &sounds; }

    /// A spray has no barrel.
    Vec2 BarrelPosition() const override { return {}; }
    /// Keeps it spraying for another moment.
    void Shoot() override;
    void ObjectMirrored() override;
    bool IsSpraying() const;

private:
    void OnCreate() override;
    void OnFrame() override;
    void OnDisable() override;

    void StartSpray();
    void StopSpray();
    void CastVolley();
    void Treat(PhysicalBeh& object, Vec2 direction) const;

    SoundManagerWrapper* _sounds = nullptr;
    Ref<PhysicalBeh> _phys;
    Ref<ParticleSystem> _spray;
    SoundVoice _voice;
    /// Since the last volley.
    float _time = 0;
    float _shootEndTime = 0;
};
void Describe(EnumBuilder<Flamethrower::SprayEffect>& type);

} // namespace yard

#pragma once

#include <memory>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/core/Ref.h"

namespace yard {

class AudioClip;
class MaterialImpactProperties;
class PhysicsMaterial;
class SceneObject;

/// What an object is made of. Shared by many objects and never changed.
class PhysicalProperties final : public Asset {
public:
    std::shared_ptr<PhysicsMaterial> physicMaterial;

    // As a stabber
    bool sharp = false;
    /// Raises the speed that a stab needs, and the force that holds it.
    float sharpForceThresholdMultiplier = 1;
    float lodgeStrengthMultiplier = 1;

    // As a victim of blades and bullets
    float sharpMinSpeedMultiplier = 1;
    float sharpConnectionStrengthMultiplier = 1;
    /// 0..1; only above 0.01 can it be stabbed.
    float softness = 0;
    float bulletSpeedAbsorptionPower = 0;
    float brittleness = 0;

    float buoyancy = 0;
    float magneticAttractionIntensity = 0;
    bool conducting = false;

    // Heat
    /// Compared with noise that centres on 0.5, so small values almost never catch. At 0 it never burns.
    float flammability = 0;
    float burnrate = 0;
    /// °C; not 0.
    float burningTemperatureThreshold = 5000;
    /// How much the visible fire grows or fades in a second.
    float burnIntensityRate = 0.1f;
    /// Not 0.
    float heatTransferSpeedMultiplier = 1;

    // Sounds and effects
    std::vector<std::shared_ptr<AudioClip>> sizzleSounds;
    float impactIntensityMutliplier = 1;
    float hitVolumeMultiplier = 1;
    std::shared_ptr<AudioClip> slidingLoop;
    std::vector<std::shared_ptr<AudioClip>> stabSound;
    Ref<SceneObject> shotImpact;
    std::shared_ptr<MaterialImpactProperties> impactProperties;
    bool isPoolable = false;

    static void Describe(TypeBuilder<PhysicalProperties>& type);
};

} // namespace yard

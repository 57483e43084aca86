#pragma once

#include <vector>

#include "engine/assets/Asset.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/scene/Layers.h"
#include "sound/SoundName.h"

namespace yard {

class SceneObject;
class SoundManagerWrapper;

/// Base of the tables that say what is heard and seen when something happens to an object.
class BaseImpactProperties : public Asset {
public:
    struct ImpactData {
        enum class UsingType { None, Random, All };

        UsingType soundUsing = UsingType::None;
        std::vector<SoundName> sounds;
        UsingType vfxUsing = UsingType::None;
        std::vector<Ref<SceneObject>> vfxes;

        static void Describe(TypeBuilder<ImpactData>& type);
    };
};
using ImpactData = BaseImpactProperties::ImpactData;
void Describe(EnumBuilder<ImpactData::UsingType>& type);

class MaterialImpactProperties final : public BaseImpactProperties {
public:
    ImpactData softImpact;
    ImpactData hardImpact;
    ImpactData shotImpact;
    ImpactData stabImpact;
    ImpactData slidingImpact;
    ImpactData sizzlingImpact;
    ImpactData hitByWeaponImpact;

    static void Describe(TypeBuilder<MaterialImpactProperties>& type);
};

class ObjectImpactProperties final : public BaseImpactProperties {
public:
    struct LayerImpactRecord {
        LayerMask layers;
        ImpactData impactData;

        static void Describe(TypeBuilder<LayerImpactRecord>& type);
    };
    struct LayersImpactData {
        std::vector<LayerImpactRecord> impactRecords;

        static void Describe(TypeBuilder<LayersImpactData>& type);
    };

    /// By the layer of what it hits.
    LayersImpactData hitImpacts;
    ImpactData slashImpact;
    ImpactData endSlashImpact;
    ImpactData cantSlashImpact;

    static void Describe(TypeBuilder<ObjectImpactProperties>& type);
};

namespace ImpactPropertiesExtensions {

void CreateImpactSound(const ImpactData& impact, SoundManagerWrapper& sounds, float volumeFactor = 1);
/// The factor multiplies the scale that an effect has, so a pooled one needs a PoolableSizeHelper.
void CreateImpactEffect(const ImpactData& impact, Vec2 position, float degrees, float scaleFactor = 1);

} // namespace ImpactPropertiesExtensions

namespace ObjectImpactPropertiesExtensions {

/// Plays the first record that lists the layer.
void CreateImpactSound(const ObjectImpactProperties::LayersImpactData& impacts, SoundManagerWrapper& sounds, int layer);

} // namespace ObjectImpactPropertiesExtensions

} // namespace yard

/*
 * Turns impact tables into sounds and visual effects. The Describe functions register the tables'
 * fields by name. A caller hands the ImpactData of what happened to CreateImpactSound or
 * CreateImpactEffect; both leave early when there is nothing to use, and otherwise let UseEntries
 * apply one random entry or the whole list. The overload that takes a layer first looks for the
 * record of that layer and then passes its data on at full volume. Nothing is remembered between
 * calls.
 */
#include "world/physical/ImpactProperties.h"

#include <stdexcept>

#include "engine/core/Random.h"
#include "engine/scene/SceneObject.h"
#include "sound/IAudioSourceWrapper.h"
#include "sound/SoundManagerWrapper.h"
#include "world/pools/PoolGenerator.h"
#include "world/utils/UtilsObjects.h"

namespace yard {

// The names stand in the order of the enumerators, so a new enumerator needs its name at the same
// place.
void Describe(EnumBuilder<ImpactData::UsingType>& type) {
    type.Names({"None", "Random", "All"});
}

void BaseImpactProperties::ImpactData::Describe(TypeBuilder<ImpactData>& type) {
    type.Field("soundUsing", &ImpactData::soundUsing);
    type.Field("sounds", &ImpactData::sounds);
    type.Field("vfxUsing", &ImpactData::vfxUsing);
    type.Field("vfxes", &ImpactData::vfxes);
}

void MaterialImpactProperties::Describe(TypeBuilder<MaterialImpactProperties>& type) {
    // BaseImpactProperties has no fields of its own, so the description goes straight to Asset.
    type.Base<Asset>();
    type.Field("softImpact", &MaterialImpactProperties::softImpact);
    type.Field("hardImpact", &MaterialImpactProperties::hardImpact);
    type.Field("shotImpact", &MaterialImpactProperties::shotImpact);
    type.Field("stabImpact", &MaterialImpactProperties::stabImpact);
    type.Field("slidingImpact", &MaterialImpactProperties::slidingImpact);
    type.Field("sizzlingImpact", &MaterialImpactProperties::sizzlingImpact);
    type.Field("hitByWeaponImpact", &MaterialImpactProperties::hitByWeaponImpact);
}

void ObjectImpactProperties::LayerImpactRecord::Describe(TypeBuilder<LayerImpactRecord>& type) {
    type.Field("layers", &LayerImpactRecord::layers);
    type.Field("impactData", &LayerImpactRecord::impactData);
}

void ObjectImpactProperties::LayersImpactData::Describe(TypeBuilder<LayersImpactData>& type) {
    type.Field("impactRecords", &LayersImpactData::impactRecords);
}

void ObjectImpactProperties::Describe(TypeBuilder<ObjectImpactProperties>& type) {
    type.Base<Asset>();
    type.Field("hitImpacts", &ObjectImpactProperties::hitImpacts);
    type.Field("slashImpact", &ObjectImpactProperties::slashImpact);
    type.Field("endSlashImpact", &ObjectImpactProperties::endSlashImpact);
    type.Field("cantSlashImpact", &ObjectImpactProperties::cantSlashImpact);
}

namespace {

/// Calls `use` with one entry at random, or with each in order.
template <class Entry, class Use>
void UseEntries(ImpactData::UsingType using_, const std::vector<Entry>& entries, Use use) {
    switch (using_) {
        case ImpactData::UsingType::None: return;
        case ImpactData::UsingType::Random:
            // The draw indexes the list without a check, so the list must not be empty; both
            // callers make sure of that first.
            use(entries[static_cast<std::size_t>(Random::RangeInt(0, static_cast<int>(entries.size())))]);
            return;
        case ImpactData::UsingType::All:
            for (const Entry& entry : entries) use(entry);
            return;
    }
    // Reached only by a value that is none of the three enumerators.
    throw std::out_of_range("Unknown way of using an impact's entries");
}

} // namespace

namespace ImpactPropertiesExtensions {

void CreateImpactSound(const ImpactData& impact, SoundManagerWrapper& sounds, float volumeFactor) {
    if (impact.sounds.empty() || impact.soundUsing == ImpactData::UsingType::None) return;
    UseEntries(impact.soundUsing, impact.sounds, [&](SoundName name) {
        // The factor scales the volume that the voice already has: 0.8 with a factor of 0.5 ends
        // at 0.4. A sound that yields no voice is passed over.
        if (const SoundVoice voice = sounds.Play(name)) voice->SetVolume(voice->Volume() * volumeFactor);
    });
}

void CreateImpactEffect(const ImpactData& impact, Vec2 position, float degrees, float scaleFactor) {
    if (impact.vfxes.empty() || impact.vfxUsing == ImpactData::UsingType::None) return;
    UseEntries(impact.vfxUsing, impact.vfxes, [&](const Ref<SceneObject>& effectTemplate) {
        // An empty reference still counts as an entry, so a random draw that lands on it shows
        // nothing.
        if (!effectTemplate) return;
        Transform& effect = PoolGenerator::Spawn(*effectTemplate, position).GetTransform();
        effect.SetLocalScale(effect.LocalScale() * scaleFactor);
        effect.SetLocalAngle(degrees);
    });
}

} // namespace ImpactPropertiesExtensions

namespace ObjectImpactPropertiesExtensions {

void CreateImpactSound(const ObjectImpactProperties::LayersImpactData& impacts, SoundManagerWrapper& sounds,
                       int layer) {
    for (const ObjectImpactProperties::LayerImpactRecord& record : impacts.impactRecords) {
        if (!Utils::HasLayer(record.layers, layer)) continue;
        // The search ends at this record even if it has no sounds. With records for layers 8 and 9
        // and then for 9 alone, a hit on layer 9 uses the first.
        ImpactPropertiesExtensions::CreateImpactSound(record.impactData, sounds, 1);
        return;
    }
}

} // namespace ObjectImpactPropertiesExtensions

} // namespace yard

/*
 * Describes a tree of sound categories for loading, and offers a walk over its sounds, a count of
 * them and a clean-up. The walk and the clean-up call themselves with a category's children, and
 * take a null list to mean the root.
 */
#include "sound/config/HierarchicalSoundsConfig.h"

#include "engine/reflect/TypeBuilder.h"

namespace yard {

namespace {

void RemoveEmpty(std::vector<Sound>& sounds) {
    // Null configs go first, so a sound that held nothing else is empty by the next line and is
    // removed too. A sound with one null and one real config stays, with the real one.
    for (Sound& sound : sounds) std::erase(sound.soundConfigs, nullptr);
    std::erase_if(sounds, [](const Sound& sound) { return sound.soundConfigs.empty(); });
}

} // namespace

void Sound::Describe(TypeBuilder<Sound>& type) {
    type.Field("SoundEventName", &Sound::soundEventName);
    type.Field("SoundConfigs", &Sound::soundConfigs);
}

void SoundCategory::Describe(TypeBuilder<SoundCategory>& type) {
    type.Field("SoundCategoryName", &SoundCategory::soundCategoryName);
    type.Field("SoundCategories", &SoundCategory::soundCategories);
    type.Field("Sounds", &SoundCategory::sounds);
}

void HierarchicalSoundsConfig::Describe(TypeBuilder<HierarchicalSoundsConfig>& type) {
    type.Base<Asset>();
    type.Field("Mixer", &HierarchicalSoundsConfig::mixer);
    type.Field("SoundCategories", &HierarchicalSoundsConfig::soundCategories);
    type.Field("Sounds", &HierarchicalSoundsConfig::sounds);
}

void HierarchicalSoundsConfig::WalkRecursively(FunctionRef<void(const Sound&)> action,
                                               const std::vector<SoundCategory>* categories) const {
    // Root sounds are visited only in the outermost call, since nested calls pass a list, even if
    // an empty one.
    if (!categories) std::ranges::for_each(sounds, action);
    for (const SoundCategory& category : categories ? *categories : soundCategories) {
        // Sub-categories come before the category's own sounds. With r at the root, a in category
        // A and b in its child B, the order is r, b, a.
        WalkRecursively(action, &category.soundCategories);
        std::ranges::for_each(category.sounds, action);
    }
}

int HierarchicalSoundsConfig::GetCount() const {
    int count = 0;
    // Counts sounds and not their configs, so a sound without configs counts as well.
    WalkRecursively([&](const Sound&) { ++count; });
    return count;
}

void HierarchicalSoundsConfig::RemoveEmptyEntries(std::vector<SoundCategory>* categories) {
    if (!categories) RemoveEmpty(sounds);
    for (SoundCategory& category : categories ? *categories : soundCategories) {
        RemoveEmptyEntries(&category.soundCategories);
        // Categories stay even when nothing is left in them. Erasing moves the remaining sounds,
        // so references to them must not be kept across this call.
        RemoveEmpty(category.sounds);
    }
}

} // namespace yard

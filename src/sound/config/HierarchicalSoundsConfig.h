#pragma once

#include "framework/singletons/AssetSingleton.h"
#include "sound/config/SoundConfig.h"

namespace yard {

/// A sound event: each play picks one of its configs.
struct Sound {
    /// The key of a SoundName.
    std::string soundEventName;
    std::vector<std::shared_ptr<SoundConfig>> soundConfigs;

    static void Describe(TypeBuilder<Sound>& type);
};

/// Only orders the events for whoever edits them.
struct SoundCategory {
    std::string soundCategoryName;
    std::vector<SoundCategory> soundCategories;
    std::vector<Sound> sounds;

    static void Describe(TypeBuilder<SoundCategory>& type);
};

/// The game's sound events and their mixer.
class HierarchicalSoundsConfig final : public AssetSingleton<HierarchicalSoundsConfig> {
public:
    std::shared_ptr<AudioMixer> mixer;
    std::vector<SoundCategory> soundCategories;
    std::vector<Sound> sounds;

    static void Describe(TypeBuilder<HierarchicalSoundsConfig>& type);

    /// Visits the top-level events first; within a category, its sub-categories come before its own events.
    /// Given categories, it visits only those.
    void WalkRecursively(FunctionRef<void(const Sound&)> action,
                         const std::vector<SoundCategory>* categories = nullptr) const;
    int GetCount() const;
    /// Drops missing configs, and then the events that have none.
    void RemoveEmptyEntries(std::vector<SoundCategory>* categories = nullptr);
};

} // namespace yard

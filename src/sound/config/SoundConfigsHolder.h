#pragma once

#include "framework/helpers/SerializableDictionary.h"
#include "framework/singletons/AssetSingleton.h"
#include "sound/config/SoundConfig.h"

namespace yard {

using SoundDictionary = SerializableDictionary<std::string, std::shared_ptr<SoundConfig>>;

/// The sounds that every sound manager knows from the start. The asset must exist, but may be empty.
class SoundConfigsHolder final : public AssetSingleton<SoundConfigsHolder> {
public:
    static void Describe(TypeBuilder<SoundConfigsHolder>& type);

    const SoundDictionary& PresetSoundConfigs() const { return _presetSoundConfigs; }
    int Size() const { return _presetSoundConfigs.Count(); }
    /// A key that is taken keeps its entry, with a warning.
    void Add(const std::string& key, std::shared_ptr<SoundConfig> config);
    bool IsEveryEntryValid() const;

private:
    SoundDictionary _presetSoundConfigs;
};

/// Sounds that can be added to a running manager, and removed again, as a whole.
class InterchangeableSoundConfigsHolder final : public Asset {
public:
    static void Describe(TypeBuilder<InterchangeableSoundConfigsHolder>& type);

    /// Null if the asset says so.
    const std::shared_ptr<SoundDictionary>& PresetSoundConfigs() const { return _presetSoundConfigs; }
    int Size() const { return Required(_presetSoundConfigs).Count(); }
    void Add(const std::string& key, std::shared_ptr<SoundConfig> config);
    void Remove(const std::string& key);

private:
    std::shared_ptr<SoundDictionary> _presetSoundConfigs = std::make_shared<SoundDictionary>();
};

} // namespace yard

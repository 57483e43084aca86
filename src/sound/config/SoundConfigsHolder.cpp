/*
 * Edits and checks the two kinds of asset that map sound keys to configs. Both add entries through
 * AddOnce, which keeps the first config for a key. The interchangeable holder's table may be null,
 * so it goes through Required before it is changed.
 */
#include "sound/config/SoundConfigsHolder.h"

namespace yard {

namespace {

void AddOnce(SoundDictionary& table, const std::string& key, std::shared_ptr<SoundConfig> config) {
    if (table.ContainsKey(key)) return Log::Warning("Config Holder already has an entry with key: {}", key);
    table.Add(key, std::move(config));
}

} // namespace

void SoundConfigsHolder::Describe(TypeBuilder<SoundConfigsHolder>& type) {
    type.Base<Asset>();
    type.Field("presetSoundConfigs", &SoundConfigsHolder::_presetSoundConfigs);
}

void SoundConfigsHolder::Add(const std::string& key, std::shared_ptr<SoundConfig> config) {
    AddOnce(_presetSoundConfigs, key, std::move(config));
}

bool SoundConfigsHolder::IsEveryEntryValid() const {
    // A null config counts as invalid. An empty table passes, since all_of is true when there are
    // no elements.
    return std::ranges::all_of(_presetSoundConfigs.Values(),
                               [](const auto& config) { return config && config->IsValidConfig(); });
}

void InterchangeableSoundConfigsHolder::Describe(TypeBuilder<InterchangeableSoundConfigsHolder>& type) {
    type.Base<Asset>();
    type.Field("presetSoundConfigs", &InterchangeableSoundConfigsHolder::_presetSoundConfigs);
}

void InterchangeableSoundConfigsHolder::Add(const std::string& key, std::shared_ptr<SoundConfig> config) {
    AddOnce(Required(_presetSoundConfigs), key, std::move(config));
}

void InterchangeableSoundConfigsHolder::Remove(const std::string& key) {
    // Remove reports whether the key was there, so one lookup serves both the removal and the
    // warning.
    if (!Required(_presetSoundConfigs).Remove(key)) Log::Warning("There is no entry with this key: {}", key);
}

} // namespace yard

/*
 * Resolves a key to a config across the manager's own map and a list of added tables, and records
 * limits as configs come in. The own map and the limit map are held by reference, so they must
 * outlive the provider. Added tables are shared, not copied: later edits to a holder's table show
 * up in lookups, but limits are noted only at the time of adding.
 */
#include "sound/config/SoundDictionaryProvider.h"

namespace yard {

namespace {

/// Null, with a warning, if there is none.
std::shared_ptr<SoundDictionary> TableOf(const InterchangeableSoundConfigsHolder* holder) {
    if (!holder) {
        Log::Warning("ConfigsHolder is null");
        return nullptr;
    }
    if (!holder->PresetSoundConfigs()) Log::Warning("Dictionary in {} is null", holder->AssetName());
    return holder->PresetSoundConfigs();
}

} // namespace

std::shared_ptr<ISoundConfig> SoundDictionaryProvider::GetSoundConfig(const std::string& key) const {
    // A key found here ends the search even if its config is null, so such an entry hides the same
    // key in the added tables.
    if (const auto own = _soundConfigs.find(key); own != _soundConfigs.end()) return own->second;
    for (const auto& table : _additionalDictionaries) {
        if (const auto* config = table->TryGetValue(key)) return *config;
    }
    return nullptr;
}

bool SoundDictionaryProvider::TryGetSoundConfig(const std::string& key, std::shared_ptr<ISoundConfig>& config) const {
    config = GetSoundConfig(key);
    return config != nullptr;
}

void SoundDictionaryProvider::AddSound(const std::string& key, std::shared_ptr<AudioClip> clip,
                                       std::optional<int> limit, bool replaceIfExists) {
    const auto config = SoundConfig::ForClip(std::move(clip));
    // A missing limit becomes -1, which NoteLimit ignores because it records only values above 0.
    config->SetSoundLimit(limit.value_or(-1));
    AddSound(key, config, replaceIfExists);
}

void SoundDictionaryProvider::AddSound(const std::string& key, std::shared_ptr<ISoundConfig> config,
                                       bool replaceIfExists) {
    if (ContainsSound(key) && !replaceIfExists) return;
    // This comes after the early return, so a rejected sound leaves the limit alone, and before
    // the move below, which empties config.
    NoteLimit(key, config.get());
    _soundConfigs[key] = std::move(config);
}

void SoundDictionaryProvider::AddDictionary(const std::shared_ptr<InterchangeableSoundConfigsHolder>& holder) {
    const auto table = TableOf(holder.get());
    if (!table) return;
    // Tables are compared by pointer, so equal contents in two separate tables don't count as a
    // duplicate.
    if (std::ranges::count(_additionalDictionaries, table) > 0) {
        return Log::Warning("SoundManager already contains dictionary {}", holder->AssetName());
    }
    _additionalDictionaries.push_back(table);
    for (const auto& [key, config] : *table) NoteLimit(key, config.get());
}

void SoundDictionaryProvider::RemoveDictionary(const std::shared_ptr<InterchangeableSoundConfigsHolder>& holder) {
    const auto table = TableOf(holder.get());
    // TableOf has already warned about a null table, so that case stays silent here.
    if (table && std::erase(_additionalDictionaries, table) == 0) {
        Log::Warning("SoundManager doesn't have dictionary {}", holder->AssetName());
    }
}

void SoundDictionaryProvider::NoteLimit(const std::string& key, const ISoundConfig* config) {
    if (config && config->SoundLimit() > 0) _soundsLimiter[key] = config->SoundLimit();
}

} // namespace yard

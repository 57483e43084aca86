#pragma once

#include "sound/SoundTables.h"
#include "sound/config/SoundConfigsHolder.h"

namespace yard {

/// Finds configs by key: in the manager's own table, then in the added ones in the order they came. It also notes
/// each key's voice limit, which then stays for good.
class ISoundDictionaryProvider {
public:
    virtual ~ISoundDictionaryProvider() = default;

    /// Null if no table has the key.
    virtual std::shared_ptr<ISoundConfig> GetSoundConfig(const std::string& key) const = 0;
    virtual bool TryGetSoundConfig(const std::string& key, std::shared_ptr<ISoundConfig>& config) const = 0;
    virtual void AddSound(const std::string& key, std::shared_ptr<AudioClip> clip, std::optional<int> limit = {},
                          bool replaceIfExists = false) = 0;
    virtual void AddSound(const std::string& key, std::shared_ptr<ISoundConfig> config,
                          bool replaceIfExists = false) = 0;
    /// Looks at the own table only.
    virtual bool ContainsSound(const std::string& key) const = 0;
    virtual void AddDictionary(const std::shared_ptr<InterchangeableSoundConfigsHolder>& holder) = 0;
    virtual void RemoveDictionary(const std::shared_ptr<InterchangeableSoundConfigsHolder>& holder) = 0;
};

class SoundDictionaryProvider final : public ISoundDictionaryProvider {
public:
    SoundDictionaryProvider(SoundConfigMap& soundConfigs, SoundLimitMap& soundsLimiter)
        : _soundConfigs(soundConfigs), _soundsLimiter(soundsLimiter) {}

    std::shared_ptr<ISoundConfig> GetSoundConfig(const std::string& key) const override;
    bool TryGetSoundConfig(const std::string& key, std::shared_ptr<ISoundConfig>& config) const override;
    void AddSound(const std::string& key, std::shared_ptr<AudioClip> clip, std::optional<int> limit,
                  bool replaceIfExists) override;
    void AddSound(const std::string& key, std::shared_ptr<ISoundConfig> config, bool replaceIfExists) override;
    bool ContainsSound(const std::string& key) const override { return _soundConfigs.contains(key); }
    void AddDictionary(const std::shared_ptr<InterchangeableSoundConfigsHolder>& holder) override;
    void RemoveDictionary(const std::shared_ptr<InterchangeableSoundConfigsHolder>& holder) override;

private:
    void NoteLimit(const std::string& key, const ISoundConfig* config);

    SoundConfigMap& _soundConfigs;
    SoundLimitMap& _soundsLimiter;
    std::vector<std::shared_ptr<SoundDictionary>> _additionalDictionaries;
};

} // namespace yard

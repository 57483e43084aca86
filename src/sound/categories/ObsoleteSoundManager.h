/*
 * Keeps the serialized fields of the former component and gives read access to the configs, the
 * limits and the preset holder. Nothing here acts on the values: they are filled in through the
 * field descriptions and then read by whoever needs them.
 */
#pragma once

#include "framework/singletons/SingletonComponent.h"
#include "sound/SoundTables.h"
#include "sound/config/SoundConfigsHolder.h"
#include "sound/keyed/AudioSourceWrapper.h"

namespace yard::Obsolete {

/// The settings of the keyed manager from when it was a component, so that old scenes still load. It plays nothing.
class SoundManager final : public SingletonComponent<SoundManager> {
public:
    static void Describe(TypeBuilder<SoundManager>& type) {
        // The registered name carries the namespace, which sets it apart from other classes called
        // SoundManager.
        type.Named("Obsolete.SoundManager");
        // The strings tie stored data to the members. A member can be renamed freely, but a
        // changed string would no longer match what old scenes hold.
        type.Field("soundConfigs", &SoundManager::_soundConfigs);
        type.Field("soundsLimiter", &SoundManager::_soundsLimiter);
        type.Field("silenceNoSoundExceptions", &SoundManager::_silenceNoSoundExceptions);
        type.Field("presetSoundConfigs", &SoundManager::_presetSoundConfigs);
        type.Field("audioSourceWrapperTemplate", &SoundManager::_audioSourceWrapperTemplate);
        type.Field("maxSoundsCount", &SoundManager::_maxSoundsCount);
    }

    const std::map<std::string, std::shared_ptr<SoundConfig>>& SoundConfigs() const { return _soundConfigs; }
    const SoundLimitMap& SoundLimiter() const { return _soundsLimiter; }
    const std::shared_ptr<SoundConfigsHolder>& PresetSoundConfigs() const { return _presetSoundConfigs; }

private:
    std::map<std::string, std::shared_ptr<SoundConfig>> _soundConfigs;
    SoundLimitMap _soundsLimiter;
    bool _silenceNoSoundExceptions = false;
    std::shared_ptr<SoundConfigsHolder> _presetSoundConfigs;
    Ref<AudioSourceWrapper> _audioSourceWrapperTemplate;
    // A newly built component starts with 10.
    int _maxSoundsCount = 10;
};

} // namespace yard::Obsolete

/*
 * Packs the arguments of each play request into a SoundStrategyCommand and passes it to one of two
 * strategies. Requests by key go to the dictionary strategy, and requests by config to the
 * independent one. A clip is first wrapped in a config and then takes the config's path.
 */
#include "sound/keyed/SoundStrategyWrapper.h"

#include "sound/config/SoundConfig.h"

namespace yard {

SoundVoice SoundStrategyWrapper::PlaySound(const std::string& key, Vec3 position, VoiceCallback finishCallback) {
    return _dictionarySoundStrategy.PlaySound(
        {.key = key, .position = position, .finishPlayCallback = std::move(finishCallback)});
}

// The wrapped clip has no key, so only the limit on all sounds applies to it and no limit per key.
SoundVoice SoundStrategyWrapper::PlaySound(std::shared_ptr<AudioClip> clip, Vec3 position,
                                           VoiceCallback finishCallback) {
    return PlaySound(SoundConfig::ForClip(std::move(clip)), position, std::move(finishCallback));
}

SoundVoice SoundStrategyWrapper::PlaySound(std::shared_ptr<ISoundConfig> config, Vec3 position,
                                           VoiceCallback finishCallback) {
    // The key stays empty, which does no harm because the independent strategy does not read it.
    return _independentSoundStrategy.PlaySound(
        {.soundConfig = std::move(config), .position = position, .finishPlayCallback = std::move(finishCallback)});
}

SoundVoice SoundStrategyWrapper::PlaySoundWithFade(const std::string& key, float targetVolume, float duration,
                                                   VoiceCallback finishCallback) {
    // No position is named here, so the command keeps its default one.
    return _dictionarySoundStrategy.PlaySoundWithFade({.key = key,
                                                       .targetVolume = targetVolume,
                                                       .duration = duration,
                                                       .finishPlayCallback = std::move(finishCallback)});
}

SoundVoice SoundStrategyWrapper::PlaySoundWithFade(std::shared_ptr<AudioClip> clip, float targetVolume, float duration,
                                                   VoiceCallback finishCallback) {
    return PlaySoundWithFade(SoundConfig::ForClip(std::move(clip)), targetVolume, duration, std::move(finishCallback));
}

SoundVoice SoundStrategyWrapper::PlaySoundWithFade(std::shared_ptr<ISoundConfig> config, float targetVolume,
                                                   float duration, VoiceCallback finishCallback) {
    return _independentSoundStrategy.PlaySoundWithFade({.soundConfig = std::move(config),
                                                        .targetVolume = targetVolume,
                                                        .duration = duration,
                                                        .finishPlayCallback = std::move(finishCallback)});
}

void SoundStrategyWrapper::StopSoundWithFade(SoundVoice voice, float duration, Action callback) {
    // Either strategy could do this for a voice of either kind: the fade-out is written in the
    // base class and touches only the voice and the removal list, which both strategies share.
    _dictionarySoundStrategy.StopSoundWithFade(voice, duration, std::move(callback));
}

} // namespace yard

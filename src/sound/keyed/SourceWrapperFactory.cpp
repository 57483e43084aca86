/*
 * Takes a voice from the pool, sets it up from a config and mutes it according to the current
 * music and sound switches.
 */
#include "sound/keyed/SourceWrapperFactory.h"

#include "sound/keyed/AudioSourcePool.h"
#include "sound/keyed/SoundConditionManager.h"

namespace yard {

SoundVoice SourceWrapperFactory::CreateWrapperFromConfig(std::shared_ptr<ISoundConfig> config, Vec3 position,
                                                         VoiceCallback onCompleteInitialization,
                                                         VoiceCallback finishPlayCallback) {
    const SoundVoice voice = _audioSourcePool.GetAudioSource();
    voice->Initialize(std::move(config), position, std::move(onCompleteInitialization), std::move(finishPlayCallback));
    // The kind is asked for after Initialize, which is what gives the pooled voice its config.
    const bool isMusic = voice->TypeOfSound() == SoundType::Music;
    voice->SetIsMuted(!(isMusic ? _soundConditionManager.IsMusicEnabled() : _soundConditionManager.IsSoundEnabled()));
    return voice;
}

} // namespace yard

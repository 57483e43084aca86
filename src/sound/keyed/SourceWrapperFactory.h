/*
 * Declares the step between the play strategies and the pool of voices. A strategy passes in a
 * config and two callbacks, one for when the voice is ready and one for when it has finished, and
 * receives a voice that already follows the switches.
 */
#pragma once

#include "sound/IAudioSourceWrapper.h"

namespace yard {

class IAudioSourcePool;
class ISoundConditionManager;

class ISourceWrapperFactory {
public:
    virtual ~ISourceWrapperFactory() = default;

    /// A pooled voice set up from the config, muted if its kind is switched off or blocked.
    virtual SoundVoice CreateWrapperFromConfig(std::shared_ptr<ISoundConfig> config, Vec3 position = {},
                                               VoiceCallback onCompleteInitialization = {},
                                               VoiceCallback finishPlayCallback = {}) = 0;
};

// Owns neither the pool nor the condition manager, so both must outlive it.
class SourceWrapperFactory final : public ISourceWrapperFactory {
public:
    SourceWrapperFactory(IAudioSourcePool& audioSourcePool, const ISoundConditionManager& soundConditionManager)
        : _audioSourcePool(audioSourcePool), _soundConditionManager(soundConditionManager) {}

    SoundVoice CreateWrapperFromConfig(std::shared_ptr<ISoundConfig> config, Vec3 position,
                                       VoiceCallback onCompleteInitialization,
                                       VoiceCallback finishPlayCallback) override;

private:
    IAudioSourcePool& _audioSourcePool;
    // Const because the factory only reads the switches, at the moment a voice is created.
    const ISoundConditionManager& _soundConditionManager;
};

} // namespace yard

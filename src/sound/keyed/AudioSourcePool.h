#pragma once

#include "sound/keyed/AudioSourceWrapper.h"

namespace yard {

class IAudioSourcePool {
public:
    virtual ~IAudioSourcePool() = default;

    /// An idle source, now active.
    virtual SoundVoice GetAudioSource() = 0;
    /// Stops the voice and takes its source back.
    virtual void DisposeSource(SoundVoice voice) = 0;
};

struct AudioSourcePoolModel {
    const AudioSourceWrapper& audioSourceWrapperTemplate;
    SceneObject& soundSceneObject;
    int startPoolSize = 0;
};

/// Keeps copies of the template as children of a host; an inactive one is free. It grows on demand and never shrinks.
class AudioSourcePool final : public IAudioSourcePool {
public:
    explicit AudioSourcePool(const AudioSourcePoolModel& model);

    SoundVoice GetAudioSource() override;
    void DisposeSource(SoundVoice voice) override;

private:
    IAudioSourceWrapper& AddSource();

    Ref<const AudioSourceWrapper> _audioSourceWrapperTemplate;
    Ref<SceneObject> _soundSceneObject;
    std::vector<Ref<IAudioSourceWrapper>> _audioSourceWrappers;
};

} // namespace yard

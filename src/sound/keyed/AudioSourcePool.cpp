/*
 * Hands out idle sources and takes them back, using the active state of their scene objects as the
 * record of what is in use. GetAudioSource activates the first idle wrapper or adds one, and
 * DisposeSource resets it before making it idle again.
 */
#include "sound/keyed/AudioSourcePool.h"

#include "engine/scene/SceneObject.h"

namespace yard {

AudioSourcePool::AudioSourcePool(const AudioSourcePoolModel& model)
    : _audioSourceWrapperTemplate(model.audioSourceWrapperTemplate), _soundSceneObject(model.soundSceneObject) {
    for (int i = 0; i < model.startPoolSize; ++i) AddSource();
}

SoundVoice AudioSourcePool::GetAudioSource() {
    const auto idle = std::ranges::find_if(_audioSourceWrappers,
                                           [](const auto& wrapper) { return wrapper && !wrapper->IsObjectActive(); });
    IAudioSourceWrapper& wrapper = idle == _audioSourceWrappers.end() ? AddSource() : **idle;
    wrapper.SetSceneObjectState(true);
    return SoundVoice(wrapper);
}

void AudioSourcePool::DisposeSource(SoundVoice voice) {
    if (IAudioSourceWrapper* wrapper = voice.Get()) {
        wrapper->ResetValues();
        wrapper->SetSceneObjectState(false);
    }
}

IAudioSourceWrapper& AudioSourcePool::AddSource() {
    SceneObject& copy = Instantiate(_audioSourceWrapperTemplate->Owner(), &_soundSceneObject->GetTransform());
    // A new copy must be inactive to count as idle. GetAudioSource activates it at once when it
    // was added on demand.
    copy.SetActive(false);
    return *_audioSourceWrappers.emplace_back(copy.RequireComponent<IAudioSourceWrapper>());
}

} // namespace yard

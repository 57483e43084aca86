/*
 * Declares the component that lets a pool reuse one audio source for sound after sound. Volume,
 * mute and loop are read from and written to the source itself, while the wrapper keeps the state
 * needed to judge when a voice is over. A use begins with Initialize, goes on through Play and
 * CustomUpdate, and ends with ResetValues, which clears the flags, reasons and callback.
 */
#pragma once

#include "engine/async/Task.h"
#include "engine/audio/AudioSource.h"
#include "sound/IAudioSourceWrapper.h"

namespace yard {

/// One pooled voice: a source, with the reasons it is muted or paused for and what to call when it is removed.
class AudioSourceWrapper final : public Component, public IAudioSourceWrapper {
public:
    // Methods such as Time and Play use it unchecked; IsValid tests whether it is there.
    Ref<AudioSource> source;

    static void Describe(TypeBuilder<AudioSourceWrapper>& type);
    std::string ToString() const;

    bool IsValid() const override { return source != nullptr; }
    bool IsDone() const override;
    // Returns a reference to the stored callback, which ResetValues empties, so copy it first if
    // it must run after a reset.
    const VoiceCallback& FinishPlayCallback() const override { return _finishPlayCallback; }
    AudioSource* Source() const override { return source; }
    float Time() const override { return source->PlayPosition(); }
    bool IsMuted() const override { return source->mute; }
    // Bypasses _mutedReasons, so an Unmute that finds no reasons left also lifts a mute set here.
    void SetIsMuted(bool isMuted) override { source->mute = isMuted; }
    float Volume() const override { return source->Volume(); }
    void SetVolume(float volume) override { source->SetVolume(volume); }
    bool CanBeStoppedAutomatically() const override { return _canBeStoppedAutomatically; }
    void SetCanBeStoppedAutomatically(bool canBeStopped) override { _canBeStoppedAutomatically = canBeStopped; }
    bool Loop() const override { return source->loop; }
    void SetLoop(bool loop) override { source->loop = loop; }
    SoundType TypeOfSound() const override { return _typeOfSound; }
    void SetTypeOfSound(SoundType type) override { _typeOfSound = type; }
    bool IsObjectActive() const override;
    bool IsPlaying() const override { return source->IsPlaying(); }

    void ResetValues() override;
    void Initialize(std::shared_ptr<ISoundConfig> config, Vec3 position, VoiceCallback onCompleteInitialization,
                    VoiceCallback finishCallback) override;
    void Play() override;
    void Pause(std::string_view reason) override;
    void Unpause(std::string_view reason) override;
    void Mute(std::string_view reason) override;
    void Unmute(std::string_view reason) override;
    void CustomUpdate(float deltaTime) override;
    void SetSceneObjectState(bool active) override;
    std::uint32_t Generation() const override { return _generation; }

private:
    void ApplySettings(const ISoundConfig& config);
    Task<> AwaitClip(std::shared_ptr<ISoundConfig> config, VoiceCallback onCompleteInitialization);

    VoiceCallback _finishPlayCallback;
    SoundType _typeOfSound = SoundType::Common;
    bool _canBeStoppedAutomatically = false;
    // Lets CustomUpdate tell a source that has played and stopped from one that was never started.
    bool _wasPlayed = false;
    bool _didStart = false;
    // Set when loading throws or the source is stopped right after Play. IsDone is then true even
    // for a looping voice.
    bool _hasNothingToPlay = false;
    bool _isPaused = false; ///< Also while its clip is still loading.
    std::vector<std::string> _mutedReasons;
    std::vector<std::string> _pausedReasons;
    std::uint32_t _generation = 0;
};

} // namespace yard

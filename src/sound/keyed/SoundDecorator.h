/*
 * Wraps a SoundManager in a singleton component so that it can be configured by fields and started
 * as a service. Each ISoundManager call is forwarded through Manager() to the instance made in
 * OnCreate, and this class keeps no sound state of its own. OnCreate must therefore have run
 * before any of these calls.
 */
#pragma once

#include "framework/singletons/SingletonComponent.h"
#include "sound/keyed/AudioSourceWrapper.h"
#include "sound/keyed/SoundManager.h"

namespace yard {

/// A sound manager as a start-up service. The game does not list it: it makes its own managers.
class SoundDecorator final : public SingletonComponent<SoundDecorator>,
                             public ISoundManager,
                             public IInitializableService {
public:
    // Must be set before OnCreate: the manager's constructor throws ArgumentError for null and
    // builds its source pool from this template.
    Ref<AudioSourceWrapper> sourceWrapperTemplate;
    // Goes to the limiter and to the source pool, so one number serves both.
    int maxSoundsCount = SoundManager::kDefaultMaxSoundsCount;
    bool silenceNoSoundExceptions = true;

    static void Describe(TypeBuilder<SoundDecorator>& type);

    // Passes on the start-up step that sets both switches from the statistics service. Until it
    // runs, the switches are off unless they were set directly.
    void InitializeService(IServiceContainer& container, CompleteCallback onComplete, ErrorCallback onError) override;

    bool IsSoundEnabled() const override { return Manager().IsSoundEnabled(); }
    void SetIsSoundEnabled(bool isEnabled) override { Manager().SetIsSoundEnabled(isEnabled); }
    bool IsMusicEnabled() const override { return Manager().IsMusicEnabled(); }
    void SetIsMusicEnabled(bool isEnabled) override { Manager().SetIsMusicEnabled(isEnabled); }
    // False does not simply unmute everything: it applies the two switches again, so a kind that
    // is off stays muted.
    void SetIsMutedGlobally(bool isMuted) override { Manager().SetIsMutedGlobally(isMuted); }

    void AddDictionary(const std::shared_ptr<InterchangeableSoundConfigsHolder>& holder) override {
        Manager().AddDictionary(holder);
    }
    void RemoveDictionary(const std::shared_ptr<InterchangeableSoundConfigsHolder>& holder) override {
        Manager().RemoveDictionary(holder);
    }
    // The overrides declare no default arguments, and C++ takes defaults from the static type used
    // for the call. Through ISoundManager the trailing arguments can be left out; through
    // SoundDecorator they must be given.
    void AddSound(const std::string& key, std::shared_ptr<ISoundConfig> config, bool replaceIfExists) override {
        Manager().AddSound(key, std::move(config), replaceIfExists);
    }
    void AddSound(const std::string& key, std::shared_ptr<AudioClip> clip, std::optional<int> limit,
                  bool replaceIfExists) override {
        Manager().AddSound(key, std::move(clip), limit, replaceIfExists);
    }
    // The sound is placed at the manager's target object, as no position is passed.
    SoundVoice AddSoundAndPlay(const std::string& key, std::shared_ptr<AudioClip> clip,
                               VoiceCallback finishCallback) override {
        return Manager().AddSoundAndPlay(key, std::move(clip), std::move(finishCallback));
    }
    SoundVoice AddSoundAndPlay(const std::string& key, std::shared_ptr<ISoundConfig> config,
                               VoiceCallback finishCallback) override {
        return Manager().AddSoundAndPlay(key, std::move(config), std::move(finishCallback));
    }
    bool ContainsSound(const std::string& key) const override { return Manager().ContainsSound(key); }

    SoundVoice Play(const std::string& key, Vec3 position, VoiceCallback finishCallback) override {
        return Manager().Play(key, position, std::move(finishCallback));
    }
    SoundVoice Play(std::shared_ptr<AudioClip> clip, Vec3 position, VoiceCallback finishCallback) override {
        return Manager().Play(std::move(clip), position, std::move(finishCallback));
    }
    SoundVoice Play(std::shared_ptr<ISoundConfig> config, Vec3 position, VoiceCallback finishCallback) override {
        return Manager().Play(std::move(config), position, std::move(finishCallback));
    }
    SoundVoice PlayWithFade(const std::string& key, float targetVolume, float duration,
                            VoiceCallback finishCallback) override {
        return Manager().PlayWithFade(key, targetVolume, duration, std::move(finishCallback));
    }
    SoundVoice PlayWithFade(std::shared_ptr<AudioClip> clip, float targetVolume, float duration,
                            VoiceCallback finishCallback) override {
        return Manager().PlayWithFade(std::move(clip), targetVolume, duration, std::move(finishCallback));
    }
    SoundVoice PlayWithFade(std::shared_ptr<ISoundConfig> config, float targetVolume, float duration,
                            VoiceCallback finishCallback) override {
        return Manager().PlayWithFade(std::move(config), targetVolume, duration, std::move(finishCallback));
    }

    void Pause(SoundVoice voice, std::string_view reason) override { Manager().Pause(voice, reason); }
    void PauseAll(std::string_view reason) override { Manager().PauseAll(reason); }
    void Unpause(SoundVoice voice, std::string_view reason) override { Manager().Unpause(voice, reason); }
    void UnpauseAll(std::string_view reason) override { Manager().UnpauseAll(reason); }
    void Mute(SoundVoice voice, std::string_view reason) override { Manager().Mute(voice, reason); }
    void MuteAll(std::string_view reason) override { Manager().MuteAll(reason); }
    // Does not promise an audible voice: if the switch for its kind is off, a muted voice stays
    // muted and only the reason is dropped.
    void Unmute(SoundVoice voice, std::string_view reason) override { Manager().Unmute(voice, reason); }
    void UnmuteAll(std::string_view reason) override { Manager().UnmuteAll(reason); }
    bool Stop(SoundVoice voice) override { return Manager().Stop(voice); }
    void StopWithFade(SoundVoice voice, float duration, Action callback) override {
        Manager().StopWithFade(voice, duration, std::move(callback));
    }
    // Queues the voices active now; one started afterwards, even in the same frame, is not
    // affected.
    void StopAll() override { Manager().StopAll(); }
    void SetMuted(SoundVoice voice, bool isMuted, std::string_view reason) override {
        Manager().SetMuted(voice, isMuted, reason);
    }
    void SetMutedAll(bool isMuted, std::string_view reason) override { Manager().SetMutedAll(isMuted, reason); }
    // Acts on the sound switch alone, so music is left as it was.
    void ToggleSoundAvailability(bool isEnabled) override { Manager().ToggleSoundAvailability(isEnabled); }
    void SetBlocked(bool isBlocked, std::string_view reason) override { Manager().SetBlocked(isBlocked, reason); }

private:
    void OnCreate() override;
    // Const, yet it returns a mutable manager, because a const unique_ptr does not make its target
    // const. This lets the const getters and the setters share it. Required covers the time before
    // OnCreate, when the pointer is still null.
    SoundManager& Manager() const { return Required(_soundManager.get()); }

    std::unique_ptr<SoundManager> _soundManager;
};

} // namespace yard

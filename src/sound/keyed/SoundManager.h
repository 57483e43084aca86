/*
 * Declares the service that plays sounds by key, by clip or by config, and controls the resulting
 * voices one at a time or all together. A play call hands back a SoundVoice, which the caller then
 * passes to the pause, mute and stop methods. The work is split among owned parts: a strategy
 * makes room through the limiter, looks a key up through the dictionary provider and gets its
 * voice from the factory, which draws on the pool. Playing voices and voices due for removal are
 * kept in two separate lists.
 */
#pragma once

#include "framework/init_queue/IInitializableService.h"
#include "sound/SoundTables.h"
#include "sound/keyed/ISoundManager.h"

namespace yard {

// The members hold these types by pointer only, so a declaration is enough and includers do not
// depend on the parts' headers. Code that creates or destroys the parts needs the full types.
class AudioSourceWrapper;
class IAudioSourcePool;
class ISoundConditionManager;
class ISoundDictionaryProvider;
class ISoundLimiter;
class ISoundStrategyWrapper;
class ISourceWrapperFactory;
class IStatisticsManager;
class SceneObject;
class SoundCompletionController;

/// Wires the switches, the limiter, the pool and the play strategies to one list of voices. It is blocked and
/// unblocked by ChangeSoundStateEvent. Use it through ISoundManager, which has the default arguments.
class SoundManager : public Object, public ISoundManager, public IInitializableService {
public:
    static constexpr int kDefaultMaxSoundsCount = 10;

    /// Throws without a template, or without the SoundConfigsHolder asset. With errors silenced, an unknown key plays
    /// nothing and a config without a clip gives a voice that ends at once.
    explicit SoundManager(const AudioSourceWrapper* audioSourceWrapperTemplate,
                          int maxSoundsCount = kDefaultMaxSoundsCount, bool silenceNoSoundExceptions = true);
    // The strategies work through references to one manager's lists and parts, which a copy could
    // not redirect to its own.
    SoundManager(const SoundManager&) = delete;
    // Has to be defined where the owned parts are complete types, because the unique_ptr members
    // delete them there.
    ~SoundManager() override;

    bool IsSoundEnabled() const override;
    void SetIsSoundEnabled(bool isEnabled) override;
    bool IsMusicEnabled() const override;
    void SetIsMusicEnabled(bool isEnabled) override;
    void SetIsMutedGlobally(bool isMuted) override;

    void AddDictionary(const std::shared_ptr<InterchangeableSoundConfigsHolder>& holder) override;
    void RemoveDictionary(const std::shared_ptr<InterchangeableSoundConfigsHolder>& holder) override;
    void AddSound(const std::string& key, std::shared_ptr<ISoundConfig> config, bool replaceIfExists) override;
    // An absent limit can be told apart from a limit of 0, so pass nullopt rather than 0 when the
    // sound has none of its own.
    void AddSound(const std::string& key, std::shared_ptr<AudioClip> clip, std::optional<int> limit,
                  bool replaceIfExists) override;
    SoundVoice AddSoundAndPlay(const std::string& key, std::shared_ptr<AudioClip> clip,
                               VoiceCallback finishCallback) override;
    SoundVoice AddSoundAndPlay(const std::string& key, std::shared_ptr<ISoundConfig> config,
                               VoiceCallback finishCallback) override;
    bool ContainsSound(const std::string& key) const override;

    // Test the result before using it: with errors silenced, DictionarySoundStrategy answers an
    // unknown key with an empty voice.
    SoundVoice Play(const std::string& key, Vec3 position, VoiceCallback finishCallback) override;
    SoundVoice Play(std::shared_ptr<AudioClip> clip, Vec3 position, VoiceCallback finishCallback) override;
    SoundVoice Play(std::shared_ptr<ISoundConfig> config, Vec3 position, VoiceCallback finishCallback) override;
    // The duration must be above 0, since ChangeSoundOverTime logs an error and changes no volume
    // otherwise.
    SoundVoice PlayWithFade(const std::string& key, float targetVolume, float duration,
                            VoiceCallback finishCallback) override;
    SoundVoice PlayWithFade(std::shared_ptr<AudioClip> clip, float targetVolume, float duration,
                            VoiceCallback finishCallback) override;
    SoundVoice PlayWithFade(std::shared_ptr<ISoundConfig> config, float targetVolume, float duration,
                            VoiceCallback finishCallback) override;

    // The reason is only a view of the caller's text, so whatever keeps it beyond the call has to
    // copy it.
    void Pause(SoundVoice voice, std::string_view reason) override;
    void PauseAll(std::string_view reason) override;
    void Unpause(SoundVoice voice, std::string_view reason) override;
    void UnpauseAll(std::string_view reason) override;
    void Mute(SoundVoice voice, std::string_view reason) override;
    void MuteAll(std::string_view reason) override;
    void Unmute(SoundVoice voice, std::string_view reason) override;
    void UnmuteAll(std::string_view reason) override;
    bool Stop(SoundVoice voice) override;
    void StopWithFade(SoundVoice voice, float duration, Action callback) override;
    void StopAll() override;
    void SetMuted(SoundVoice voice, bool isMuted, std::string_view reason) override;
    void SetMutedAll(bool isMuted, std::string_view reason) override;
    void ToggleSoundAvailability(bool isEnabled) override;
    void SetBlocked(bool isBlocked, std::string_view reason) override;

    /// Takes the switches from the statistics service and starts preloading.
    void InitializeService(IServiceContainer& container, CompleteCallback onComplete, ErrorCallback onError) override;

protected:
    /// Null if there is none.
    virtual IStatisticsManager* StatisticsService();

private:
    Ref<SceneObject> _targetObject;
    SoundConfigMap _soundConfigsHolder;
    SoundLimitMap _soundLimitHolder;
    // The order holds because the strategies add each new voice at the back.
    VoiceList _activeSounds;   ///< Oldest first.
    VoiceList _soundsToRemove; ///< At the next completion check.
    std::shared_ptr<IStatisticsManager> _statisticsService;
    // Members are destroyed in reverse order of declaration. The factory refers to the condition
    // manager and the pool, and the strategies refer to the limiter, the dictionary provider and
    // the factory, so each user must stay declared below what it uses.
    std::unique_ptr<ISoundConditionManager> _soundConditionManager;
    std::unique_ptr<ISoundLimiter> _soundLimiter;
    std::unique_ptr<IAudioSourcePool> _audioSourcePool;
    std::unique_ptr<ISoundDictionaryProvider> _soundDictionaryProvider;
    std::unique_ptr<ISourceWrapperFactory> _sourceWrapperFactory;
    std::unique_ptr<ISoundStrategyWrapper> _soundStrategyWrapper;
    std::unique_ptr<SoundCompletionController> _completionController;
};

} // namespace yard

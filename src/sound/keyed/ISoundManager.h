#pragma once

#include <optional>
#include <string>

#include "sound/IAudioSourceWrapper.h"

namespace yard {

class AudioClip;
class InterchangeableSoundConfigsHolder;

/// Plays sounds on pooled sources: by key, or straight from a clip or a config. False voices are ignored everywhere.
class ISoundManager {
public:
    virtual ~ISoundManager() = default;

    /// Both start off, and read as off while sound is blocked.
    virtual bool IsSoundEnabled() const = 0;
    virtual void SetIsSoundEnabled(bool isEnabled) = 0;
    virtual bool IsMusicEnabled() const = 0;
    virtual void SetIsMusicEnabled(bool isEnabled) = 0;
    virtual void SetIsMutedGlobally(bool isMuted) = 0;

    virtual void AddDictionary(const std::shared_ptr<InterchangeableSoundConfigsHolder>& holder) = 0;
    virtual void RemoveDictionary(const std::shared_ptr<InterchangeableSoundConfigsHolder>& holder) = 0;
    virtual void AddSound(const std::string& key, std::shared_ptr<ISoundConfig> config,
                          bool replaceIfExists = false) = 0;
    virtual void AddSound(const std::string& key, std::shared_ptr<AudioClip> clip, std::optional<int> limit = {},
                          bool replaceIfExists = false) = 0;
    /// A key that is taken keeps its sound, and that is played.
    virtual SoundVoice AddSoundAndPlay(const std::string& key, std::shared_ptr<AudioClip> clip,
                                       VoiceCallback finishCallback = {}) = 0;
    virtual SoundVoice AddSoundAndPlay(const std::string& key, std::shared_ptr<ISoundConfig> config,
                                       VoiceCallback finishCallback = {}) = 0;
    /// Added dictionaries do not count.
    virtual bool ContainsSound(const std::string& key) const = 0;

    /// None of these waits for a clip to load. The callback runs once, when the voice is removed.
    virtual SoundVoice Play(const std::string& key, Vec3 position = {}, VoiceCallback finishCallback = {}) = 0;
    virtual SoundVoice Play(std::shared_ptr<AudioClip> clip, Vec3 position = {}, VoiceCallback finishCallback = {}) = 0;
    virtual SoundVoice Play(std::shared_ptr<ISoundConfig> config, Vec3 position = {},
                            VoiceCallback finishCallback = {}) = 0;
    virtual SoundVoice PlayWithFade(const std::string& key, float targetVolume, float duration,
                                    VoiceCallback finishCallback = {}) = 0;
    virtual SoundVoice PlayWithFade(std::shared_ptr<AudioClip> clip, float targetVolume, float duration,
                                    VoiceCallback finishCallback = {}) = 0;
    virtual SoundVoice PlayWithFade(std::shared_ptr<ISoundConfig> config, float targetVolume, float duration,
                                    VoiceCallback finishCallback = {}) = 0;

    virtual void Pause(SoundVoice voice, std::string_view reason = {}) = 0;
    virtual void PauseAll(std::string_view reason = {}) = 0;
    virtual void Unpause(SoundVoice voice, std::string_view reason = {}) = 0;
    virtual void UnpauseAll(std::string_view reason = {}) = 0;
    virtual void Mute(SoundVoice voice, std::string_view reason = {}) = 0;
    virtual void MuteAll(std::string_view reason = {}) = 0;
    virtual void Unmute(SoundVoice voice, std::string_view reason = {}) = 0;
    virtual void UnmuteAll(std::string_view reason = {}) = 0;
    /// The voice plays on until the next completion check. False if it is not one of this manager's.
    virtual bool Stop(SoundVoice voice) = 0;
    virtual void StopWithFade(SoundVoice voice, float duration, Action callback = {}) = 0;
    virtual void StopAll() = 0;
    virtual void SetMuted(SoundVoice voice, bool isMuted, std::string_view reason = {}) = 0;
    virtual void SetMutedAll(bool isMuted, std::string_view reason = {}) = 0;
    virtual void ToggleSoundAvailability(bool isEnabled) = 0;
    /// Silences everything, also what starts later, until it is unblocked for the same reason.
    virtual void SetBlocked(bool isBlocked, std::string_view reason) = 0;
};

} // namespace yard

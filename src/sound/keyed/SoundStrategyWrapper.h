/*
 * Offers one set of play methods for keys, clips and configs, and hides from the caller which
 * strategy serves a request. The implementation owns both strategies and builds them from the same
 * model, so they share the limiter, the factory and the voice lists.
 */
#pragma once

#include "sound/keyed/SoundStrategies.h"

namespace yard {

class AudioClip;

/// Turns each form of a request into a command for the fitting strategy. Fade-ins play at the origin.
class ISoundStrategyWrapper {
public:
    // Virtual because SoundManager owns the implementation through a pointer to this interface.
    virtual ~ISoundStrategyWrapper() = default;

    virtual SoundVoice PlaySound(const std::string& key, Vec3 position, VoiceCallback finishCallback) = 0;
    virtual SoundVoice PlaySound(std::shared_ptr<AudioClip> clip, Vec3 position, VoiceCallback finishCallback) = 0;
    virtual SoundVoice PlaySound(std::shared_ptr<ISoundConfig> config, Vec3 position, VoiceCallback finishCallback) = 0;
    virtual SoundVoice PlaySoundWithFade(const std::string& key, float targetVolume, float duration,
                                         VoiceCallback finishCallback) = 0;
    virtual SoundVoice PlaySoundWithFade(std::shared_ptr<AudioClip> clip, float targetVolume, float duration,
                                         VoiceCallback finishCallback) = 0;
    virtual SoundVoice PlaySoundWithFade(std::shared_ptr<ISoundConfig> config, float targetVolume, float duration,
                                         VoiceCallback finishCallback) = 0;
    virtual void StopSoundWithFade(SoundVoice voice, float duration, Action callback) = 0;
};

// Keeps no state beyond the two strategies.
class SoundStrategyWrapper final : public ISoundStrategyWrapper {
public:
    // Each strategy copies the model, but the model consists mostly of references. The lists and
    // parts behind them must therefore outlive this object.
    explicit SoundStrategyWrapper(const PlaySoundStrategyModel& model)
        : _dictionarySoundStrategy(model), _independentSoundStrategy(model) {}

    SoundVoice PlaySound(const std::string& key, Vec3 position, VoiceCallback finishCallback) override;
    SoundVoice PlaySound(std::shared_ptr<AudioClip> clip, Vec3 position, VoiceCallback finishCallback) override;
    SoundVoice PlaySound(std::shared_ptr<ISoundConfig> config, Vec3 position, VoiceCallback finishCallback) override;
    SoundVoice PlaySoundWithFade(const std::string& key, float targetVolume, float duration,
                                 VoiceCallback finishCallback) override;
    SoundVoice PlaySoundWithFade(std::shared_ptr<AudioClip> clip, float targetVolume, float duration,
                                 VoiceCallback finishCallback) override;
    SoundVoice PlaySoundWithFade(std::shared_ptr<ISoundConfig> config, float targetVolume, float duration,
                                 VoiceCallback finishCallback) override;
    void StopSoundWithFade(SoundVoice voice, float duration, Action callback) override;

private:
    // Also holds the lists of voices per key, so all requests by key must go through this one
    // instance for the limits per key to hold.
    DictionarySoundStrategy _dictionarySoundStrategy;
    // Adds its voices to the same active list as the dictionary strategy, so the overall limit
    // covers both.
    IndependentSoundStrategy _independentSoundStrategy;
};

} // namespace yard

#pragma once

#include "engine/async/Task.h"
#include "sound/SoundTables.h"

namespace yard {

class ISoundDictionaryProvider;
class ISoundLimiter;
class ISourceWrapperFactory;

/// One request to play: by key, or from a config.
struct SoundStrategyCommand {
    std::string key;
    std::shared_ptr<ISoundConfig> soundConfig;
    Vec3 position;
    /// Of a fade-in.
    float targetVolume = 0;
    float duration = 0;
    VoiceCallback finishPlayCallback;
};

/// What the strategies of one manager share.
struct PlaySoundStrategyModel {
    bool silenceNoSoundExceptions;
    ISourceWrapperFactory& sourceWrapperFactory;
    ISoundLimiter& soundLimiter;
    ISoundDictionaryProvider& dictionaryProvider;
    VoiceList& activeSounds;
    VoiceList& soundsToRemove;
};

class ISoundStrategy {
public:
    virtual ~ISoundStrategy() = default;

    virtual SoundVoice PlaySound(const SoundStrategyCommand& command) = 0;
    virtual SoundVoice PlaySoundWithFade(const SoundStrategyCommand& command) = 0;
    virtual void StopSoundWithFade(SoundVoice voice, float duration, Action callback) = 0;
};

/// Makes room, has a voice created and starts it; and runs the fades.
class BaseSoundStrategy : public Object, public ISoundStrategy {
public:
    explicit BaseSoundStrategy(const PlaySoundStrategyModel& model) : _model(model) {}

    SoundVoice PlaySound(const SoundStrategyCommand& command) override;
    SoundVoice PlaySoundWithFade(const SoundStrategyCommand& command) override;
    void StopSoundWithFade(SoundVoice voice, float duration, Action callback) override;

protected:
    /// `playFunction` starts the voice once it has its clip.
    virtual SoundVoice CreateSound(const SoundStrategyCommand& command, VoiceCallback playFunction) = 0;
    virtual void CheckActiveSounds(const SoundStrategyCommand& command) = 0;
    /// Changes the volume in steps of one physics step's length, on real time. It holds while the voice is paused.
    /// The action runs only if the fade completes, which one of duration 0 never does.
    Task<> ChangeSoundOverTime(float targetVolume, float duration, SoundVoice voice, Action finishAction = {});

    PlaySoundStrategyModel _model;
};

/// Plays by key, and keeps each key within its own limit.
class DictionarySoundStrategy final : public BaseSoundStrategy {
public:
    using BaseSoundStrategy::BaseSoundStrategy;

private:
    SoundVoice CreateSound(const SoundStrategyCommand& command, VoiceCallback playFunction) override;
    void CheckActiveSounds(const SoundStrategyCommand& command) override;

    std::map<std::string, VoiceList> _activeSoundsByKey;
};

/// Plays a config that has no key.
class IndependentSoundStrategy final : public BaseSoundStrategy {
public:
    using BaseSoundStrategy::BaseSoundStrategy;

private:
    SoundVoice CreateSound(const SoundStrategyCommand& command, VoiceCallback playFunction) override;
    void CheckActiveSounds(const SoundStrategyCommand& command) override;
};

} // namespace yard

/*
 * Carries out play requests and volume fades for the two kinds of request, by key and by config.
 * The base class fixes the sequence: the limits are checked first, then the subclass creates the
 * voice, and a callback starts it. Both subclasses add the new voice to the shared list of active
 * sounds, while the one for keys also tracks voices per key. Fades run as coroutines next to the
 * caller, and a finished fade-out puts its voice on the shared removal list.
 */
#include "sound/keyed/SoundStrategies.h"

#include "engine/async/Wait.h"
#include "engine/scene/Engine.h"
#include "sound/config/SoundDictionaryProvider.h"
#include "sound/keyed/SoundLimiter.h"
#include "sound/keyed/SourceWrapperFactory.h"

namespace yard {

namespace {

// Cuts the physics step down to whole milliseconds: a step of 0.0166 s would give 16 and so a wait
// of 0.016 s.
constexpr double kFadeWaitSeconds = static_cast<int>(Time::kStep * 1000) / 1000.0;
/// Keeps rounding from turning ten steps into eleven.
constexpr float kStepCountTolerance = 0.001f;

// The voice is tested first because the other calls go through it. It is asked again before each
// step, as the voice can end or vanish during a wait.
bool CanFade(const SoundVoice& voice) {
    return voice && !voice->IsDone() && voice->IsObjectActive() && Engine::IsRunning();
}

} // namespace

SoundVoice BaseSoundStrategy::PlaySound(const SoundStrategyCommand& command) {
    // Room is made before the new voice is listed, so the new voice cannot count against the limit
    // itself.
    CheckActiveSounds(command);
    return CreateSound(command, [](SoundVoice voice) { voice->Play(); });
}

SoundVoice BaseSoundStrategy::PlaySoundWithFade(const SoundStrategyCommand& command) {
    // Target and duration are copied because the command may be gone by the time the voice has its
    // clip. The volume goes to 0 first, since the fade works out its step from the volume it
    // finds.
    const auto fadeIn = [this, target = command.targetVolume, duration = command.duration](SoundVoice voice) {
        voice->SetVolume(0);
        ChangeSoundOverTime(target, duration, voice);
        voice->Play();
    };
    CheckActiveSounds(command);
    return CreateSound(command, {this, fadeIn});
}

void BaseSoundStrategy::StopSoundWithFade(SoundVoice voice, float duration, Action callback) {
    // A reference that was never set is reported, while one whose voice is gone is passed over
    // quietly. The callback runs in neither case.
    if (voice.IsNone()) return Log::Error("StopSoundWithFade error. Wrapper is null");
    if (!voice) return;
    ChangeSoundOverTime(0, duration, voice, [this, voice, callback = std::move(callback)] {
        _model.soundsToRemove.push_back(voice);
        callback();
    });
}

// The parameters are taken by value because the coroutine goes on after the caller's arguments are
// gone.
Task<> BaseSoundStrategy::ChangeSoundOverTime(float targetVolume, float duration, SoundVoice voice,
                                              Action finishAction) {
    if (duration <= 0) {
        Log::Error("Fade Duration cannot be less or equal to 0");
        co_return;
    }
    if (voice->Volume() == targetVolume) {
        Log::Warning("Trying to fade to the same volume value");
        finishAction();
        co_return;
    }

    const float steps = duration / Time::kStep;
    // With a step of 0.02 s, a fade from 0 to 0.5 over 0.2 s takes 10 steps of 0.05 each.
    const float change = (targetVolume - voice->Volume()) / steps;
    int stepsLeft = std::max(1, CeilToInt(steps - kStepCountTolerance));
    // Waits end only on frames. Counting from the start keeps their overshoot from adding up.
    double nextStepTime = Time::PreciseUnscaled();
    while (stepsLeft > 0 && CanFade(voice)) {
        if (voice->IsPlaying()) {
            voice->SetVolume(voice->Volume() + change);
            --stepsLeft;
        }
        // The due time moves on even while the voice is paused, so no steps pile up for later.
        // After a slow frame the loop catches up without waiting: with waits of 0.02 s and a frame
        // at 0.05 s, steps two and three both run on that frame.
        nextStepTime += kFadeWaitSeconds;
        const auto remaining = static_cast<float>(nextStepTime - Time::PreciseUnscaled());
        if (remaining > 0) co_await Wait::RealSeconds(remaining);
    }
    // A wait can follow the last step, so the voice is tested once more. A fade cut short leaves
    // steps over and skips the action.
    if (stepsLeft == 0 && voice) finishAction();
}

void DictionarySoundStrategy::CheckActiveSounds(const SoundStrategyCommand& command) {
    _model.soundLimiter.CheckSoundLimit();
    // Uses find so that a mere check adds no empty list. A key without an entry has no voices to
    // limit.
    if (const auto voices = _activeSoundsByKey.find(command.key); voices != _activeSoundsByKey.end()) {
        _model.soundLimiter.CheckDictionaryLimit(command.key, voices->second);
    }
}

SoundVoice DictionarySoundStrategy::CreateSound(const SoundStrategyCommand& command, VoiceCallback playFunction) {
    std::shared_ptr<ISoundConfig> config;
    if (!_model.dictionaryProvider.TryGetSoundConfig(command.key, config)) {
        if (_model.silenceNoSoundExceptions) return {};
        throw KeyNotFoundError("Sound with key " + command.key + " not found");
    }
    if (!config->IsValidConfig() && !_model.silenceNoSoundExceptions) {
        throw InvalidOperationError("SoundConfig with key " + command.key + " has no sound");
    }

    // The finish callback keeps a reference to this list. That works because std::map does not
    // move its elements on insertion and no entry is erased here; keep both true when changing the
    // container.
    VoiceList& voicesOfKey = _activeSoundsByKey[command.key];
    const VoiceCallback leaveKey(this, [&voicesOfKey](SoundVoice voice) { std::erase(voicesOfKey, voice); });
    const SoundVoice voice = _model.sourceWrapperFactory.CreateWrapperFromConfig(
        config, command.position, std::move(playFunction), Chain(command.finishPlayCallback, leaveKey));
    _model.activeSounds.push_back(voice);
    voicesOfKey.push_back(voice);
    return voice;
}

void IndependentSoundStrategy::CheckActiveSounds(const SoundStrategyCommand&) {
    _model.soundLimiter.CheckSoundLimit();
}

SoundVoice IndependentSoundStrategy::CreateSound(const SoundStrategyCommand& command, VoiceCallback playFunction) {
    if (!Required(command.soundConfig).IsValidConfig() && !_model.silenceNoSoundExceptions) {
        throw InvalidOperationError("SoundConfig is invalid");
    }
    return _model.activeSounds.emplace_back(_model.sourceWrapperFactory.CreateWrapperFromConfig(
        command.soundConfig, command.position, std::move(playFunction), command.finishPlayCallback));
}

} // namespace yard

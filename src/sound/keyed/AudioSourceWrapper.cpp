/*
 * Runs one pooled voice from setup to reset. Initialize applies the settings and activates the
 * object, then AwaitClip waits for the clip and calls the completion callback. Play starts the
 * source, and CustomUpdate notes that it has begun, which IsDone needs to recognise the end.
 * ResetValues makes the wrapper reusable and raises the generation, which sets the next use apart
 * from the last.
 */
#include "sound/keyed/AudioSourceWrapper.h"

#include "engine/core/Strings.h"
#include "engine/scene/SceneObject.h"
#include "sound/config/ISoundConfig.h"

namespace yard {

void AudioSourceWrapper::Describe(TypeBuilder<AudioSourceWrapper>& type) {
    type.Field("source", &AudioSourceWrapper::source);
}

std::string AudioSourceWrapper::ToString() const {
    return fmt::format("[AudioSourceWrapper] clip = {}; isPlaying = {}; loop = {}",
                       source->Clip() ? source->Clip()->AssetName() : "null", strings::FormatBool(IsPlaying()),
                       strings::FormatBool(Loop()));
}

bool AudioSourceWrapper::IsDone() const {
    // Position 0 can mean "not begun" or "over", and _didStart tells them apart: at 0 the voice is
    // done only if it had started. A looping voice is done only when there is nothing to play.
    return _hasNothingToPlay || (!Loop() && _didStart && Time() <= 0);
}

bool AudioSourceWrapper::IsObjectActive() const {
    return Owner().ActiveSelf();
}

void AudioSourceWrapper::SetSceneObjectState(bool active) {
    Owner().SetActive(active);
}

void AudioSourceWrapper::ResetValues() {
    source->Stop();
    source->SetClip(nullptr);
    _wasPlayed = _didStart = _hasNothingToPlay = _isPaused = false;
    _mutedReasons.clear();
    _pausedReasons.clear();
    // The callback is dropped without being called, so a caller that wants it run must take it
    // before the reset.
    _finishPlayCallback = {};
    ++_generation;
}

void AudioSourceWrapper::Initialize(std::shared_ptr<ISoundConfig> config, Vec3 position,
                                    VoiceCallback onCompleteInitialization, VoiceCallback finishCallback) {
    ApplySettings(Required(config));
    GetTransform().SetPosition(position);
    SetSceneObjectState(true);

    // Stored before the wait, since the voice may be stopped while its clip loads.
    _finishPlayCallback = std::move(finishCallback);
    if (config->IsAssetReferenceAsset() && !config->OnlyManualUnloadAssetReference()) {
        // The lambda copies the shared pointer, which keeps the config alive for the callback.
        // This has to come before config is moved into AwaitClip.
        _finishPlayCallback = Chain(_finishPlayCallback, [config](SoundVoice) { config->UnloadAssetReferenceAsset(); });
    }
    AwaitClip(std::move(config), std::move(onCompleteInitialization));
}

// The settings are copied once, so later changes to the config don't reach a voice that is already
// set up.
void AudioSourceWrapper::ApplySettings(const ISoundConfig& config) {
    _typeOfSound = config.TypeOfSound();
    _canBeStoppedAutomatically = config.CanBeStoppedAutomatically();
    source->outputGroup = config.OutputGroup();
    source->loop = config.Loop();
    source->priority = config.Priority();
    source->SetVolume(config.Volume());
    source->SetPitch(config.Pitch());
    source->stereoPan = config.StereoPan();
    source->spatialBlend = config.SpatialBlend();
    source->dopplerLevel = config.DopplerLevel();
    source->spread = static_cast<float>(config.Spread());
    source->rolloffMode = config.RolloffMode();
    source->minDistance = config.MinDistance();
    source->maxDistance = config.MaxDistance();
}

Task<> AudioSourceWrapper::AwaitClip(std::shared_ptr<ISoundConfig> config, VoiceCallback onCompleteInitialization) {
    const SoundVoice voice(*this);
    std::shared_ptr<AudioClip> clip;
    try {
        const auto loading = config->GetClip();
        clip = co_await loading;
    } catch (...) {
        // Without this, IsDone would wait for a start that can't come. A voice that was stopped is
        // left alone, since the wrapper may serve another sound.
        if (voice) _hasNothingToPlay = true;
        throw;
    }
    if (!voice) co_return; // Stopped in the meantime; the source may carry another sound by now.
    source->SetClip(std::move(clip));
    onCompleteInitialization(voice);
}

void AudioSourceWrapper::Play() {
    source->Play();
    _wasPlayed = true;
    _hasNothingToPlay = source->IsStopped();
    // Play would otherwise start a voice that was paused while its clip loaded.
    if (_isPaused) source->Pause();
}

void AudioSourceWrapper::Pause(std::string_view reason) {
    // An empty reason pauses without being recorded, so it doesn't hold the pause against a later
    // Unpause.
    if (!reason.empty()) _pausedReasons.emplace_back(reason);
    _isPaused = true;
    source->Pause();
}

void AudioSourceWrapper::Unpause(std::string_view reason) {
    // Erases all copies of the reason: after two pauses for "menu" and one for "focus",
    // Unpause("menu") leaves "focus", and the source stays paused.
    std::erase(_pausedReasons, reason);
    if (!_pausedReasons.empty()) return;
    _isPaused = false;
    source->Unpause();
}

void AudioSourceWrapper::Mute(std::string_view reason) {
    if (!reason.empty()) _mutedReasons.emplace_back(reason);
    SetIsMuted(true);
}

void AudioSourceWrapper::Unmute(std::string_view reason) {
    std::erase(_mutedReasons, reason);
    if (_mutedReasons.empty()) SetIsMuted(false);
}

void AudioSourceWrapper::CustomUpdate(float) {
    // A short clip can begin and end between two slow frames.
    _didStart = _didStart || Time() > 0 || (_wasPlayed && source->IsStopped());
}

} // namespace yard

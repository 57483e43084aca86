/*
 * Assembles the parts that play, limit, mute and remove sounds, and forwards each public call to
 * the part in charge. The parts share this object's lists and maps by reference: the condition
 * manager and the limiter queue voices in _soundsToRemove, and the completion controller empties
 * that queue once a frame. The constructor wires everything and adds the preset sounds;
 * InitializeService then sets the switches, which start off.
 */
#include "sound/keyed/SoundManager.h"

#include "framework/abstraction/IStatisticsManager.h"
#include "framework/ioc/EventDispatcher.h"
#include "framework/ioc/FrameworkEvents.h"
#include "framework/ioc/Services.h"
#include "framework/singletons/SharedBehaviour.h"
#include "sound/config/SoundConfigsHolder.h"
#include "sound/config/SoundDictionaryProvider.h"
#include "sound/keyed/AudioSourcePool.h"
#include "sound/keyed/SoundCompletionController.h"
#include "sound/keyed/SoundConditionManager.h"
#include "sound/keyed/SoundLimiter.h"
#include "sound/keyed/SoundStrategyWrapper.h"
#include "sound/keyed/SourceWrapperFactory.h"

namespace yard {

// Both a SoundConfigsHolder and a SharedBehaviour instance must exist before a manager is made.
// The parts are created in order of dependence, since later ones take references to earlier ones:
// the strategy wrapper, for example, needs the factory, the limiter and the dictionary provider.
SoundManager::SoundManager(const AudioSourceWrapper* audioSourceWrapperTemplate, int maxSoundsCount,
                           bool silenceNoSoundExceptions) {
    if (!audioSourceWrapperTemplate) throw ArgumentError("audioSourceWrapperPrefab cannot be null");
    if (!SoundConfigsHolder::DoesInstanceExist())
        throw InvalidOperationError("There is no valid SoundConfigsHolder object");
    // Handed to the source pool, and its position is where AddSoundAndPlay places sounds.
    _targetObject = Required(SharedBehaviour::Instance()).Owner();

    _soundConditionManager = std::make_unique<SoundConditionManager>(_activeSounds, _soundsToRemove);
    // The dictionary provider below is given the same limit map, so a limit entered there is seen
    // by the limiter without a further call.
    _soundLimiter = std::make_unique<SoundLimiter>(_soundLimitHolder, maxSoundsCount, _activeSounds, _soundsToRemove);
    _audioSourcePool = std::make_unique<AudioSourcePool>(
        AudioSourcePoolModel{*audioSourceWrapperTemplate, *_targetObject, maxSoundsCount});
    _soundDictionaryProvider = std::make_unique<SoundDictionaryProvider>(_soundConfigsHolder, _soundLimitHolder);
    _sourceWrapperFactory = std::make_unique<SourceWrapperFactory>(*_audioSourcePool, *_soundConditionManager);
    _soundStrategyWrapper = std::make_unique<SoundStrategyWrapper>(
        PlaySoundStrategyModel{silenceNoSoundExceptions, *_sourceWrapperFactory, *_soundLimiter,
                               *_soundDictionaryProvider, _activeSounds, _soundsToRemove});
    // Its constructor starts the per-frame routine, so it comes after the pool to which it returns
    // sources.
    _completionController =
        std::make_unique<SoundCompletionController>(_activeSounds, _soundsToRemove, *_audioSourcePool);

    for (const auto& [key, config] : SoundConfigsHolder::Instance().PresetSoundConfigs()) {
        _soundDictionaryProvider->AddSound(key, config);
    }
    // A muting event becomes a block and not a change of the switches, so the stored choice for
    // sound and music survives it.
    const auto onStateChanged = [this](const ChangeSoundStateEvent& event) {
        _soundConditionManager->SetBlocked(event.IsMuted(), event.Reason());
    };
    EventDispatcher::Subscribe<ChangeSoundStateEvent>({this, onStateChanged});
}

// Defined here, where the part types are complete, as unique_ptr needs that to delete them.
SoundManager::~SoundManager() = default;

// Without a statistics service both switches are turned on. onComplete is called before the
// preload loop, so start-up does not wait for assets, and the error callback is never used.
void SoundManager::InitializeService(IServiceContainer&, CompleteCallback onComplete, ErrorCallback) {
    const IStatisticsManager* statistics = StatisticsService();
    SetIsSoundEnabled(!statistics || statistics->IsSoundEnabled());
    SetIsMusicEnabled(!statistics || statistics->IsMusicEnabled());
    if (onComplete) onComplete();

    // Covers the sounds registered by now, presets included; a config added later is not preloaded
    // by this loop.
    for (const auto& [key, config] : _soundConfigsHolder) {
        if (config && config->ShouldPreloadAssetReference()) config->LoadAssetReferenceAsset();
    }
}

// Looks the service up on first use and keeps it. While none is found the result is null and the
// next call searches again, so callers must check it.
IStatisticsManager* SoundManager::StatisticsService() {
    if (!_statisticsService) _statisticsService = Services::GetService<IStatisticsManager>();
    return _statisticsService.get();
}

bool SoundManager::IsSoundEnabled() const {
    return _soundConditionManager->IsSoundEnabled();
}

void SoundManager::SetIsSoundEnabled(bool isEnabled) {
    _soundConditionManager->SetIsSoundEnabled(isEnabled);
}

bool SoundManager::IsMusicEnabled() const {
    return _soundConditionManager->IsMusicEnabled();
}

void SoundManager::SetIsMusicEnabled(bool isEnabled) {
    _soundConditionManager->SetIsMusicEnabled(isEnabled);
}

void SoundManager::SetIsMutedGlobally(bool isMuted) {
    _soundConditionManager->SetIsMutedGlobally(isMuted);
}

void SoundManager::AddDictionary(const std::shared_ptr<InterchangeableSoundConfigsHolder>& holder) {
    _soundDictionaryProvider->AddDictionary(holder);
}

void SoundManager::RemoveDictionary(const std::shared_ptr<InterchangeableSoundConfigsHolder>& holder) {
    _soundDictionaryProvider->RemoveDictionary(holder);
}

void SoundManager::AddSound(const std::string& key, std::shared_ptr<ISoundConfig> config, bool replaceIfExists) {
    _soundDictionaryProvider->AddSound(key, std::move(config), replaceIfExists);
}

void SoundManager::AddSound(const std::string& key, std::shared_ptr<AudioClip> clip, std::optional<int> limit,
                            bool replaceIfExists) {
    _soundDictionaryProvider->AddSound(key, std::move(clip), limit, replaceIfExists);
}

// A key found only in an added dictionary counts as free here, so the clip is registered under it.
// An existing entry is not replaced, and the new clip is then dropped.
SoundVoice SoundManager::AddSoundAndPlay(const std::string& key, std::shared_ptr<AudioClip> clip,
                                         VoiceCallback finishCallback) {
    if (!ContainsSound(key)) AddSound(key, std::move(clip), std::nullopt, false);
    return Play(key, _targetObject->GetTransform().Position(), std::move(finishCallback));
}

SoundVoice SoundManager::AddSoundAndPlay(const std::string& key, std::shared_ptr<ISoundConfig> config,
                                         VoiceCallback finishCallback) {
    if (!ContainsSound(key)) AddSound(key, std::move(config), false);
    return Play(key, _targetObject->GetTransform().Position(), std::move(finishCallback));
}

bool SoundManager::ContainsSound(const std::string& key) const {
    return _soundDictionaryProvider->ContainsSound(key);
}

// The key, clip and config overloads all enter the strategy wrapper, the part that was given the
// limiter and the source factory.
SoundVoice SoundManager::Play(const std::string& key, Vec3 position, VoiceCallback finishCallback) {
    return _soundStrategyWrapper->PlaySound(key, position, std::move(finishCallback));
}

SoundVoice SoundManager::Play(std::shared_ptr<AudioClip> clip, Vec3 position, VoiceCallback finishCallback) {
    return _soundStrategyWrapper->PlaySound(std::move(clip), position, std::move(finishCallback));
}

SoundVoice SoundManager::Play(std::shared_ptr<ISoundConfig> config, Vec3 position, VoiceCallback finishCallback) {
    return _soundStrategyWrapper->PlaySound(std::move(config), position, std::move(finishCallback));
}

SoundVoice SoundManager::PlayWithFade(const std::string& key, float targetVolume, float duration,
                                      VoiceCallback finishCallback) {
    return _soundStrategyWrapper->PlaySoundWithFade(key, targetVolume, duration, std::move(finishCallback));
}

SoundVoice SoundManager::PlayWithFade(std::shared_ptr<AudioClip> clip, float targetVolume, float duration,
                                      VoiceCallback finishCallback) {
    return _soundStrategyWrapper->PlaySoundWithFade(std::move(clip), targetVolume, duration, std::move(finishCallback));
}

SoundVoice SoundManager::PlayWithFade(std::shared_ptr<ISoundConfig> config, float targetVolume, float duration,
                                      VoiceCallback finishCallback) {
    return _soundStrategyWrapper->PlaySoundWithFade(std::move(config), targetVolume, duration,
                                                    std::move(finishCallback));
}

void SoundManager::Pause(SoundVoice voice, std::string_view reason) {
    _soundConditionManager->Pause(voice, reason);
}

// Leaves no state behind in the condition manager, so a sound started afterwards is not paused by
// this call.
void SoundManager::PauseAll(std::string_view reason) {
    _soundConditionManager->PauseAll(reason);
}

void SoundManager::Unpause(SoundVoice voice, std::string_view reason) {
    _soundConditionManager->Unpause(voice, reason);
}

void SoundManager::UnpauseAll(std::string_view reason) {
    _soundConditionManager->UnpauseAll(reason);
}

void SoundManager::Mute(SoundVoice voice, std::string_view reason) {
    _soundConditionManager->Mute(voice, reason);
}

void SoundManager::MuteAll(std::string_view reason) {
    _soundConditionManager->MuteAll(reason);
}

void SoundManager::Unmute(SoundVoice voice, std::string_view reason) {
    _soundConditionManager->Unmute(voice, reason);
}

void SoundManager::UnmuteAll(std::string_view reason) {
    _soundConditionManager->UnmuteAll(reason);
}

bool SoundManager::Stop(SoundVoice voice) {
    return _soundConditionManager->Stop(voice);
}

// Goes to the strategy wrapper and not to the condition manager, whose Stop has no fade. The
// wrapper was given the removal queue as well.
void SoundManager::StopWithFade(SoundVoice voice, float duration, Action callback) {
    _soundStrategyWrapper->StopSoundWithFade(voice, duration, std::move(callback));
}

// The active list stays as it is until the next completion check, so voices stopped here still
// count in the limiter's total until then.
void SoundManager::StopAll() {
    _soundConditionManager->StopAll();
}

void SoundManager::SetMuted(SoundVoice voice, bool isMuted, std::string_view reason) {
    _soundConditionManager->SetMuted(voice, isMuted, reason);
}

void SoundManager::SetMutedAll(bool isMuted, std::string_view reason) {
    _soundConditionManager->SetMutedAll(isMuted, reason);
}

// Changes the stored sound switch, so a later SetIsMutedGlobally(false) keeps to the value set
// here.
void SoundManager::ToggleSoundAvailability(bool isEnabled) {
    SetIsSoundEnabled(isEnabled);
}

// Sets the same flag as the ChangeSoundStateEvent handler, so the latest of the two decides
// whether the switches read as off.
void SoundManager::SetBlocked(bool isBlocked, std::string_view reason) {
    _soundConditionManager->SetBlocked(isBlocked, reason);
}

} // namespace yard

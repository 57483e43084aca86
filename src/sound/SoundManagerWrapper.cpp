/*
 * Routes named sounds to the manager of their mixer group. Play turns the event name into a list
 * of configs, picks one, and uses the name of its output group to find the manager. Group names
 * are the common key of the managers, the mixer groups and the paused set, so they must agree in
 * spelling. Managers have to be added before Initialize, which registers each sound only with a
 * manager it can find then. With a mixer, a frame callback also carries switches and pauses over
 * to the mixer groups.
 */
#include "sound/SoundManagerWrapper.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/Random.h"
#include "engine/scene/Engine.h"
#include "engine/scene/SceneObject.h"
#include "framework/helpers/Errors.h"
#include "sound/SoundContentNames.h"
#include "sound/config/HierarchicalSoundsConfig.h"
#include "sound/keyed/AudioSourceWrapper.h"
#include "sound/keyed/SoundManager.h"

namespace yard {

namespace {

constexpr std::string_view kVoiceTemplate = SoundNames::kVoiceTemplate;
constexpr std::string_view kGameSpeedParameter = "GameSoundsSpeed";
constexpr int kInterfaceVoices = 5;
constexpr int kGameVoices = 15;
/// Five steps must not count as more than 0.1 s because of rounding.
constexpr float kGuardToleranceSeconds = 0.0005f;

std::string_view NameOf(const std::shared_ptr<AudioGroup>& group) {
    return group ? std::string_view(group->AssetName()) : std::string_view();
}

} // namespace

void Describe(EnumBuilder<SoundGroupType>& type) {
    // In the order of the enum's values. These texts are also the lookup keys for managers and
    // mixer groups, so renaming one here alone breaks that link.
    type.Names({"None", "Ambient", "UI", "Game"});
}

SoundManagerWrapper::SoundManagerWrapper() : _soundsConfig(HierarchicalSoundsConfig::SharedInstance()) {}

std::shared_ptr<SoundManagerWrapper> SoundManagerWrapper::CreateWithGameManagers() {
    const SceneObject* voiceObject = Resources::FindTemplate(kVoiceTemplate);
    // Stays null if the template or its component is missing, and is passed on as null.
    const auto* voiceTemplate = voiceObject ? voiceObject->GetComponent<AudioSourceWrapper>() : nullptr;
    const auto shared = std::make_shared<SoundManager>(voiceTemplate, kInterfaceVoices);
    const auto game = std::make_shared<SoundManager>(voiceTemplate, kGameVoices);

    auto facade = std::make_shared<SoundManagerWrapper>();
    facade->AddManager(SoundGroupType::Ambient, shared);
    // The same manager under a second key: Ambient and UI compete for its 5 voices and share its
    // switches.
    facade->AddManager(SoundGroupType::UI, shared);
    facade->AddManager(SoundGroupType::Game, game);
    facade->Initialize();
    return facade;
}

void SoundManagerWrapper::AddManager(SoundGroupType group, std::shared_ptr<ISoundManager> manager) {
    _soundManagers.Add(EnumName(group), std::move(manager));
}

void SoundManagerWrapper::Initialize() {
    _soundsConfig->WalkRecursively([this](const Sound& sound) {
        // emplace leaves an existing entry alone and reports false, which is how a repeated event
        // name is noticed.
        if (!_soundsConfigDic.emplace(sound.soundEventName, sound.soundConfigs).second) {
            throw ArgumentError("The sound event \"" + sound.soundEventName + "\" is configured twice");
        }
        for (const auto& config : sound.soundConfigs) {
            ISoundManager* manager = FindManager(NameOf(Required(config).OutputGroup()));
            // Registered under the config's asset name, the same key that Play hands to the
            // manager. A config whose group has no manager is left out after the logged error.
            if (manager) manager->AddSound(config->AssetName(), config);
        }
    });

    // Without a mixer the frame callback is not registered, which is why GovernOwnSources can use
    // the mixer unchecked.
    if (!_soundsConfig->mixer) return;
    AudioSystem::Current().defaultGroup = _soundsConfig->mixer->FindGroup(EnumName(SoundGroupType::Game));
    // Each frame, just before sound is mixed: an advert reaches the managers without passing through here.
    Engine::On(Phase::AfterLateFrame) += {this, &SoundManagerWrapper::GovernOwnSources};
}

void SoundManagerWrapper::GovernOwnSources() const {
    for (const auto& group : _soundsConfig->mixer->groups) {
        const auto* manager = _soundManagers.Find(group->AssetName());
        // A group without a manager is not muted here, but it can still be held by a pause.
        group->muted = manager && !(*manager)->IsSoundEnabled();
        group->held = _pausedGroups.contains(group->AssetName());
    }
}

SoundVoice SoundManagerWrapper::Play(SoundName soundName, Vec3 position, VoiceCallback finishCallback) {
    if (soundName == SoundName::None) {
        Log::Warning("Empty sound name");
        return {};
    }
    const SoundConfig* config = PickConfig(SoundEventKey(soundName));
    if (!config || !CheckCanPlaySound(soundName, *config)) return {};
    // Noted before the manager is asked, so an attempt that yields no voice also starts the repeat
    // guard. The time is kept per event, whichever of its configs was picked.
    _lastPlayingSoundsTime[soundName] = Time::StepTime();

    const std::string_view groupName = NameOf(config->OutputGroup());
    ISoundManager* manager = FindManager(groupName);
    if (!manager) return {};
    const SoundVoice voice = manager->Play(config->AssetName(), position, std::move(finishCallback));
    // PauseAllSounds reached only the voices running at that time, so one started later in a
    // paused group is paused here.
    if (voice && _pausedGroups.contains(groupName)) voice->Pause();
    return voice;
}

const SoundConfig* SoundManagerWrapper::PickConfig(std::string_view key) const {
    const auto entry = _soundsConfigDic.find(key);
    if (entry == _soundsConfigDic.end() || entry->second.empty()) {
        Log::Error("soundconfig doesn't exist for sound = \"{}\"", key);
        return nullptr;
    }
    const auto& configs = entry->second;
    // One config is taken directly; several are chosen from at random. The pointer stays owned by
    // _soundsConfigDic.
    return configs[configs.size() == 1 ? 0 : Random::Services().RangeInt(0, static_cast<int>(configs.size()))].get();
}

bool SoundManagerWrapper::CheckCanPlaySound(SoundName soundName, const SoundConfig& config) const {
    // The guard concerns only sounds that may not be stopped automatically, and a limit of zero or
    // less turns it off.
    if (config.CanBeStoppedAutomatically() || config.SoundLimit() <= 0) return true;
    const auto last = _lastPlayingSoundsTime.find(soundName);
    // The limit is in milliseconds here. A limit of 100 gives 0.1005 s: with steps of 0.02 s, a
    // repeat after five steps (0.1 s) is refused and one after six (0.12 s) passes.
    const float guardSeconds = static_cast<float>(config.SoundLimit()) / 1000 + kGuardToleranceSeconds;
    return last == _lastPlayingSoundsTime.end() || Time::StepTime() - last->second > guardSeconds;
}

void SoundManagerWrapper::Stop(SoundVoice voice) {
    if (ISoundManager* manager = FindManager(voice)) manager->Stop(voice);
}

void SoundManagerWrapper::StopWithFade(SoundVoice voice, float duration, Action callback) {
    if (voice.IsNone()) return Log::Error("StopSoundWithFade error. Wrapper is null");
    // For a voice that has ended no manager is found, so the callback is not called.
    if (ISoundManager* manager = FindManager(voice)) manager->StopWithFade(voice, duration, std::move(callback));
}

void SoundManagerWrapper::FadeOutAndForget(SoundVoice& voice) {
    // Tested first, because StopWithFade logs an error for a handle that never had a sound.
    if (voice) StopWithFade(voice, kFadeSeconds);
    voice = {};
}

void SoundManagerWrapper::PauseAllSounds(SoundGroupType group) {
    if (ISoundManager* manager = FindManager(EnumName(group))) manager->PauseAll();
    // Remembered even if no manager was found, since Play and GovernOwnSources both go by this
    // set.
    _pausedGroups.insert(EnumName(group));
}

void SoundManagerWrapper::UnpauseAllSounds(SoundGroupType group) {
    if (ISoundManager* manager = FindManager(EnumName(group))) manager->UnpauseAll();
    _pausedGroups.erase(EnumName(group));
}

bool SoundManagerWrapper::CheckSound(SoundGroupType group) const {
    const ISoundManager* manager = FindManager(EnumName(group));
    return manager && manager->IsSoundEnabled();
}

bool SoundManagerWrapper::CheckMusic(SoundGroupType group) const {
    const ISoundManager* manager = FindManager(EnumName(group));
    return manager && manager->IsMusicEnabled();
}

void SoundManagerWrapper::SetSoundEnabled(bool isEnabled) {
    // The manager shared by two groups is visited twice, with the same value.
    for (const auto& [name, manager] : _soundManagers) manager->SetIsSoundEnabled(isEnabled);
}

void SoundManagerWrapper::SetMusicEnabled(bool isEnabled) {
    for (const auto& [name, manager] : _soundManagers) manager->SetIsMusicEnabled(isEnabled);
}

void SoundManagerWrapper::SetSoundsSpeed(SoundGroupType group, float speed) {
    if (group != SoundGroupType::Game) return Log::Error("Set speed to group type {} not implemented", EnumName(group));
    if (_soundsConfig->mixer) _soundsConfig->mixer->SetFloat(kGameSpeedParameter, speed);
}

ISoundManager* SoundManagerWrapper::FindManager(std::string_view groupName) const {
    if (const auto* manager = _soundManagers.Find(groupName)) return manager->get();
    Log::Error("Can't get sound manager for group {}", groupName);
    return nullptr;
}

ISoundManager* SoundManagerWrapper::FindManager(SoundVoice voice) const {
    // The voice must be live and its source must exist before the source's group can be read.
    return voice && voice->IsValid() ? FindManager(NameOf(voice->Source()->outputGroup)) : nullptr;
}

} // namespace yard

#pragma once

#include <map>
#include <set>
#include <string>
#include <unordered_map>

#include "engine/core/OrderedMap.h"
#include "sound/IAudioSourceWrapper.h"
#include "sound/SoundName.h"

namespace yard {

class HierarchicalSoundsConfig;
class ISoundManager;
class SoundConfig;

/// Each is named like the mixer group that its sounds go to.
enum class SoundGroupType : std::int32_t { None, Ambient, UI, Game };
void Describe(EnumBuilder<SoundGroupType>& type);

/// The game's one entry to sound: plays named sounds on the manager of their group.
///
/// It also governs the audio sources that objects carry themselves. They play in the Game group unless they name
/// another, and follow their group's sound switch, advert mute, pause and speed.
class SoundManagerWrapper final : public Object {
public:
    /// How long the game takes to fade a loop out.
    static constexpr float kFadeSeconds = 0.2f;

    SoundManagerWrapper();
    /// As the game uses it, and initialised: 5 voices shared by Ambient and UI, and 15 for Game. Both switches are off.
    static std::shared_ptr<SoundManagerWrapper> CreateWithGameManagers();

    /// Throws if the group has one already.
    void AddManager(SoundGroupType group, std::shared_ptr<ISoundManager> manager);
    /// Registers every configured sound with its manager. Throws if an event's name is repeated.
    void Initialize();

    /// Gives no voice when the sound is unknown, or repeats too soon. The callback runs when the voice is removed.
    SoundVoice Play(SoundName soundName, Vec3 position = {}, VoiceCallback finishCallback = {});
    /// Takes effect at the next completion check. A false voice is harmless.
    void Stop(SoundVoice voice);
    /// A voice that has ended is harmless; none at all is logged as an error.
    void StopWithFade(SoundVoice voice, float duration, Action callback = {});
    /// For the holder of a loop: fades it out over kFadeSeconds if there is one, and empties the handle.
    void FadeOutAndForget(SoundVoice& voice);

    /// Ambient and UI share their manager, so their running voices pause together.
    void PauseAllSounds(SoundGroupType group);
    void UnpauseAllSounds(SoundGroupType group);
    /// The switches; both read as off while an advert blocks sound.
    bool CheckSound(SoundGroupType group) const;
    bool CheckMusic(SoundGroupType group) const;
    void SetSoundEnabled(bool isEnabled);
    void SetMusicEnabled(bool isEnabled);
    /// Only Game has a speed.
    void SetSoundsSpeed(SoundGroupType group, float speed);

private:
    /// Null, with an error logged, if the group has none.
    ISoundManager* FindManager(std::string_view groupName) const;
    /// Null for a false voice.
    ISoundManager* FindManager(SoundVoice voice) const;
    const SoundConfig* PickConfig(std::string_view key) const;
    bool CheckCanPlaySound(SoundName soundName, const SoundConfig& config) const;
    void GovernOwnSources() const;

    std::shared_ptr<HierarchicalSoundsConfig> _soundsConfig;
    OrderedMap<std::string, std::shared_ptr<ISoundManager>> _soundManagers;
    std::map<std::string, std::vector<std::shared_ptr<SoundConfig>>, std::less<>> _soundsConfigDic;
    std::unordered_map<SoundName, float> _lastPlayingSoundsTime; ///< In step time.
    std::set<std::string, std::less<>> _pausedGroups;
};

} // namespace yard

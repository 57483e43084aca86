#pragma once

#include <map>

#include "engine/audio/AudioListener.h"
#include "framework/pools/PoolableObject.h"
#include "framework/singletons/SingletonComponent.h"
#include "sound/categories/SoundObject.h"

namespace yard {

class StreamingAudioBuffer;

/// The older sound system: categories of named items, each play on a pooled SoundObject. The game does not use it;
/// see SoundManagerWrapper. The static operations act on the one instance, and a play gives null if it is refused.
class SoundsManager final : public SingletonComponent<SoundsManager> {
public:
    /// Otherwise the first listener of the scene is used.
    Ref<AudioListener> audioListenerReference;
    std::vector<SoundsCategory> audioCategories;
    /// Unless the category or the item has its own.
    Ref<SoundSettings> soundSettings;
    Ref<SceneObject> simpleSoundTemplate;
    Ref<SceneObject> nativeSoundTemplate;
    Ref<SceneObject> streamingSoundTemplate;
    /// It survives scene loads.
    bool persistent = false;
    bool unloadAudioClipsOnDestroy = false;
    bool usePooledAudioObjects = true;
    bool playWithZeroVolume = false;

    static void Describe(TypeBuilder<SoundsManager>& type);

    /// In front of the listener.
    static SoundObject* Play(const std::string& audioID);
    static SoundObject* Play(const std::string& audioID, Transform& parentObj);
    static SoundObject* Play(const std::string& audioID, Vec3 pos);
    /// The volume has no effect.
    static SoundObject* Play(const std::string& audioID, Vec3 worldPosition, Transform* parentObj, float volume);
    /// Replaces the current music. The volume, delay and start time have no effect.
    static SoundObject* PlayMusic(const std::string& audioID, float volume = 1, float delay = 0, float startTime = 0);
    /// These answer whether there was music to act on.
    static bool StopMusic(float fadeOut = 0);
    static bool PauseMusic(float fadeOut = 0);
    static bool UnpauseMusic(float fadeIn = 0);
    static bool IsMusicPaused();
    static SoundObject* GetCurrentMusic();

    /// These answer whether the item was playing, under whatever parent.
    static bool Stop(const std::string& audioID, float fadeOut = 0);
    static bool Stop(const std::string& audioID, const Transform& parentTransform, float fadeOut = 0);
    static void StopAllSounds(float fadeOut = 0);
    static void PauseAllSounds(bool isPaused, const std::string& pauseSource);
    /// With its sub-categories.
    static void PauseCategory(std::string_view categoryName, const std::string& pauseSource = "");
    static bool IsPlaying(const std::string& audioID);
    /// An empty id stands for all items.
    static std::vector<SoundObject*> GetPlayingAudioObjects(const std::string& soundID,
                                                            bool includePausedAudio = false);
    /// Of the streamed clips that are playing or paused.
    static std::vector<std::string> GetUsedAudioClipNames();

    static void SetCategoryVolume(std::string_view categoryName, float volume);
    static float GetCategoryVolume(std::string_view categoryName);
    static SoundsCategory* GetCategory(std::string_view categoryName);
    static AudioListener* GetCurrentAudioListener();
    static StreamingAudioBuffer& GetStreamingAudioBuffer();
    /// Links the categories, items and sub-items up, and lists the items by name.
    static void ValidateSounds();

    float Volume() const { return _mainVolume; }
    void SetVolume(float volume);
    bool DisableAudio() const { return _audioDisabled; }
    void SetDisableAudio(bool disable);
    SoundsCategory* FindCategory(std::string_view categoryName);
    float MasterVolumeOf(const SoundItem& item) const;
    /// Whether `now` is far enough from `last` for the native player to be told; if so, it becomes `last`.
    static bool TrackMovement(Vec3& last, Vec3 now);

private:
    static SoundsManager& Self() { return Required(Instance()); }
    /// These warn when there is none.
    static std::optional<Vec3> InFrontOfListener();
    static SoundsCategory* GetCategoryOrWarn(std::string_view categoryName);
    SoundItem* FindItem(const std::string& audioID);
    static bool StopItem(const std::string& audioID, const Transform* parent, float fadeOut);

    void OnCreate() override;
    void OnDestroy() override;
    void OnFrame() override;
    void OnVisibility(bool visible) override { PauseAllSounds(!visible, "OnApplicationPause"); }

    bool MakeRoomFor(const SoundItem& item) const;
    SoundObject* PlayItem(SoundItem& item, Vec3 position, Transform* parent);
    Routine PlayFurtherSubItems(Ref<SoundItem> item, Vec3 position, Ref<Transform> parent);
    SoundObject* PlayAudioSubItem(SoundSubItem& subItem, Vec3 position, Transform* parent);
    SceneObject* TemplateFor(const SoundSubItem& subItem) const;
    const SoundSettings* SettingsFor(const SoundItem& item) const;

    Ref<StreamingAudioBuffer> _streamingAudioBuffer;
    bool _audioDisabled = false;
    float _mainVolume = 1;
    Ref<AudioListener> _currentAudioListener;
    PoolableReference<SoundObject> _currentMusic;
    Vec3 _listenerLastPosition;
    std::map<std::string, Ref<SoundItem>> _items;
    /// Real seconds since its first frame; -1 before that.
    double _systemTime = -1;
};

/// A marker without behaviour.
class SoundsSettings final : public Component {};

} // namespace yard

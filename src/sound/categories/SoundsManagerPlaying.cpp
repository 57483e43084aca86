/*
 * Turns a request for a named sound into configured, pooled SoundObjects. The short overloads of
 * Play find a position and end in the longest one, which refuses disabled, unknown or too frequent
 * plays and makes room under the instance limit. PlayItem then lets the item choose its sub-items,
 * and PlayAudioSubItem sets up and starts an object for each. Music is an ordinary play whose
 * object is remembered, so that it can be replaced, paused or stopped later.
 */
#include "sound/categories/SoundsManager.h"

#include "engine/scene/Scenes.h"
#include "framework/pools/ObjectPoolController.h"

namespace yard {

namespace {
// Added in world space, without the listener's rotation: a listener at (2, 0, 5) gives (2, 0, 6).
const Vec3 kForward(0, 0, 1);
}

std::optional<Vec3> SoundsManager::InFrontOfListener() {
    if (const AudioListener* listener = GetCurrentAudioListener())
        return listener->GetTransform().Position() + kForward;
    Log::Warning("No AudioListener found in the scene");
    return std::nullopt;
}

SoundObject* SoundsManager::Play(const std::string& audioID) {
    const std::optional<Vec3> position = InFrontOfListener();
    return position ? Play(audioID, *position) : nullptr;
}

SoundObject* SoundsManager::Play(const std::string& audioID, Transform& parentObj) {
    return Play(audioID, parentObj.Position(), &parentObj, 1);
}

SoundObject* SoundsManager::Play(const std::string& audioID, Vec3 pos) {
    return Play(audioID, pos, nullptr, 1);
}

SoundObject* SoundsManager::Play(const std::string& audioID, Vec3 worldPosition, Transform* parentObj, float) {
    SoundsManager& self = Self();
    // While audio is disabled the name is not even looked up, so a wrong name gives no warning
    // then.
    SoundItem* item = self._audioDisabled ? nullptr : self.FindItem(audioID);
    if (!item) return nullptr;
    // With a last play at 10.00 and a gap of 0.05, a call at 10.03 is refused and one at 10.06
    // passes. A last time of 0 or less, as before the first play, never blocks.
    const bool isTooSoon =
        item->lastPlayedTime > 0 && self._systemTime < item->lastPlayedTime + item->minTimeBetweenPlays;
    // The time is tested first because MakeRoomFor may stop a running sound, which must not happen
    // for a play that is refused anyway.
    if (isTooSoon || !self.MakeRoomFor(*item)) return nullptr;

    if (item->subItemPickMode != SoundPickSubItemMode::Simultaneously)
        return self.PlayItem(*item, worldPosition, parentObj);
    // Clears the choice left by an earlier run before the first sub-item is picked. The caller
    // gets the object of that first pick; the routine starts the others.
    item->lastChosen = -1;
    SoundObject* first = self.PlayItem(*item, worldPosition, parentObj);
    self.StartRoutine(self.PlayFurtherSubItems(item, worldPosition, parentObj));
    return first;
}

bool SoundsManager::MakeRoomFor(const SoundItem& item) const {
    if (item.maxInstanceCount <= 0) return true;
    const std::vector<SoundObject*> playing = GetPlayingAudioObjects(item.name);
    if (std::ssize(playing) < item.maxInstanceCount) return true;
    if (item.skipWhenExeeded) return false;
    // The list cannot be empty here, since it holds at least maxInstanceCount objects and that is
    // above 0. With a limit of 3 and three playing, the one that started first gives way.
    SoundObject& oldest = **std::ranges::min_element(playing, {}, &SoundObject::startPlayingTime);
    // The replaced sound uses its own fade-out, so it may still be heard while the new one starts.
    oldest.Stop(oldest.SubItem()->fadeOut);
    return true;
}

SoundObject* SoundsManager::PlayItem(SoundItem& item, Vec3 position, Transform* parent) {
    SoundObject* last = nullptr;
    for (SoundSubItem* subItem : item.ChooseSubItems(item.subItemPickMode)) {
        // Set before the attempt, so a sub-item that yields no object, for lack of a template or
        // volume, still starts the minimum gap.
        item.lastPlayedTime = _systemTime;
        last = PlayAudioSubItem(*subItem, position, parent);
    }
    return last;
}

Routine SoundsManager::PlayFurtherSubItems(Ref<SoundItem> item, Vec3 position, Ref<Transform> parent) {
    // Starts at 1 because Play has already started one sub-item. The index only counts the turns;
    // the choice is left to ChooseSubItems. With three sub-items and a delay of 0.5, the turns
    // come at about 0, 0.5 and 1 second.
    for (std::size_t index = 1; item && index < item->subItems.size(); ++index) {
        if (item->delayBetweenSubItemsInSequence >= 0) co_await Wait::Seconds(item->delayBetweenSubItemsInSequence);
        // The item or the parent may have gone during the wait. The parent is asked whether it is
        // dead and not whether it is null, because a play without a parent is allowed.
        if (item && !parent.Identity().IsDead()) PlayItem(*item, position, parent);
    }
}

SoundObject* SoundsManager::PlayAudioSubItem(SoundSubItem& subItem, Vec3 position, Transform* parent) {
    SceneObject* original = TemplateFor(subItem);
    if (!original) return nullptr;
    const SoundItem& item = *subItem.item;
    // Drawn once and kept, as each call of GetVolume gives a new random value; the volume tested
    // below must be the one that is set.
    const float volume = subItem.GetVolume();
    const float master = MasterVolumeOf(item);
    // Comes before Instantiate, so a silent play takes no object from the pool.
    if (!playWithZeroVolume && volume * master <= 0) return nullptr;

    SceneObject& object = ObjectPoolController::Instantiate(*original, position, 0);
    if (!item.destroyOnLoad) Scenes::KeepAcrossLoads(object);
    // Without a parent the sound hangs below the manager itself.
    object.GetTransform().SetParent(parent ? parent : &GetTransform());
    object.SetName("SoundObject:" + subItem.clipref.Name());

    auto& sound = object.RequireComponent<SoundObject>();
    sound.PrepareForPlay();
    sound.SetSubItem(&subItem);
    if (const SoundSettings* settings = SettingsFor(item)) sound.ApplySettings(*settings);
    // Must follow ApplySettings, so that the item's own distances have the last word.
    if (item.overrideAudioSourceSettings) {
        sound.SetMinDistance(item.audioSource_MinDistance);
        sound.SetMaxDistance(item.audioSource_MaxDistance);
    }
    sound.SetVolume(volume);
    sound.SetMasterVolume(master);
    // Only LoopSubitem makes the object itself loop.
    sound.SetLoop(item.loop == SoundLoopMode::LoopSubitem);
    sound.SetPan(subItem.pan2D);
    sound.SetPitch(subItem.GetPitch());
    // Comes last, when everything is set. The delays add up: 0.2 for the sub-item and 0.3 for the
    // item start it after 0.5 seconds.
    sound.Play(subItem.GetDelay() + item.delay, subItem.fadeIn);
    return &sound;
}

SceneObject* SoundsManager::TemplateFor(const SoundSubItem& subItem) const {
    const SoundClipType type = subItem.SubItemType();
    if (type == SoundClipType::Clip && simpleSoundTemplate) return simpleSoundTemplate;
    if (type == SoundClipType::StreamingClip && streamingSoundTemplate) return streamingSoundTemplate;
    if (type == SoundClipType::Native && nativeSoundTemplate) return nativeSoundTemplate;
    Log::Error("missing prefab for sound : {}/{}   with type : {}", subItem.item->category->name, subItem.item->name,
               EnumName(type));
    Log::Error("{}", subItem.clipref.FullPath());
    return nullptr;
}

// The item comes before its category and the category before the manager. Parent categories are
// not asked, and the result may be null, in which case no settings are applied.
const SoundSettings* SoundsManager::SettingsFor(const SoundItem& item) const {
    if (item.soundSettingsOverride) return item.soundSettingsOverride;
    return item.category->soundSettingsOverride ? item.category->soundSettingsOverride : soundSettings;
}

SoundObject* SoundsManager::GetCurrentMusic() {
    return Self()._currentMusic.Get();
}

SoundObject* SoundsManager::PlayMusic(const std::string& audioID, float, float, float) {
    const std::optional<Vec3> position = InFrontOfListener();
    // Leaves before the running music is touched, so without a listener the old music plays on.
    if (!position) return nullptr;
    if (SoundObject* previous = GetCurrentMusic(); previous && previous->IsPlaying()) {
        previous->Stop(previous->SubItem()->fadeOut);
    }
    SoundObject* music = Play(audioID, *position);
    if (music) music->isMusic = true;
    // Also runs when the play was refused. The old music has been told to stop by then, and there
    // is no current music afterwards.
    Self()._currentMusic.Set(music, true);
    return music;
}

bool SoundsManager::StopMusic(float fadeOut) {
    SoundObject* music = GetCurrentMusic();
    if (music) music->Stop(fadeOut);
    // Forgets the music at once, even if it is still fading out, so a later pause or stop does not
    // act on it.
    Self()._currentMusic.Reset();
    return music != nullptr;
}

bool SoundsManager::PauseMusic(float fadeOut) {
    SoundObject* music = GetCurrentMusic();
    if (music) music->Pause(true, "", fadeOut);
    return music != nullptr;
}

bool SoundsManager::UnpauseMusic(float fadeIn) {
    // Also covers the case of no music, which is why the next line can use the pointer unchecked.
    if (!IsMusicPaused()) return false;
    GetCurrentMusic()->Pause(false, "", fadeIn);
    return true;
}

bool SoundsManager::IsMusicPaused() {
    const SoundObject* music = GetCurrentMusic();
    return music && music->IsPaused();
}

} // namespace yard

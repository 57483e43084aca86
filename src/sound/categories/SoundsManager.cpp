/*
 * Keeps the index of named sounds, the volumes and the pausing and stopping of the category-based
 * sound system. A lookup by name first rebuilds the links from sub-item to item to category, and
 * the volume and pause code then follows those links. Running sounds are not stored here: they are
 * collected from the component registry whenever an operation needs them. The frame update
 * advances the clock that spaces out repeated plays, and passes listener movement on to the native
 * player.
 */
#include "sound/categories/SoundsManager.h"

#include "engine/scene/Scenes.h"
#include "sound/categories/StreamingAudioBuffer.h"
#include "sound/native/WuxSoundManager.h"

namespace yard {

namespace {
// Compared with a squared distance, so no square root is needed. A move of 0.00002 units squares
// to 4e-10 and counts, while one of 0.000005 squares to 2.5e-11 and does not.
constexpr float kSmallestMoveSquared = 9.9999994e-11f;
}

void SoundsManager::Describe(TypeBuilder<SoundsManager>& type) {
    type.Field("AudioListenerReference", &SoundsManager::audioListenerReference);
    type.Field("AudioCategories", &SoundsManager::audioCategories);
    type.Field("SoundSettings", &SoundsManager::soundSettings);
    type.Field("SimpleSoundTemplate", &SoundsManager::simpleSoundTemplate);
    type.Field("NativeSoundTemplate", &SoundsManager::nativeSoundTemplate);
    type.Field("StreamingSoundTemplate", &SoundsManager::streamingSoundTemplate);
    type.Field("Persistent", &SoundsManager::persistent);
    type.Field("UnloadAudioClipsOnDestroy", &SoundsManager::unloadAudioClipsOnDestroy);
    type.Field("UsePooledAudioObjects", &SoundsManager::usePooledAudioObjects);
    type.Field("PlayWithZeroVolume", &SoundsManager::playWithZeroVolume);
    type.Field("audioDisabled", &SoundsManager::_audioDisabled);
    type.Field("mainVolume", &SoundsManager::_mainVolume);
}

void SoundsManager::OnCreate() {
    SingletonComponent::OnCreate();
    if (persistent) Scenes::KeepAcrossLoads(Owner());
}

void SoundsManager::OnDestroy() {
    // Runs over the component registry, so it stops every registered SoundObject, whether playing
    // or paused, with no fade.
    StopAllSounds(0);
    SingletonComponent::OnDestroy();
}

void SoundsManager::OnFrame() {
    // The first frame turns -1 into 0, and later frames add unscaled time, so slowing or stopping
    // game time does not stretch the minimum gap between plays.
    _systemTime = _systemTime < 0 ? 0 : _systemTime + Time::UnscaledDelta();
    // The fallback listener is filled in by GetCurrentAudioListener. Until something calls that,
    // and with no reference set, no position is reported.
    const AudioListener* listener = audioListenerReference ? audioListenerReference : _currentAudioListener;
    if (listener && TrackMovement(_listenerLastPosition, listener->GetTransform().Position())) {
        WuxSoundManager::SetListenerPosition(_listenerLastPosition);
    }
}

bool SoundsManager::TrackMovement(Vec3& last, Vec3 now) {
    // The comparison is with the last accepted position and not with the last frame, so a slow
    // drift adds up until it is large enough to be reported.
    if (glm::dot(now - last, now - last) < kSmallestMoveSquared) return false;
    last = now;
    return true;
}

void SoundsManager::ValidateSounds() {
    SoundsManager& self = Self();
    // The index is built from nothing each time, so items that were renamed or removed since the
    // last lookup leave no stale entry.
    self._items.clear();
    for (SoundsCategory& category : self.audioCategories) {
        category.soundsManager = self;
        for (SoundItem& item : category.audioItems) {
            item.Prepare(category);
            // The first item with a name keeps it. A later duplicate is still linked to its
            // category, but it is logged and cannot be found by name.
            if (!self._items.emplace(item.name, item).second) Log::Error("{} {}", item.name, category.name);
        }
    }
}

SoundItem* SoundsManager::FindItem(const std::string& audioID) {
    // Every lookup relinks the whole tree first. Play and StopItem depend on this, since the code
    // after them reads the item and category links without checking them.
    ValidateSounds();
    if (const auto entry = _items.find(audioID); entry != _items.end()) return entry->second;
    Log::Warning("Audio item with name '{}' does not exist", audioID);
    return nullptr;
}

SoundsCategory* SoundsManager::FindCategory(std::string_view categoryName) {
    const auto found = std::ranges::find(audioCategories, categoryName, &SoundsCategory::name);
    // The pointer leads into the vector itself, so it must not be kept across a change to
    // audioCategories. Of two categories with one name, the first is found.
    return found == audioCategories.end() ? nullptr : &*found;
}

SoundsCategory* SoundsManager::GetCategory(std::string_view categoryName) {
    return Self().FindCategory(categoryName);
}

SoundsCategory* SoundsManager::GetCategoryOrWarn(std::string_view categoryName) {
    SoundsCategory* category = GetCategory(categoryName);
    if (!category) Log::Warning("No audio category with name {}", categoryName);
    return category;
}

void SoundsManager::SetCategoryVolume(std::string_view categoryName, float volume) {
    if (SoundsCategory* category = GetCategoryOrWarn(categoryName)) category->volume = volume;
}

float SoundsManager::GetCategoryVolume(std::string_view categoryName) {
    const SoundsCategory* category = GetCategoryOrWarn(categoryName);
    // An unknown category gives 0, the same as a silent one; only the logged warning tells them
    // apart.
    return category ? category->volume : 0;
}

float SoundsManager::MasterVolumeOf(const SoundItem& item) const {
    // Needs the category link that ValidateSounds sets. A main volume of 0.5, a category total of
    // 0.8 and an item volume of 0.5 give 0.2.
    return _mainVolume * item.category->VolumeTotal() * item.volume;
}

void SoundsManager::SetVolume(float volume) {
    _mainVolume = volume;
    // Paused sounds are included, so that they do not resume at the old volume.
    for (SoundObject* object : GetPlayingAudioObjects({}, true)) object->RefreshMasterVolume();
}

void SoundsManager::SetDisableAudio(bool disable) {
    // Acts only on a change, so setting the same value twice does not pause or resume twice. New
    // plays are refused by Play, which reads the flag.
    if (std::exchange(_audioDisabled, disable) != disable) PauseAllSounds(disable, "DisableAudio");
}

AudioListener* SoundsManager::GetCurrentAudioListener() {
    SoundsManager& self = Self();
    if (self.audioListenerReference) return self.audioListenerReference;
    // The scene is searched only while nothing is remembered, and OnFrame uses the same remembered
    // listener.
    if (!self._currentAudioListener) self._currentAudioListener = Scenes::FindComponent<AudioListener>();
    return self._currentAudioListener;
}

StreamingAudioBuffer& SoundsManager::GetStreamingAudioBuffer() {
    SoundsManager& self = Self();
    // A buffer already on the manager's object is preferred; a new one is added there only if none
    // exists.
    if (!self._streamingAudioBuffer) self._streamingAudioBuffer = self.GetComponent<StreamingAudioBuffer>();
    if (!self._streamingAudioBuffer) self._streamingAudioBuffer = self.Owner().AddComponent<StreamingAudioBuffer>();
    return *self._streamingAudioBuffer;
}

std::vector<SoundObject*> SoundsManager::GetPlayingAudioObjects(const std::string& soundID, bool includePausedAudio) {
    std::vector<SoundObject*> objects = RegisteredComponentController::GetAllOfType<SoundObject>();
    std::erase_if(objects, [&](const SoundObject* object) {
        // A paused object is judged by includePausedAudio alone, and IsPlaying is asked only of
        // the others. The result is a separate list, so callers can stop objects while they walk
        // through it.
        const bool counts = object->IsPaused() ? includePausedAudio : object->IsPlaying();
        return !counts || (!soundID.empty() && object->SoundID() != soundID);
    });
    return objects;
}

bool SoundsManager::IsPlaying(const std::string& audioID) {
    return !GetPlayingAudioObjects(audioID).empty();
}

std::vector<std::string> SoundsManager::GetUsedAudioClipNames() {
    std::vector<std::string> names;
    // StreamingAudioBuffer spares the clips named here when it unloads. Paused sounds must be
    // among them, or their clips could leave the cache before they resume. The names are matched
    // against those given to LoadClip.
    for (const SoundObject* object : GetPlayingAudioObjects({}, true)) {
        const SoundSubItem* subItem = object->SubItem();
        if (subItem && subItem->SubItemType() == SoundClipType::StreamingClip) names.push_back(subItem->clipref.Name());
    }
    return names;
}

bool SoundsManager::Stop(const std::string& audioID, float fadeOut) {
    return StopItem(audioID, nullptr, fadeOut);
}

bool SoundsManager::Stop(const std::string& audioID, const Transform& parentTransform, float fadeOut) {
    return StopItem(audioID, &parentTransform, fadeOut);
}

bool SoundsManager::StopItem(const std::string& audioID, const Transform* parent, float fadeOut) {
    if (!Self().FindItem(audioID)) return false;
    const std::vector<SoundObject*> playing = GetPlayingAudioObjects(audioID);
    for (SoundObject* object : playing) {
        // Only the direct parent is compared, so a sound deeper below the given transform goes on
        // playing.
        if (!parent || object->GetTransform().Parent() == parent) object->Stop(fadeOut);
    }
    return !playing.empty();
}

void SoundsManager::StopAllSounds(float fadeOut) {
    for (SoundObject* object : RegisteredComponentController::GetAllOfType<SoundObject>()) object->Stop(fadeOut);
}

void SoundsManager::PauseAllSounds(bool isPaused, const std::string& pauseSource) {
    // Paused sounds have to be included, because they are the ones to reach when isPaused is
    // false.
    for (SoundObject* object : GetPlayingAudioObjects({}, true)) object->Pause(isPaused, pauseSource);
}

void SoundsManager::PauseCategory(std::string_view categoryName, const std::string& pauseSource) {
    for (SoundObject* object : GetPlayingAudioObjects({})) {
        const SoundSubItem* subItem = object->SubItem();
        // The sub-item is checked first because an object may have none. IsWithin also accepts an
        // ancestor's name, which is how the sub-categories are reached.
        if (subItem && subItem->item->category->IsWithin(categoryName)) object->Pause(true, pauseSource);
    }
}

} // namespace yard

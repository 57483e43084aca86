/*
 * Plays sounds through the native bridge, which knows them by string id only. OnPlay makes a new
 * id, starts the sound and enters the object in a registry shared by the whole run. When the
 * bridge reports an id as stopped, the registry finds the object and lowers its playing flag, and
 * the object's own late frame then finishes it.
 */
#include "sound/categories/NativeSoundObject.h"

#include <map>

#include "engine/core/PerRun.h"
#include "sound/categories/SoundsManager.h"

namespace yard {

/// The playing objects by id, for the bridge's reports.
struct NativeSoundObject::Registry : Object {
    std::map<std::string, Ref<NativeSoundObject>> objects;
    int counter = 0;

    Registry() { WuxSoundManager::OnStoppedSound() += {this, &Registry::OnStopped}; }

    // An id that StopSound has already erased is ignored, so stopping a sound ourselves does not
    // run the callback from here.
    void OnStopped(const std::string& id) {
        const auto entry = objects.find(id);
        if (entry == objects.end() || !entry->second) return;
        entry->second->_isPlaying = false;
        entry->second->onStopCallback();
    }
};

void NativeSoundObject::Describe(TypeBuilder<NativeSoundObject>& type) {
    type.Base<SoundObject>();
}

void NativeSoundObject::OnPlay() {
    Registry& registry = PerRun<Registry>();
    const AssetLink& file = Required(SubItem()).clipref;
    // The counter keeps two plays of one asset apart: an asset GUID `abc` gives `abc__1`, then
    // `abc__2`.
    _id = fmt::format("{}__{}", file.assetGUID, ++registry.counter);
    _lastPosition = GetTransform().Position();
    WuxSoundManager::PlaySound(_id, file.StreamingAssetPath(), CurrentParameters());
    if (!registry.objects.emplace(_id, this).second)
        Log::Error("register Native Sound Object twice : {}", ObjectName());
}

void NativeSoundObject::StopSound() {
    SoundObject::StopSound();
    if (_id.empty()) return;
    WuxSoundManager::StopSound(_id);
    PerRun<Registry>().objects.erase(_id);
}

void NativeSoundObject::OnLateFrame() {
    // Taken before the test below, so the movement check runs in each late frame, even when the
    // settings are dirty anyway.
    const bool hasMoved = SoundsManager::TrackMovement(_lastPosition, GetTransform().Position());
    if (!_id.empty() && (hasMoved || _isDirty)) WuxSoundManager::UpdateSound(_id, CurrentParameters());
    // Must come last, because the base clears `_isDirty`, which the update above depends on.
    SoundObject::OnLateFrame();
}

WuxSoundManager::Parameters NativeSoundObject::CurrentParameters() const {
    Vec3 position = GetTransform().Position();
    if (OverrideZAxis()) position.z = ZAxisPosition();
    return {TotalVolume(), Pitch(), Loop(), position, MinDistance(), MaxDistance()};
}

} // namespace yard

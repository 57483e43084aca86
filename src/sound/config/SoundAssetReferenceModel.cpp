/*
 * Loads one clip by key on demand and gives it back later. The pending or finished load in _load
 * is shared by callers, while _audioClip caches the cast result so that later calls finish at
 * once. Unloading clears both, so the next GetClip acquires the asset afresh.
 */
#include "sound/config/SoundAssetReferenceModel.h"

#include "engine/assets/Resources.h"
#include "engine/reflect/TypeBuilder.h"

namespace yard {

void SoundAssetReferenceModel::Describe(TypeBuilder<SoundAssetReferenceModel>& type) {
    type.Field("assetReference", &SoundAssetReferenceModel::_assetReference);
    type.Field("onlyManualUnload", &SoundAssetReferenceModel::_onlyManualUnload);
    type.Field("shouldBePreloaded", &SoundAssetReferenceModel::_shouldBePreloaded);
}

Task<std::shared_ptr<AudioClip>> SoundAssetReferenceModel::GetClip() {
    if (_audioClip) co_return _audioClip;
    const auto load = LoadAssetReferenceAsync();
    const std::shared_ptr<Asset> asset = co_await load;
    const auto clip = std::dynamic_pointer_cast<AudioClip>(asset);
    if (!clip) Log::Error("Incorrect addressable type for sound AssetReference");
    if (_load) _audioClip = clip; // Unless it was unloaded in the meantime.
    co_return clip;
}

Task<std::shared_ptr<Asset>> SoundAssetReferenceModel::LoadAssetReferenceAsync() {
    // A failed load is replaced by a new attempt, while a pending or successful one is reused.
    if (!_load || _load->Status() == TaskStatus::Failed)
        _load = Resources::Acquire(TypeOf<AudioClip>(), _assetReference);
    return *_load;
}

void SoundAssetReferenceModel::UnloadAssetReference() {
    _audioClip = nullptr;
    if (!_load) return;
    // Emptying _load first lets a new load begin while the old one is pending. The release waits
    // for the old load to finish, since there is nothing to release before that.
    const auto load = *std::exchange(_load, std::nullopt);
    load.Then([load] {
        if (load.Status() == TaskStatus::Succeeded && load.Get()) Resources::Release(*load.Get());
    });
}

} // namespace yard

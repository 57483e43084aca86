#pragma once

#include "engine/async/Task.h"
#include "engine/audio/AudioClip.h"

namespace yard {

/// A clip that is loaded by key when it is needed, and released again.
class SoundAssetReferenceModel final : public Object {
public:
    static void Describe(TypeBuilder<SoundAssetReferenceModel>& type);

    /// Otherwise the clip is released whenever a voice that used it is removed.
    bool OnlyManualUnload() const { return _onlyManualUnload; }
    bool ShouldBePreloaded() const { return _shouldBePreloaded; }
    bool IsValid() const { return !_assetReference.empty(); }

    /// Null, with an error logged, if the key names no clip.
    Task<std::shared_ptr<AudioClip>> GetClip();
    /// All callers share one load until the next unload.
    Task<std::shared_ptr<Asset>> LoadAssetReferenceAsync();
    void UnloadAssetReference();

private:
    std::string _assetReference;
    bool _onlyManualUnload = false;
    bool _shouldBePreloaded = false;
    std::shared_ptr<AudioClip> _audioClip;
    std::optional<Task<std::shared_ptr<Asset>>> _load;
};

} // namespace yard

#pragma once

#include "sound/categories/SoundObject.h"
#include "sound/native/WuxSoundManager.h"

namespace yard {

/// Plays through the native bridge. It counts as playing until the bridge reports its id as stopped.
class NativeSoundObject final : public SoundObject {
public:
    static void Describe(TypeBuilder<NativeSoundObject>& type);

    /// Unique to each play; empty before the first.
    const std::string& NativeId() const { return _id; }

private:
    struct Registry;

    void OnPlay() override;
    void ApplyPause() override { WuxSoundManager::PauseSound(_id, _isPaused); }
    void StopSound() override;
    void OnLateFrame() override;
    WuxSoundManager::Parameters CurrentParameters() const;

    std::string _id;
    Vec3 _lastPosition;
};

} // namespace yard

#pragma once

#include "engine/audio/AudioSource.h"
#include "sound/categories/SoundObject.h"

namespace yard {

/// Plays on an audio source of its own object, which is added if there is none.
class SingleSoundObject : public SoundObject {
public:
    static void Describe(TypeBuilder<SingleSoundObject>& type);

    AudioSource& Source();

protected:
    void ApplySubItem() override { Source().SetClip(SubItem() ? SubItem()->clip : nullptr); }
    void ApplyPause() override { _isPaused ? Source().Pause() : Source().Unpause(); }
    void ApplyMuteChange() override { Source().mute = Mute(); }
    void ApplyLoopChange() override { Source().loop = Loop(); }
    void ApplyPriorityChange() override { Source().priority = Priority(); }
    void ApplyVolumeChange() override { Source().SetVolume(TotalVolume()); }
    void ApplyPitchChange() override { Source().SetPitch(Pitch()); }
    void ApplyPanChange() override { Source().stereoPan = Pan(); }
    void ApplySpatialBlendChange() override { Source().spatialBlend = SpatialBlend(); }
    void ApplySpreadChange() override { Source().spread = Spread(); }
    void ApplyMinDistanceChange() override { Source().minDistance = MinDistance(); }
    void ApplyMaxDistanceChange() override { Source().maxDistance = MaxDistance(); }
    void OnPlay() override { Source().Play(); }
    void StopSound() override;
    void OnFrame() override;

private:
    Ref<AudioSource> _source;
};

/// Fetches its clip through the manager's StreamingAudioBuffer first, and counts as paused until it is there.
class StreamingSoundObject final : public SingleSoundObject {
public:
    static void Describe(TypeBuilder<StreamingSoundObject>& type);

    void Play(float delay, float fadeIn) override;
    /// Also runs `onStopCallback` when the answer is yes.
    bool IsFinish() override;

private:
    void StopSound() override;
    void PlayLoaded(std::shared_ptr<AudioClip> clip, float delay, float fadeIn);

    bool _waitForLoading = false;
    int _request = 0; ///< Tells the awaited clip from one that an earlier use asked for.
};

} // namespace yard

#pragma once

#include "engine/async/Task.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "sound/IAudioSourceWrapper.h"

namespace yard {

/// A clip and the settings of the source that plays it. SoundConfigValues says what they mean.
class ISoundConfig {
public:
    virtual ~ISoundConfig() = default;

    virtual SoundType TypeOfSound() const = 0;
    virtual void SetTypeOfSound(SoundType value) = 0;
    virtual std::shared_ptr<AudioGroup> OutputGroup() const = 0;
    virtual void SetOutputGroup(std::shared_ptr<AudioGroup> value) = 0;
    virtual bool Loop() const = 0;
    virtual void SetLoop(bool value) = 0;
    virtual int Priority() const = 0;
    virtual void SetPriority(int value) = 0;
    virtual float Volume() const = 0;
    virtual void SetVolume(float value) = 0;
    virtual float Pitch() const = 0;
    virtual void SetPitch(float value) = 0;
    virtual float StereoPan() const = 0;
    virtual void SetStereoPan(float value) = 0;
    virtual float SpatialBlend() const = 0;
    virtual void SetSpatialBlend(float value) = 0;
    virtual float DopplerLevel() const = 0;
    virtual void SetDopplerLevel(float value) = 0;
    virtual int Spread() const = 0;
    virtual void SetSpread(int value) = 0;
    virtual yard::RolloffMode RolloffMode() const = 0;
    virtual void SetRolloffMode(yard::RolloffMode value) = 0;
    virtual float MinDistance() const = 0;
    virtual void SetMinDistance(float value) = 0;
    virtual float MaxDistance() const = 0;
    virtual void SetMaxDistance(float value) = 0;
    virtual bool CanBeStoppedAutomatically() const = 0;
    virtual int SoundLimit() const = 0;
    virtual void SetSoundLimit(int value) = 0;

    /// It names a clip, in one way or the other.
    virtual bool IsValidConfig() const = 0;
    virtual void Initialize(std::shared_ptr<AudioClip> clip) = 0;
    /// Finished at once unless the clip must be loaded. The result may be null.
    virtual Task<std::shared_ptr<AudioClip>> GetClip() = 0;

    /// The clip is loaded by key when it is needed.
    virtual bool IsAssetReferenceAsset() const = 0;
    virtual bool ShouldPreloadAssetReference() const = 0;
    virtual bool OnlyManualUnloadAssetReference() const = 0;
    virtual void LoadAssetReferenceAsset() = 0;
    virtual void UnloadAssetReferenceAsset() = 0;
};

} // namespace yard

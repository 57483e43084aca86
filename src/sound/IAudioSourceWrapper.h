#pragma once

#include <memory>
#include <string_view>

#include "engine/core/Delegate.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace yard {

class AudioSource;
class IAudioSourceWrapper;
class ISoundConfig;

/// The sound switch and the music switch act on these separately.
enum class SoundType : std::int32_t { Common, Music };

/// A handle to one playing sound. It reads as false when nothing was played, and also once the sound has been removed
/// and its pooled source may carry another: `if (voice) voice->SetVolume(0.5f)`. Using a false one throws.
class SoundVoice {
public:
    SoundVoice() = default;
    SoundVoice(std::nullptr_t) {}
    /// The sound that the wrapper carries now.
    explicit SoundVoice(IAudioSourceWrapper& wrapper);

    IAudioSourceWrapper* Get() const;
    explicit operator bool() const { return Get() != nullptr; }
    IAudioSourceWrapper* operator->() const { return &Required(Get()); }
    /// It never stood for a sound, as opposed to one that has ended.
    bool IsNone() const { return _wrapper.Identity().serial == 0; }
    bool operator==(const SoundVoice&) const = default;

private:
    Ref<IAudioSourceWrapper> _wrapper;
    std::uint32_t _generation = 0;
};

using VoiceCallback = Delegate<void(SoundVoice)>;

/// Calls `first` and then `second`, even if the first throws. Either may be empty.
VoiceCallback Chain(VoiceCallback first, VoiceCallback second);

/// A pooled audio source as the sound managers see it. A reason is a text; an empty one is none.
class IAudioSourceWrapper {
public:
    virtual ~IAudioSourceWrapper() = default;

    /// Its source exists.
    virtual bool IsValid() const = 0;
    /// It has played to its end, or turned out to have nothing to play.
    virtual bool IsDone() const = 0;
    virtual const VoiceCallback& FinishPlayCallback() const = 0;
    virtual AudioSource* Source() const = 0;
    /// The play position in seconds.
    virtual float Time() const = 0;
    /// The source's flag itself, whatever the reasons.
    virtual bool IsMuted() const = 0;
    virtual void SetIsMuted(bool isMuted) = 0;
    virtual float Volume() const = 0;
    virtual void SetVolume(float volume) = 0;
    /// A voice limit may remove it.
    virtual bool CanBeStoppedAutomatically() const = 0;
    virtual void SetCanBeStoppedAutomatically(bool canBeStopped) = 0;
    virtual bool Loop() const = 0;
    virtual void SetLoop(bool loop) = 0;
    virtual SoundType TypeOfSound() const = 0;
    virtual void SetTypeOfSound(SoundType type) = 0;
    virtual bool IsObjectActive() const = 0;
    virtual bool IsPlaying() const = 0;

    /// Stops and empties it, and makes every handle to its sound false.
    virtual void ResetValues() = 0;
    /// Sets the source up and calls `onCompleteInitialization` when the clip is there: within the call if it is at
    /// hand.
    virtual void Initialize(std::shared_ptr<ISoundConfig> config, Vec3 position,
                            VoiceCallback onCompleteInitialization = {}, VoiceCallback finishCallback = {}) = 0;
    virtual void Play() = 0;
    virtual void Pause(std::string_view reason = {}) = 0;
    /// Forgets the reason, and resumes if none is left.
    virtual void Unpause(std::string_view reason = {}) = 0;
    virtual void Mute(std::string_view reason = {}) = 0;
    /// Forgets the reason, and unmutes if none is left.
    virtual void Unmute(std::string_view reason = {}) = 0;
    virtual void CustomUpdate(float deltaTime) = 0;
    virtual void SetSceneObjectState(bool active) = 0;
    /// Counts the sounds that it has carried.
    virtual std::uint32_t Generation() const = 0;
};

} // namespace yard

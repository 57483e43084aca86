#pragma once

#include <optional>

#include "engine/audio/AudioClip.h"
#include "engine/core/Curve.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace yard {

class AudioGroup;

/// How a positioned sound fades between its minimum and maximum distance.
enum class RolloffMode { Logarithmic, Linear, Custom };
void Describe(EnumBuilder<RolloffMode>& type);

/// Plays its clip, and any number of one-shots over it. Only an enabled source on an active object plays; disabling
/// it stops it. Changes are heard once a frame, all together, so a sound that is started and then muted never clicks.
/// It runs on real time, and advances just the same without a sound card. An idle source costs nothing per frame.
class AudioSource final : public Component {
public:
    /// None means the audio system's default group.
    std::shared_ptr<AudioGroup> outputGroup;
    /// Whoever owns it mutes and pauses it, so its group's `muted` and `held` do not apply.
    bool independent = false;
    bool playOnEnable = false;
    bool loop = false;
    /// A muted source goes on advancing.
    bool mute = false;
    /// When more sounds play than can be mixed, those with the lowest number are heard.
    int priority = 128;
    /// -1 is left and 1 right.
    float stereoPan = 0;

    /// 0 is heard alike everywhere, 1 comes from the object's place (z does not count). The rest matters above 0.
    float spatialBlend = 0;
    float dopplerLevel = 0;
    /// Degrees: at 180 it fills both ears alike, at 360 they are swapped.
    float spread = 0;
    RolloffMode rolloffMode = RolloffMode::Logarithmic;
    float minDistance = 1;
    float maxDistance = 500;
    /// For the custom mode: the volume by distance / maxDistance.
    Curve rolloffCurve;

    static void Describe(TypeBuilder<AudioSource>& type);

    const std::shared_ptr<AudioClip>& Clip() const { return _clip; }
    /// A different clip stops the one that plays.
    void SetClip(std::shared_ptr<AudioClip> clip);
    float Volume() const { return _volume; }
    /// Clamped to 0..1.
    void SetVolume(float volume);
    float Pitch() const { return _pitch; }
    /// The playback speed, clamped to -3..3; below 0 it plays backwards.
    void SetPitch(float pitch);

    /// Starts the clip, from its beginning if it was under way. Without a clip nothing happens.
    void Play();
    /// Plays a clip once, over whatever is playing. Null is harmless.
    void PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale = 1);
    /// Ends the one-shots too.
    void Stop();
    void Pause();
    /// Resumes a paused source, and never starts a stopped one.
    void Unpause() { _paused = false; }

    /// The clip or a one-shot is under way, and not paused.
    bool IsPlaying() const { return !_paused && !IsStopped(); }
    bool IsStopped() const { return !_main && _oneShots.empty(); }
    /// Seconds into the clip: kept while paused, and back at 0 once it has ended.
    float PlayPosition() const { return _main ? _main->position : _startPosition; }
    /// On a stopped source, this is where the next Play begins.
    void SetPlayPosition(float seconds);

private:
    friend class AudioSystem;

    /// One pass through a clip.
    struct Voice {
        std::uint64_t id = 0;
        std::shared_ptr<AudioClip> clip;
        float position = 0;
        float volumeScale = 1;
    };

    void OnEnable() override;
    void OnDisable() override { Stop(); }
    bool CanPlay(const std::shared_ptr<AudioClip>& clip) const;
    Voice StartVoice(std::shared_ptr<AudioClip> clip, float position, float volumeScale);

    std::shared_ptr<AudioClip> _clip;
    float _volume = 1;
    float _pitch = 1;
    float _startPosition = 0;
    std::optional<Voice> _main;
    std::vector<Voice> _oneShots;
    bool _paused = false;
    bool _isListed = false;
    std::optional<float> _lastDistance; ///< From the listener, a frame ago.
};

} // namespace yard

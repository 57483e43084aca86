#pragma once

#include "engine/audio/AudioOutput.h"
#include "engine/audio/AudioSource.h"

namespace yard {

class AudioListener;

/// Advances the sounding sources once a frame and hands the result to the sound card, if there is one. Play positions
/// follow the frames and never the device, so a simulated run repeats exactly.
class AudioSystem final : public Object {
public:
    static AudioSystem& Current();
    AudioSystem();

    /// The group of the sources that name none.
    std::shared_ptr<AudioGroup> defaultGroup;

    /// From now on each frame is mixed into memory instead of being played. Throws if the library cannot do that.
    void StartRecording();
    /// The left and right samples mixed since the last call, at AudioOutput::kOfflineRate.
    std::vector<Vec2> TakeRecording() { return std::exchange(_recording, {}); }

private:
    friend class AudioListener;
    friend class AudioSource;

    /// What a source's place does to its sound.
    struct Perspective {
        float gain = 1;
        float pan = 0;
        float rate = 1;
    };

    void Update();
    void UpdateSource(AudioSource& source, Vec2 ear, float seconds);
    /// Lists the voice for the output and advances it; false once it has ended.
    bool UpdateVoice(AudioSource::Voice& voice, Playback playback, float clipSeconds);
    static Perspective Locate(AudioSource& source, Vec2 ear, float seconds);
    RoomLevels Room() const;
    void Commit();
    void ApplyMasterGain();
    void Record(float seconds);

    std::unique_ptr<AudioOutput> _output;
    std::vector<Ref<AudioSource>> _sounding;
    std::vector<Ref<AudioListener>> _listeners;
    float _volume = 1;
    std::uint64_t _lastVoiceId = 0;
    std::vector<Playback> _playbacks;     ///< Of this frame.
    std::vector<std::uint64_t> _finished; ///< The voices that ended in this frame.
    bool _isRecording = false;
    std::vector<Vec2> _recording;
};

} // namespace yard

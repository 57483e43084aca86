#pragma once

#include <memory>
#include <span>

#include "engine/core/Math.h"

namespace yard {

class AudioClip;

/// How one voice should sound right now.
struct Playback {
    std::uint64_t id = 0;
    std::shared_ptr<AudioClip> clip;
    float position = 0; ///< Seconds. Read only when the voice is new to the output.
    float gain = 1;
    float pan = 0;
    float rate = 1; ///< Below 0 is backwards.
    bool loop = false;
    bool reverberates = true;
    int priority = 0;
};

/// The gains of the direct sound and of its echo.
struct RoomLevels {
    float dry = 1;
    float wet = 0;
};

/// The mixer of the sound library. It is told once a frame what should be heard, and works out the difference.
class AudioOutput {
public:
    static constexpr std::size_t kChannelCount = 64;
    static constexpr int kOfflineRate = 44100;

    /// The default sound card; null if there is none.
    static std::unique_ptr<AudioOutput> OpenDevice();
    /// An output that mixes only when Render is called; null if the library cannot.
    static std::unique_ptr<AudioOutput> OpenOffline();
    virtual ~AudioOutput() = default;

    /// Takes at most kChannelCount voices. One that is no longer listed is cut off, unless it was left to ring out.
    virtual void Commit(std::span<const Playback> playbacks, RoomLevels room) = 0;
    /// The voice is at its end by the game's clock; the device, which lags, may finish it.
    virtual void LetRingOut(std::uint64_t id) = 0;
    virtual void SetMasterGain(float gain) = 0;
    /// Offline only: mixes the next left and right samples.
    virtual void Render(std::span<Vec2> frames) = 0;
};

} // namespace yard

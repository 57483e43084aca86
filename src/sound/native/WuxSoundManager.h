#pragma once

#include <string>

#include "engine/core/Delegate.h"
#include "engine/core/Math.h"

namespace yard {

/// The bridge to a native player of sound files. This platform has no such player: nothing is heard, and nothing
/// ever calls back.
class WuxSoundManager {
public:
    using WuxCallbackDelegate = void (*)(const std::string& text);

    /// How one native sound is played.
    struct Parameters {
        float volume = 1;
        float pitch = 1;
        bool looped = false;
        Vec3 position;
        float minDistance = 1;
        float maxDistance = 500;
        float rolloff = 1;
    };

    static constexpr int SOURCE_AMOUNT = 28;

    /// Carries the sound's id.
    static Event<const std::string&>& OnStoppedSound();
    static Event<const std::string&>& OnErrorSound();

    /// Every other operation does this first.
    static void Initialize();
    static void PlaySound(const std::string& fileName);
    static void PlaySound(const std::string& id, const std::string& filePath, const Parameters& parameters);
    static void UpdateSound(const std::string& id, const Parameters& parameters);
    static void StopSound(const std::string& id);
    static void PauseSound(const std::string& id, bool pause);
    static void SetListenerPosition(Vec3 position);

    /// The callbacks that a native player is given.
    static void ReportStopped(const std::string& id);
    static void ReportError(const std::string& error);
};

} // namespace yard

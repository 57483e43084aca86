#pragma once

#include "engine/scene/Component.h"

namespace yard {

/// Where positioned sounds are heard from; it belongs on the camera. The one enabled last counts, and without any
/// the world is heard from the origin.
class AudioListener final : public Component {
public:
    /// The loudness of everything, 0..1.
    static float Volume();
    static void SetVolume(float volume);

private:
    void OnEnable() override;
    void OnDisable() override;
};

/// Puts what is heard into a large room. It works beside the listener, while enabled.
class AudioReverb final : public Component {
public:
    /// The levels of the direct sound and of its echo, in millibels: 0 is full, -10000 silent.
    float dryLevel = 0;
    float room = -10000;

    static void Describe(TypeBuilder<AudioReverb>& type);
};

} // namespace yard

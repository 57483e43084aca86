#pragma once

#include "engine/core/Curve.h"
#include "engine/scene/Component.h"

namespace yard {

class AudioReverb;

/// Makes the world sound quieter and roomier as the camera zooms out. Sits beside the reverb.
class CameraManager final : public Component {
public:
    static inline Ref<CameraManager> main;

    /// The camera sizes at distance 0 and 1.
    float orthosizeMin = 5;
    float orthosizeMax = 50;
    /// Both by distance.
    Curve masterVolumeCurve = Curve::Constant(1);
    Curve dryVolumeCurve = Curve::Constant(1);

    static void Describe(TypeBuilder<CameraManager>& type);

    /// How far the camera is zoomed out, 0..1.
    static float NormalisedDistance() { return main ? main->_normalisedDistance : 0; }
    void Mute() { _muted = true; }
    void Unmute() { _muted = false; }

private:
    void OnCreate() override;
    void OnFrame() override;

    Ref<AudioReverb> _reverbFilter;
    float _normalisedDistance = 0;
    bool _muted = false;
};

} // namespace yard

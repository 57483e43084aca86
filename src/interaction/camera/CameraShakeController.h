#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace yard {

/// Shakes the view. Sits on the camera, which it tilts, and moves the root of the camera's rig.
class CameraShakeController final : public Component {
public:
    static inline Ref<CameraShakeController> main;

    static void Describe(TypeBuilder<CameraShakeController>& type);

    /// The intensity falls with the source's distance from the camera, times `distanceInfluence`. 5 is the most felt.
    void Shake(float intensity, Vec2 position, float distanceInfluence = 1);
    float ShakeIntensity() const { return _shakeIntensity; }
    /// In -1..1, varying with game time.
    static float Noise(float seed);

private:
    void OnCreate() override { main = this; }
    void OnStep() override;
    void OnFrame() override;

    float _shakeIntensity = 0;
};

} // namespace yard

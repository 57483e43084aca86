#include "interaction/camera/CameraShakeController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Noise.h"
#include "engine/core/Time.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Transform.h"
#include "interaction/camera/CameraManager.h"
#include "interaction/preferences/PreferencesManager.h"

namespace yard {

namespace {

constexpr float kMaxIntensity = 5;
/// At or below this the view stops moving.
constexpr float kRestingIntensity = 0.05f;
/// The share of the intensity that is left after each physics step.
constexpr float kDecayPerStep = 0.85f;
/// Fully zoomed out, a shake is felt this much less.
constexpr float kFarZoomDamping = 0.5f;
/// How fast the noise changes with game time.
constexpr float kNoiseRate = 24;
constexpr float kSwayRate = 80;

} // namespace

void CameraShakeController::Describe(TypeBuilder<CameraShakeController>& type) {
    type.Property("ShakeIntensity", &CameraShakeController::ShakeIntensity);
}

void CameraShakeController::Shake(float intensity, Vec2 position, float distanceInfluence) {
    const float distance = Distance(Vec2(GetTransform().Position()), position);
    const float felt = (1 - kFarZoomDamping * CameraManager::NormalisedDistance()) * intensity;
    _shakeIntensity += felt / std::max(1.0f, distance * distanceInfluence);
}

float CameraShakeController::Noise(float seed) {
    return PerlinNoise(Time::Now() * kNoiseRate, seed) * 2 - 1;
}

void CameraShakeController::OnStep() {
    _shakeIntensity *= kDecayPerStep;
}

void CameraShakeController::OnFrame() {
    if (std::isnan(_shakeIntensity)) _shakeIntensity = 0;
    if (_shakeIntensity < 0) {
        _shakeIntensity = 0;
        return;
    }
    if (_shakeIntensity > kMaxIntensity)
        _shakeIntensity = kMaxIntensity;
    else if (_shakeIntensity <= kRestingIntensity)
        return;

    const float time = Time::Now();
    const float intensity = _shakeIntensity;
    const float preference = PreferencesManager::Current().shakeIntensity * 10 * 0.5f;
    const float sideways = intensity * Noise(1000) * 0.1f;
    const float tilt = intensity * Noise(0) * 0.25f;
    // The rig carries the camera, which pans inside it; a camera without a rig is only tilted.
    Transform& rig = GetTransform().Root();
    if (&rig != &GetTransform()) {
        const float sway = preference * intensity * std::sin(time * kSwayRate) * 0.04f;
        rig.SetLocalPosition(Vec3(sideways * sideways * preference, sway, 0));
    }
    GetTransform().SetLocalEulerAngles(Vec3(0, 0, tilt * tilt * preference));
}

} // namespace yard

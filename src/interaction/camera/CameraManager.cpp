/*
 * Turns the camera's size into a distance from 0 to 1 each frame and, through two curves, into the
 * listener's volume and the reverb's levels. The distance is kept for others to read, such as the
 * camera shake.
 */
#include "interaction/camera/CameraManager.h"

#include <algorithm>

#include "engine/audio/AudioListener.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Camera.h"
#include "world/World.h"

namespace yard {

namespace {

/// Millibels of the reverb's dry level when the world is all wet, and of its room level.
constexpr float kDryLevelRange = -5000;
constexpr float kRoomLevelRange = -1000;
constexpr float kRoomLevelBase = -1000;

} // namespace

void CameraManager::Describe(TypeBuilder<CameraManager>& type) {
    type.Field("orthosizeMin", &CameraManager::orthosizeMin);
    type.Field("orthosizeMax", &CameraManager::orthosizeMax);
    type.Field("masterVolumeCurve", &CameraManager::masterVolumeCurve);
    type.Field("dryVolumeCurve", &CameraManager::dryVolumeCurve);
}

void CameraManager::OnCreate() {
    main = this;
    _reverbFilter = GetComponent<AudioReverb>();
}

void CameraManager::OnFrame() {
    const Camera* camera = World::main && World::main->camera ? World::main->camera.Get() : Camera::Main();
    // An empty range would divide by zero; then, or without a camera, the last distance stays in
    // use.
    if (camera && orthosizeMax > orthosizeMin) {
        const float size = std::clamp(camera->orthographicSize, orthosizeMin, orthosizeMax);
        // With limits of 5 and 50, a size of 27.5 gives 22.5 / 45 = 0.5.
        _normalisedDistance = (size - orthosizeMin) / (orthosizeMax - orthosizeMin);
    }
    // Muting leaves the distance and the reverb up to date.
    AudioListener::SetVolume(_muted ? 0 : masterVolumeCurve.Evaluate(_normalisedDistance));
    if (AudioReverb* reverb = _reverbFilter) {
        const float wet = dryVolumeCurve.Evaluate(_normalisedDistance);
        // A curve value of 1 gives a dry level of 0 and a room level of -2000; a value of 0 gives
        // -5000 and -1000.
        reverb->dryLevel = (1 - wet) * kDryLevelRange;
        reverb->room = wet * kRoomLevelRange + kRoomLevelBase;
    }
}

} // namespace yard

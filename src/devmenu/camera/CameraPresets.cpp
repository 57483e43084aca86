/*
 * Stores a camera's current view as a preset in the shared settings asset. Save reads the camera,
 * has MakeUniqueAlias settle the name against the stored presets, appends the result and then
 * tells the listeners.
 */
#include "devmenu/camera/CameraPresets.h"

#include <fmt/format.h>

#include "engine/render/Camera.h"

namespace yard {

void CameraPreset::Describe(TypeBuilder<CameraPreset>& type) {
    type.Field("position", &CameraPreset::position);
    type.Field("rotation", &CameraPreset::rotation);
    type.Field("isOrthographic", &CameraPreset::isOrthographic);
    type.Field("cameraSize", &CameraPreset::cameraSize);
    type.Field("alias", &CameraPreset::alias);
}

void StaticCameraPresetsStorage::Describe(TypeBuilder<StaticCameraPresetsStorage>& type) {
    type.Base<Asset>();
    type.Field("cameraPresets", &StaticCameraPresetsStorage::cameraPresets);
}

void StaticCameraPresets::Describe(TypeBuilder<StaticCameraPresets>& type) {
    type.Field("aliasEditor", &StaticCameraPresets::aliasEditor);
    type.Method("Save", &StaticCameraPresets::Save);
}

std::string StaticCameraPresets::MakeUniqueAlias(const std::string& alias, const std::vector<CameraPreset>& presets) {
    if (alias.empty()) return alias;
    std::string candidate = alias;
    for (const CameraPreset& preset : presets) {
        if (preset.alias != candidate) continue;
        // Calling back() is valid here: the alias equals the candidate, which is not empty.
        const char last = preset.alias.back();
        const int number = last >= '0' && last <= '9' ? last - '0' + 1 : 1;
        // Asking for "cam" while "cam" and "cam 1" are stored in that order gives "cam 1" at the
        // first and "cam 2" at the second.
        candidate = fmt::format("{} {}", alias, number);
    }
    return candidate;
}

void StaticCameraPresets::Save() {
    const Camera& camera = RequireComponent<Camera>();
    auto& presets = StaticCameraPresetsStorage::Instance().CameraPresets();
    CameraPreset preset;
    preset.position = GetTransform().Position();
    preset.rotation = GetTransform().LocalEulerAngles();
    preset.isOrthographic = camera.orthographic;
    // One field holds two kinds of value, so a reader must look at isOrthographic first.
    preset.cameraSize = camera.orthographic ? camera.orthographicSize : camera.fieldOfView;
    preset.alias = MakeUniqueAlias(aliasEditor, presets);
    presets.push_back(preset);
    // Raised after the append, so listeners already find the new preset.
    OnPresetSaved();
}

} // namespace yard

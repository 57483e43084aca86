#pragma once

#include <string>
#include <vector>

#include "engine/core/Delegate.h"
#include "engine/core/Math.h"
#include "engine/scene/SceneObject.h"
#include "framework/singletons/AssetSingleton.h"

namespace yard {

/// A saved view of a camera.
struct CameraPreset {
    Vec3 position{0};
    /// Euler angles in degrees.
    Vec3 rotation{0};
    bool isOrthographic = true;
    /// The orthographic size, or the field of view.
    float cameraSize = 5;
    /// Empty: the menu shows the preset by its number.
    std::string alias;

    static void Describe(TypeBuilder<CameraPreset>& type);
};

/// The saved camera views, a settings asset at the top of the resources.
class StaticCameraPresetsStorage final : public AssetSingleton<StaticCameraPresetsStorage> {
public:
    std::vector<CameraPreset> cameraPresets;

    static void Describe(TypeBuilder<StaticCameraPresetsStorage>& type);
    std::vector<CameraPreset>& CameraPresets() { return cameraPresets; }
};

/// Saves the view of the camera beside it as a preset, under an alias made unique among the stored ones.
class StaticCameraPresets final : public Component {
public:
    std::string aliasEditor;
    Event<> OnPresetSaved;

    static void Describe(TypeBuilder<StaticCameraPresets>& type);

    void Save();
    /// Empty stays empty; a taken alias gets a number: "cam", "cam 1", "cam 2".
    static std::string MakeUniqueAlias(const std::string& alias, const std::vector<CameraPreset>& presets);
};

} // namespace yard

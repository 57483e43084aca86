#pragma once

#include <memory>
#include <string>
#include <vector>

#include "devmenu/composite/CompositeModels.h"
#include "devmenu/widgets/WidgetViews.h"

namespace yard {

class Camera;
class IAbTestService;

/// Switches the A/B-test group and the manifest's test address; each change asks for a restart.
class AbTestView final : public WidgetView {
public:
    Ref<TumblerView> testUrlTumbler;
    Ref<DropdownView> groupsDropdown;
    Ref<ButtonView> resetButton;

    static void Describe(TypeBuilder<AbTestView>& type);
    /// Builds the controls for any model; keeps it only when it is an AbTestModel.
    void Init(const std::shared_ptr<WidgetModel>& model) override;
    /// Fills the group list once, on the first frame in which the service is ready.
    void InitializeGroups();
    void OnTestGroupChanged(int index);
    void OnTestUrlToggleChanged(bool useTestUrl);
    void ResetAbTestData();

    const std::vector<std::string>& Groups() const { return _groups; }

private:
    void OnEnable() override;
    void OnFrame() override;

    IAbTestService& Service();
    void ShowReloadMessage(bool* dontShowAgain);

    std::shared_ptr<TumblerModel> _testUrlModel;
    std::shared_ptr<DropdownModel> _groupsModel;
    std::shared_ptr<ButtonModel> _resetModel;
    std::shared_ptr<AbTestModel> _abTestModel;
    std::shared_ptr<IAbTestService> _heldService;
    IAbTestService* _abTestInstance = nullptr;
    std::vector<std::string> _groups;
    std::string _localManifestETag;
    bool _groupsInitialized = false;
    bool _dontShowTestUrlNotification = false;
    bool _dontShowGroupNotification = false;
};

/// The app's version, build number and branch, set once.
class BuildInfoView final : public WidgetView {
public:
    Ref<Label> versionText;
    Ref<Label> buildText;
    Ref<Label> branchText;

    static void Describe(TypeBuilder<BuildInfoView>& type);
    void Init(const std::shared_ptr<WidgetModel>& model) override;
};

/// Lists the scene's cameras; changes the chosen one's size and distance, or applies a saved preset.
class CameraUtilitiesView : public WidgetView {
public:
    Ref<Dropdown> cameraDropdown;
    Ref<Button> enumerateCamerasButton;
    Ref<Dropdown> presetsDropdown;
    Ref<Button> applyPresetButton;
    Ref<Slider> cameraSizeSlider;
    Ref<Slider> cameraDistanceSlider;
    Ref<Label> cameraSizeLabel;
    Ref<Label> cameraDistanceLabel;

    static void Describe(TypeBuilder<CameraUtilitiesView>& type);
    /// Uses no model.
    void Init(const std::shared_ptr<WidgetModel>& model) override;

    void EnumerateCameras();
    void OnCameraChanged(int index);
    void OnSizeChanged(float size);
    void OnDistanceChanged(float distance);
    void ApplySelectedPreset();
    void OnPresetChanged(int index) { _selectedPreset = index; }

    const std::vector<Ref<Camera>>& Cameras() const { return _cameras; }
    int SelectedCamera() const { return _selectedCamera; }

private:
    void OnDestroy() override;

    /// Null when none is chosen or it has been destroyed since the cameras were listed.
    Camera* Selected() const;
    void FillPresetList();
    void ShowCameraControls(bool shown) const;

    std::vector<Ref<Camera>> _cameras;
    int _selectedCamera = -1;
    int _selectedPreset = -1;
    Vec3 _originalPosition{0};
};

/// The same camera widget in the older menu.
class UICameraUtilsWidget final : public CameraUtilitiesView {
public:
    static void Describe(TypeBuilder<UICameraUtilsWidget>& type);
};

} // namespace yard

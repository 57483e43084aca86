/*
 * Builds three composite widgets of the developer menu and wires their controls to the A/B-test
 * service, the build information and the scene's cameras. Init connects the controls; after that
 * their events drive the work, except that the A/B view also polls each frame until its service is
 * ready. Changes there go through the service and end in a restart message. The camera view acts
 * at once on a camera picked by index from its last listing, so list, index and remembered
 * position belong together.
 */
#include "devmenu/composite/CompositeViews.h"

#include <fmt/format.h>

#include <algorithm>

#include "ads_analytics/ab_tests/AbTestService.h"
#include "devmenu/camera/CameraPresets.h"
#include "devmenu/menu/DevContent.h"
#include "devmenu/menu/Labels.h"
#include "engine/core/Json.h"
#include "engine/core/Strings.h"
#include "engine/core/Version.h"
#include "engine/io/KeyValueStore.h"
#include "engine/render/Camera.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Dropdown.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Slider.h"
#include "framework/abstraction/IAbTestService.h"
#include "framework/ioc/Services.h"
#include "platform/device/BuildInfo.h"

namespace yard {

// Models -------------------------------------------------------------------------------------------------------------

std::string BuildInfoModel::Version() {
    return std::string(ProgramVersion());
}

std::string BuildInfoModel::Build() {
    return BuildInfo::GetInfoByKey(BuildInfo::BuildNumberKey);
}

std::string BuildInfoModel::Branch() {
    return BuildInfo::GetInfoByKey(BuildInfo::BranchKey);
}

namespace {

// Joins an inner model to its view, setting widgetInstance before Init runs. The view may be null:
// the model still comes back and keeps its value, so OnTestGroupChanged can read the test-address
// switch even when the template has no such control.
template <class Model, class View>
std::shared_ptr<Model> AttachInner(View* view, std::shared_ptr<Model> model) {
    model->widgetInstance = view;
    if (view) view->Init(model);
    return model;
}

} // namespace

// A/B tests ----------------------------------------------------------------------------------------------------------

void AbTestView::Describe(TypeBuilder<AbTestView>& type) {
    type.Base<WidgetView>();
    type.Field("testUrlTumbler", &AbTestView::testUrlTumbler);
    type.Field("groupsDropdown", &AbTestView::groupsDropdown);
    type.Field("resetButton", &AbTestView::resetButton);
}

// Looks the service up on first use and keeps the result: a registered one if there is one,
// otherwise the AbTestService singleton. _heldService shares ownership of the registered one, so
// that the raw pointer stays valid.
IAbTestService& AbTestView::Service() {
    if (!_abTestInstance) {
        _heldService = Services::GetService<IAbTestService>();
        _abTestInstance = _heldService ? _heldService.get() : &AbTestService::Instance();
    }
    return *_abTestInstance;
}

void AbTestView::Init(const std::shared_ptr<WidgetModel>& model) {
    _abTestModel = std::dynamic_pointer_cast<AbTestModel>(model);

    auto testUrl = MakeLabeled<TumblerModel>(Labels::UseTestUrl);
    testUrl->SetValue(Service().ShouldUseTestUrl());
    // The handler is added after the starting value is set, so that showing the current state
    // cannot pass for a user's change and bring up the restart message.
    testUrl->onChange += {this, &AbTestView::OnTestUrlToggleChanged};
    _testUrlModel = AttachInner(testUrlTumbler.Get(), testUrl);

    auto groups = MakeLabeled<DropdownModel>(Labels::AbTestGroup);
    groups->SetOptions({Service().GetDefaultGroupName()});
    _groupsModel = AttachInner(groupsDropdown.Get(), groups);

    auto reset = MakeLabeled<ButtonModel>(Labels::ResetAbTest);
    reset->SetButton(Labels::Reset);
    reset->onClick += {this, &AbTestView::ResetAbTestData};
    _resetModel = AttachInner(resetButton.Get(), reset);
}

void AbTestView::OnEnable() {
    InitializeGroups();
}

void AbTestView::OnFrame() {
    InitializeGroups();
}

void AbTestView::InitializeGroups() {
    // _groupsModel is null until Init has run, so an OnEnable that comes earlier does nothing and
    // a later frame tries again.
    if (_groupsInitialized || !_groupsModel || !Service().IsReady()) return;
    IAbTestService& service = Service();
    _groups = {service.GetDefaultGroupName()};
    if (const auto remote = service.RemoteManifestModel(); remote && remote->AbTest()) {
        const Json& data = remote->AbTest()->Data();
        if (data.is_object()) {
            for (const auto& [name, group] : data.items()) _groups.push_back(name);
        }
    }
    // Set before the stored manifest is read, so that one that fails to parse is logged once and
    // not again on each frame.
    _groupsInitialized = true;
    _groupsModel->SetOptions(_groups);

    if (const auto stored = service.LoadServiceData(); stored && !stored->ManifestData().is_null()) {
        try {
            const auto info = stored->GetManifestInfo();
            if (info) {
                _localManifestETag = info->ETag();
                // The default group leaves a manifest without a group name behind.
                const std::string name = info->AbTestGroupName();
                // The default group sits at index 0, so an empty name selects it. With the groups
                // Default, A and B, a stored B gives index 2, while a stored C that the remote
                // manifest does not list is appended and gives index 3.
                auto found = name.empty() ? _groups.begin() : std::ranges::find(_groups, name);
                if (found == _groups.end()) {
                    _groups.push_back(name);
                    _groupsModel->SetOptions(_groups);
                    found = _groups.end() - 1;
                }
                _groupsModel->SetValue(static_cast<int>(found - _groups.begin()));
            }
        } catch (const std::exception& error) {
            Log::Exception(error);
            Log::Error("Failed to parse AB Test manifest.");
        }
    }
    // Subscribed last, so that selecting the stored group above does not run OnTestGroupChanged,
    // which would clear the key-value store and ask for a restart.
    _groupsModel->onIndexChange += {this, &AbTestView::OnTestGroupChanged};
}

void AbTestView::OnTestGroupChanged(int index) {
    IAbTestService& service = Service();
    // Read up front and set again after the store is cleared, so that switching the group does not
    // lose the test-address choice.
    const bool useTestUrl = _testUrlModel->Value();
    // The store is cleared before the choice is kept there, so that the restart finds it.
    KeyValueStore::Main().DeleteAll();
    if (index <= 0) {
        service.SetManifest(nullptr, {}, Json(), _localManifestETag);
    } else {
        const auto remote = service.RemoteManifestModel();
        const std::string& name = _groups.at(static_cast<std::size_t>(index));
        Json groupData;
        if (remote && remote->AbTest() && remote->AbTest()->Data().is_object()) {
            const Json& data = remote->AbTest()->Data();
            // A name that came from the stored manifest may be absent from the remote one;
            // groupData then stays a null Json and the name is still passed on.
            if (const auto member = data.find(name); member != data.end() && member->is_object()) groupData = *member;
        }
        service.SetManifest(remote, name, groupData, _localManifestETag);
    }
    service.SetShouldUseTestUrl(useTestUrl);
    if (_abTestModel) _abTestModel->onGroupChanged();
    ShowReloadMessage(&_dontShowGroupNotification);
}

void AbTestView::OnTestUrlToggleChanged(bool useTestUrl) {
    Service().SetShouldUseTestUrl(useTestUrl);
    ShowReloadMessage(&_dontShowTestUrlNotification);
}

void AbTestView::ResetAbTestData() {
    IAbTestService& service = Service();
    service.ResetAbTestData();
    service.SetShouldUseTestUrl(_testUrlModel->Value());
    if (_abTestModel) _abTestModel->onReset();
    ShowReloadMessage(nullptr);
}

// With a flag, the user's answer is written into it, and a true answer silences later messages of
// that kind. With null, as after a reset, there is no such opt-out. The flags are members of the
// view, so a newly made view asks again.
void AbTestView::ShowReloadMessage(bool* dontShowAgain) {
    if (dontShowAgain && *dontShowAgain) return;
    Popup* popup = DevContent::Instance().popup;
    if (!popup) return;
    if (!dontShowAgain) {
        popup->Show(Labels::ReloadMessage);
        return;
    }
    popup->Show(Labels::ReloadMessage, {this, [dontShowAgain](bool answer) { *dontShowAgain = answer; }});
}

// Build information --------------------------------------------------------------------------------------------------

void BuildInfoView::Describe(TypeBuilder<BuildInfoView>& type) {
    type.Base<WidgetView>();
    type.Field("versionText", &BuildInfoView::versionText);
    type.Field("buildText", &BuildInfoView::buildText);
    type.Field("branchText", &BuildInfoView::branchText);
}

void BuildInfoView::Init(const std::shared_ptr<WidgetModel>& model) {
    if (!std::dynamic_pointer_cast<BuildInfoModel>(model)) return;
    if (versionText) versionText->text = "Version = " + BuildInfoModel::Version();
    if (buildText) buildText->text = "Build = " + BuildInfoModel::Build();
    if (branchText) branchText->text = "Branch = " + BuildInfoModel::Branch();
}

// Cameras ------------------------------------------------------------------------------------------------------------

namespace {

std::string OneDecimal(float value) {
    return strings::FormatFixed(value, 1);
}

/// Towards the plane z = 0 that a camera at that height looks at.
Vec3 ForwardFrom(Vec3 position) {
    // A camera at z = -10 gets +1 and one at z = 10 gets -1, so a distance of 3 leads to z = -7 or
    // z = 7. At z = 0 the direction is +1.
    return Vec3(0, 0, position.z > 0 ? -1 : 1);
}

// Writes the property that the camera's current projection uses, so the projection has to be set
// before the size.
void SetSize(Camera& camera, float size) {
    (camera.orthographic ? camera.orthographicSize : camera.fieldOfView) = size;
}

} // namespace

void CameraUtilitiesView::Describe(TypeBuilder<CameraUtilitiesView>& type) {
    type.Base<WidgetView>();
    type.Field("cameraDropdown", &CameraUtilitiesView::cameraDropdown);
    type.Field("enumerateCamerasButton", &CameraUtilitiesView::enumerateCamerasButton);
    type.Field("presetsDropdown", &CameraUtilitiesView::presetsDropdown);
    type.Field("applyPresetButton", &CameraUtilitiesView::applyPresetButton);
    type.Field("cameraSizeSlider", &CameraUtilitiesView::cameraSizeSlider);
    type.Field("cameraDistanceSlider", &CameraUtilitiesView::cameraDistanceSlider);
    type.Field("cameraSizeLabel", &CameraUtilitiesView::cameraSizeLabel);
    type.Field("cameraDistanceLabel", &CameraUtilitiesView::cameraDistanceLabel);
}

void UICameraUtilsWidget::Describe(TypeBuilder<UICameraUtilsWidget>& type) {
    type.Base<CameraUtilitiesView>();
}

void CameraUtilitiesView::Init(const std::shared_ptr<WidgetModel>&) {
    enumerateCamerasButton->clicked += {this, &CameraUtilitiesView::EnumerateCameras};
    cameraDropdown->changed += {this, &CameraUtilitiesView::OnCameraChanged};
    cameraSizeSlider->changed += {this, &CameraUtilitiesView::OnSizeChanged};
    cameraDistanceSlider->changed += {this, &CameraUtilitiesView::OnDistanceChanged};
    applyPresetButton->clicked += {this, &CameraUtilitiesView::ApplySelectedPreset};
    presetsDropdown->changed += {this, &CameraUtilitiesView::OnPresetChanged};
    FillPresetList();
    ShowCameraControls(false);
    presetsDropdown->Owner().SetActive(false);
    applyPresetButton->Owner().SetActive(false);
}

// Takes this view's handlers off the controls, so that a control that outlives the view cannot
// call into it.
void CameraUtilitiesView::OnDestroy() {
    if (enumerateCamerasButton) enumerateCamerasButton->clicked.RemoveOwner(this);
    if (cameraDropdown) cameraDropdown->changed.RemoveOwner(this);
    if (cameraSizeSlider) cameraSizeSlider->changed.RemoveOwner(this);
    if (cameraDistanceSlider) cameraDistanceSlider->changed.RemoveOwner(this);
    if (applyPresetButton) applyPresetButton->clicked.RemoveOwner(this);
    if (presetsDropdown) presetsDropdown->changed.RemoveOwner(this);
}

// The index is checked against the present list, so one left over from a longer list gives null:
// index 2 is refused once the list holds two cameras.
Camera* CameraUtilitiesView::Selected() const {
    if (_selectedCamera < 0 || _selectedCamera >= static_cast<int>(_cameras.size())) return nullptr;
    return _cameras[static_cast<std::size_t>(_selectedCamera)].Get();
}

void CameraUtilitiesView::ShowCameraControls(bool shown) const {
    for (Slider* slider : {cameraSizeSlider.Get(), cameraDistanceSlider.Get()}) {
        if (slider) slider->Owner().SetActive(shown);
    }
    for (Label* label : {cameraSizeLabel.Get(), cameraDistanceLabel.Get()}) {
        if (label) label->Owner().SetActive(shown);
    }
}

void CameraUtilitiesView::EnumerateCameras() {
    _cameras.clear();
    for (Camera* camera : Camera::All()) {
        if (camera->Owner().ActiveInHierarchy()) _cameras.emplace_back(camera);
    }
    cameraDropdown->Owner().SetActive(!_cameras.empty());
    if (_cameras.empty()) return;
    std::vector<std::string> names;
    for (const Ref<Camera>& camera : _cameras) names.push_back(camera->ObjectName());
    cameraDropdown->SetOptions(names);
    // The dropdown is set quietly and the handler called by hand, so that the first camera is set
    // up once, even when the dropdown already stood at 0.
    cameraDropdown->SetValueQuietly(0);
    OnCameraChanged(0);
}

void CameraUtilitiesView::OnCameraChanged(int index) {
    _selectedCamera = index;
    Camera* camera = Selected();
    if (!camera) return;
    // Taken before the sliders are reset below: OnDistanceChanged computes from this position, and
    // the previous camera's would move the new camera there.
    _originalPosition = camera->GetTransform().Position();
    ShowCameraControls(true);
    FillPresetList();
    const float size = camera->orthographic ? camera->orthographicSize : camera->fieldOfView;
    cameraSizeSlider->SetValue(size);
    if (cameraSizeLabel) cameraSizeLabel->text = OneDecimal(size);
    cameraDistanceSlider->SetValue(0);
    if (cameraDistanceLabel) cameraDistanceLabel->text = "0";
    const bool hasPresets = !StaticCameraPresetsStorage::Instance().CameraPresets().empty();
    presetsDropdown->Owner().SetActive(hasPresets);
    applyPresetButton->Owner().SetActive(hasPresets);
}

void CameraUtilitiesView::FillPresetList() {
    const auto& presets = StaticCameraPresetsStorage::Instance().CameraPresets();
    if (presets.empty()) return;
    std::vector<std::string> names;
    for (std::size_t i = 0; i < presets.size(); ++i) {
        // Presets without an alias are numbered from 1, so an unnamed second entry reads "Preset
        // #2". The storage's order is kept because ApplySelectedPreset looks the preset up by list
        // index.
        names.push_back(presets[i].alias.empty() ? fmt::format("Preset #{}", i + 1) : presets[i].alias);
    }
    presetsDropdown->SetOptions(names);
    // The list shows its first entry, so that is the one chosen.
    presetsDropdown->SetValueQuietly(0);
    _selectedPreset = 0;
}

void CameraUtilitiesView::OnSizeChanged(float size) {
    if (cameraSizeLabel) cameraSizeLabel->text = OneDecimal(size);
    if (Camera* camera = Selected()) SetSize(*camera, size);
}

void CameraUtilitiesView::OnDistanceChanged(float distance) {
    if (cameraDistanceLabel) cameraDistanceLabel->text = OneDecimal(distance);
    // The offset starts from the position remembered at selection, not the current one, so that
    // drags do not add up: from z = -10, moving the slider to 2 and then to 5 ends at z = -5.
    if (Camera* camera = Selected())
        camera->GetTransform().SetPosition(_originalPosition + ForwardFrom(_originalPosition) * distance);
}

void CameraUtilitiesView::ApplySelectedPreset() {
    const auto& presets = StaticCameraPresetsStorage::Instance().CameraPresets();
    const CameraPreset& preset = presets.at(static_cast<std::size_t>(_selectedPreset));
    Camera* camera = Selected();
    if (!camera) return;
    // The projection goes first because SetSize picks the property by it; otherwise an
    // orthographic preset's size could land in the field of view.
    camera->orthographic = preset.isOrthographic;
    SetSize(*camera, preset.cameraSize);
    camera->GetTransform().SetPosition(preset.position);
    camera->GetTransform().SetLocalEulerAngles(preset.rotation);
}

} // namespace yard

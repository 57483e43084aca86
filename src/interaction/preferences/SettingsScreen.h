#pragma once

#include <vector>

#include "engine/async/Routine.h"
#include "engine/core/Delegate.h"
#include "engine/scene/Component.h"
#include "engine/widgets/PointerEvent.h"
#include "interaction/preferences/SettingAttributes.h"

namespace yard {

class Button;
class Label;
class ScrollView;
class SettingsGeneratorBehaviour;
class SettingsTabsController;
struct MemberInfo;

/// One row of the settings screen: a preference's title, its description and its controls.
class SettingTemplateBehaviour final : public Component {
public:
    Ref<Label> label;
    Ref<Label> description;
    /// The parent of the row's buttons or slider.
    Ref<Transform> controlContainer;
    SettingCategory category = SettingCategory::General;

    static void Describe(TypeBuilder<SettingTemplateBehaviour>& type);

    void SetTitle(const std::string& text);
    /// An empty or blank text hides the description.
    void SetDescription(const std::string& text);
    /// Keeps the width.
    void SetHeight(float height);
};

/// One radio button of a row: it stands for one value of the row's preference.
class SettingButtonBehaviour final : public Component {
public:
    Ref<Button> button;
    Ref<Label> label;
    /// A bool, an integer, a float or an enumeration's number.
    double value = 0;
    /// The preference's field name.
    std::string key;
    Ref<SettingsGeneratorBehaviour> generator;

    static void Describe(TypeBuilder<SettingButtonBehaviour>& type);

    /// Green while the preference holds this button's value, white otherwise.
    void SetChecked();
    /// Stores the value, marks the row's buttons and applies the settings.
    void Choose();

private:
    void OnCreate() override;
};

/// Shows the rows of one category at a time.
class SettingsTabsController final : public Component {
public:
    SettingCategory startingCategory = SettingCategory::General;
    Ref<ScrollView> scrollArea;
    std::vector<Ref<SettingTemplateBehaviour>> settings;

    static void Describe(TypeBuilder<SettingsTabsController>& type);

    void SetCategory(SettingCategory category);
    void SetCategoryGeneral() { SetCategory(SettingCategory::General); }
    void SetCategoryVideo() { SetCategory(SettingCategory::Video); }
    void SetCategoryAudio() { SetCategory(SettingCategory::Audio); }
    /// When the settings page is shown: the starting category, once the frame has been drawn.
    void OnPageSelected();

private:
    void OnStart() override { SetCategory(startingCategory); }
    Routine ResetViewAfterFrame();
    Routine ShowStartingAfterFrame();
};

/// Raised when a pointer is released over its object.
class PointerReleaseEvent final : public Component, public IPressHandler {
public:
    Event<> pointerReleased;

    bool ActsWhileHeld() const override { return true; }
    void OnPointerUp(const PointerEvent&) override { pointerReleased(); }
};

/// Builds the settings screen from the preferences when it starts: a row for each titled field.
class SettingsGeneratorBehaviour final : public Component {
public:
    Ref<Transform> container;
    Ref<SceneObject> settingRowTemplate;
    Ref<SettingsTabsController> settingsTabsController;
    Ref<SceneObject> buttonSettingTemplate;
    Ref<SceneObject> sliderSettingTemplate;

    static void Describe(TypeBuilder<SettingsGeneratorBehaviour>& type);

    void Generate();
    /// Syncs the game settings, and with `updateVideo` the video settings too.
    void ApplySetting(bool updateVideo);

private:
    void OnStart() override { Generate(); }

    SettingTemplateBehaviour& AddRow(const SettingAttribute& setting);
    void AddButton(SettingTemplateBehaviour& row, const std::string& key, double value, const std::string& text);
    void AddSlider(SettingTemplateBehaviour& row, const MemberInfo& field);
};

/// Applies the preferences that need an engine call: iterations, frame rate, collision detection.
class VideoSettingsInitBehaviour final : public Component {
public:
    std::string bloomKey, tonemapKey, aaKey, vSyncKey, windowModeKey, resolutionKey, uiScaleKey, physicsIterationsKey;
    Event<> onLoadStart;

    static constexpr int kTargetFrameRate = 60;
    static constexpr float kReferenceWidth = 2688;
    static constexpr float kReferenceHeight = 1080;

    static void Describe(TypeBuilder<VideoSettingsInitBehaviour>& type);
    void Sync();

private:
    void OnStart() override { Sync(); }
};

/// Kept beside the video settings; the game settings need nothing applied.
class GameSettingsInitBehaviour final : public Component {
public:
    std::string collisionKey;

    static void Describe(TypeBuilder<GameSettingsInitBehaviour>& type);
    void Sync() {}
};

/// Resets the panel's sprite to opaque white.
class PanelsBehaviour final : public Component {
public:
    void Refresh();

private:
    void OnStart() override { Refresh(); }
};

} // namespace yard

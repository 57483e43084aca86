/*
 * Builds the settings screen from the reflected fields of the preferences and carries each choice
 * back into them. SettingsGeneratorBehaviour makes a row for a field and fills it with radio
 * buttons or a slider, then hands the rows to SettingsTabsController, which shows those of one
 * category. A control stores its value in the current preferences by field name first and calls
 * ApplySetting after that, because the sync steps read the preferences afresh and are passed no
 * value. Radio buttons apply the video settings at once, while a slider leaves them until the
 * pointer is released.
 */
#include "interaction/preferences/SettingsScreen.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include <fmt/format.h>

#include "engine/async/Wait.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/reflect/Serializer.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/reflect/ValueType.h"
#include "engine/render/Display.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Slider.h"
#include "interaction/preferences/PreferencesManager.h"
#include "world/World.h"
#include "world/physical/PhysicalBeh.h"

namespace yard {

namespace {

const Color kCheckedColour{0, 1, 0, 1};
const Color kUncheckedColour = Color::White();

/// The value times the step nearest to it, halves to even.
float SnapToStep(float value, float step) {
    // The guard avoids a division by zero. Multiples count from zero, not from the slider's
    // minimum: 0.26 with a step of 0.1 is 2.6 steps, which rounds to 3 and gives about 0.3.
    if (step <= 0) return value;
    return std::nearbyint(value / step) * step;
}

std::string PlainNumber(double value) {
    // Narrowed to float so that the shortest text is printed: 0.1f widened to double would
    // otherwise come out as 0.10000000149011612 and not as 0.1.
    return fmt::format("{}", static_cast<float>(value));
}

// The largest int stands for a missing order, which puts such fields behind those with a smaller
// one.
int SortOrderOf(const MemberInfo& field) {
    const auto* sort = field.attributes.Find<SortAttribute>();
    return sort ? sort->order : INT_MAX;
}

/// The titled fields of the preferences, in the order of the screen.
std::vector<const MemberInfo*> ShownFields() {
    // The pointers lead into the type's own member list, so that list must outlive them and must
    // not be resized meanwhile.
    std::vector<const MemberInfo*> fields;
    for (const MemberInfo& field : TypeOf<Preferences>().members) {
        // Hiding wins over a title, and the fields kept here surely have a SettingAttribute:
        // Generate dereferences it without a test.
        if (field.attributes.Find<HideInSettingsMenuAttribute>() || !field.attributes.Find<SettingAttribute>()) {
            continue;
        }
        fields.push_back(&field);
    }
    // Stability matters because fields without an order all compare equal; they keep the sequence
    // of the member list.
    std::stable_sort(fields.begin(), fields.end(),
                     [](const MemberInfo* a, const MemberInfo* b) { return SortOrderOf(*a) < SortOrderOf(*b); });
    return fields;
}

} // namespace

void SettingTemplateBehaviour::Describe(TypeBuilder<SettingTemplateBehaviour>& type) {
    type.Field("Label", &SettingTemplateBehaviour::label);
    type.Field("Description", &SettingTemplateBehaviour::description);
    type.Field("ControlContainer", &SettingTemplateBehaviour::controlContainer);
    type.Field("Category", &SettingTemplateBehaviour::category);
}

void SettingTemplateBehaviour::SetTitle(const std::string& text) {
    if (label) label->text = text;
}

void SettingTemplateBehaviour::SetDescription(const std::string& text) {
    if (!description) return;
    // Text made of white space alone counts as blank. The whole object of the description is
    // switched off, not just its text, and a later call with real text switches it on again.
    const bool blank = strings::Trim(text).empty();
    description->text = text;
    description->Owner().SetActive(!blank);
}

void SettingTemplateBehaviour::SetHeight(float height) {
    RectTransform& rect = RectTransform::Of(Owner());
    rect.SetSize({rect.Size().x, height});
}

void SettingButtonBehaviour::Describe(TypeBuilder<SettingButtonBehaviour>& type) {
    type.Field("Button", &SettingButtonBehaviour::button);
    type.Field("Label", &SettingButtonBehaviour::label);
    type.Field("Value", &SettingButtonBehaviour::value);
    type.Field("Key", &SettingButtonBehaviour::key);
    type.Method("Choose", &SettingButtonBehaviour::Choose);
}

void SettingButtonBehaviour::OnCreate() {
    // References that are already set are kept; the children are searched only for those that are
    // missing. A button without a label still works but shows neither text nor colour.
    if (!button) button = GetComponentInChildren<Button>(true);
    if (!label) label = GetComponentInChildren<Label>(true);
    if (button) button->clicked += {this, &SettingButtonBehaviour::Choose};
}

void SettingButtonBehaviour::SetChecked() {
    if (!label || key.empty()) return;
    // An exact comparison is enough here: option values reach `value` by widening a float to
    // double, which loses nothing, and the others are whole numbers.
    const bool checked = PreferenceExtensions::GetNumberByName(PreferencesManager::Current(), key) == value;
    label->color = checked ? kCheckedColour : kUncheckedColour;
}

// The value is stored before any button is recoloured, since SetChecked reads it back from the
// preferences. That is how the button chosen earlier turns white without being remembered
// anywhere.
void SettingButtonBehaviour::Choose() {
    PreferenceExtensions::SetNumberByName(PreferencesManager::Current(), key, value);
    // The buttons of a row are found as children of one parent, so they must stay siblings. Each
    // compares its own key and value, this button included; without a parent only this one is
    // updated.
    if (const Transform* row = GetTransform().Parent()) {
        for (const Transform* sibling : row->Children()) {
            for (SettingButtonBehaviour* other : sibling->Owner().GetComponents<SettingButtonBehaviour>()) {
                other->SetChecked();
            }
        }
    } else {
        SetChecked();
    }
    if (generator) generator->ApplySetting(true);
}

void SettingsTabsController::Describe(TypeBuilder<SettingsTabsController>& type) {
    type.Field("StartingCategory", &SettingsTabsController::startingCategory);
    type.Field("ScrollArea", &SettingsTabsController::scrollArea);
    type.Field("Settings", &SettingsTabsController::settings);
    type.Method("SetCategoryGeneral", &SettingsTabsController::SetCategoryGeneral);
    type.Method("SetCategoryVideo", &SettingsTabsController::SetCategoryVideo);
    type.Method("SetCategoryAudio", &SettingsTabsController::SetCategoryAudio);
    type.Method("OnPageSelected", &SettingsTabsController::OnPageSelected);
}

// Rows that no longer exist are skipped, and with no rows registered yet only the scroll position
// is reset. Generate therefore calls this itself once it has filled the list.
void SettingsTabsController::SetCategory(SettingCategory category) {
    for (const Ref<SettingTemplateBehaviour>& row : settings) {
        if (row) row->Owner().SetActive(row->category == category);
    }
    StartRoutine(ResetViewAfterFrame());
}

void SettingsTabsController::OnPageSelected() {
    StartRoutine(ShowStartingAfterFrame());
}

Routine SettingsTabsController::ResetViewAfterFrame() {
    // The scroll position is reset only at the end of the frame in which rows were switched on and
    // off, not in the middle of that change.
    co_await Wait::EndOfFrame();
    if (scrollArea) scrollArea->ScrollToTop();
    GetTransform().SetLocalPosition(Vec3(0, 0, 0));
}

Routine SettingsTabsController::ShowStartingAfterFrame() {
    // SetCategory starts a wait of its own, so the rows change at the end of this frame and the
    // scroll reset follows in a further routine.
    co_await Wait::EndOfFrame();
    SetCategory(startingCategory);
}

void SettingsGeneratorBehaviour::Describe(TypeBuilder<SettingsGeneratorBehaviour>& type) {
    type.Field("Container", &SettingsGeneratorBehaviour::container);
    type.Field("SettingRowTemplate", &SettingsGeneratorBehaviour::settingRowTemplate);
    type.Field("SettingsTabsController", &SettingsGeneratorBehaviour::settingsTabsController);
    type.Field("ButtonSettingTemplate", &SettingsGeneratorBehaviour::buttonSettingTemplate);
    type.Field("SliderSettingTemplate", &SettingsGeneratorBehaviour::sliderSettingTemplate);
}

// Rows are only added here, so each call appends a full set to the container. Without a container
// or a row template nothing is built and the tabs are left as they were.
void SettingsGeneratorBehaviour::Generate() {
    Log::Info("{}", ToJsonText(PreferencesManager::Current(), 2));
    if (!container || !settingRowTemplate) return;

    for (const MemberInfo* field : ShownFields()) {
        const SettingAttribute& setting = *field->attributes.Find<SettingAttribute>();
        const ValueType& type = field->valueType();
        const auto* digital = field->attributes.Find<DigitalAttribute>();
        const auto* options = field->attributes.Find<OptionAttribute>();
        // The kind of the field picks the control. Options count only for floats; a whole number
        // gets a slider even if it has them, and a field of a kind not named here gets no row.
        switch (type.kind) {
            case ValueType::Kind::Enum: {
                SettingTemplateBehaviour& row = AddRow(setting);
                for (const Enumerator& value : type.type().enumerators) {
                    // The button carries the enumerator's number, the form in which the preference
                    // is read and written by name; the enumerator's name is only its text.
                    AddButton(row, field->name, static_cast<double>(value.value), value.name);
                }
                break;
            }
            case ValueType::Kind::Bool: {
                SettingTemplateBehaviour& row = AddRow(setting);
                // A bool is stored as a number as well, 1 or 0, so that the same button code
                // serves it.
                AddButton(row, field->name, 1, "Enabled");
                AddButton(row, field->name, 0, "Disabled");
                break;
            }
            case ValueType::Kind::Float:
                if (options) {
                    SettingTemplateBehaviour& row = AddRow(setting);
                    for (const float option : options->options) {
                        AddButton(row, field->name, option,
                                  digital ? digital->FormatString(option) : PlainNumber(option));
                    }
                    break;
                }
                // A float without options is shown just like a whole number, as a slider.
                [[fallthrough]];
            case ValueType::Kind::Signed: AddSlider(AddRow(setting), *field); break;
            default: break;
        }
    }

    if (settingsTabsController) {
        settingsTabsController->settings.clear();
        // The rows are gathered from the container's children, so one placed there beforehand
        // takes part in the tabs too.
        for (Transform* child : container->Children()) {
            if (auto* row = child->Owner().GetComponent<SettingTemplateBehaviour>()) {
                settingsTabsController->settings.emplace_back(row);
            }
        }
        settingsTabsController->SetCategory(SettingCategory::General);
    }
}

SettingTemplateBehaviour& SettingsGeneratorBehaviour::AddRow(const SettingAttribute& setting) {
    SceneObject& instance = Instantiate(*settingRowTemplate, container.Get());
    instance.SetName(setting.title);
    auto* row = instance.GetComponent<SettingTemplateBehaviour>();
    // A row component added here has no label or description assigned, so setting its texts has no
    // effect, but its category still lets the tabs show and hide it.
    if (!row) row = &instance.AddComponent<SettingTemplateBehaviour>();
    row->SetTitle(setting.title);
    row->category = setting.category;
    row->SetDescription(setting.description);
    return *row;
}

void SettingsGeneratorBehaviour::AddButton(SettingTemplateBehaviour& row, const std::string& key, double value,
                                           const std::string& text) {
    if (!buttonSettingTemplate) return;
    // Without a container for controls the button goes straight under the row. Either way the
    // buttons of one row share a parent, which Choose relies on.
    Transform* parent = row.controlContainer ? row.controlContainer.Get() : &row.GetTransform();
    SceneObject& instance = Instantiate(*buttonSettingTemplate, parent);
    auto* button = instance.GetComponent<SettingButtonBehaviour>();
    if (!button) button = &instance.AddComponent<SettingButtonBehaviour>();
    // Key and value must be in place before SetChecked: with an empty key it returns without
    // colouring anything.
    button->key = key;
    button->value = value;
    button->generator = this;
    if (button->label) button->label->text = text;
    button->SetChecked();
}

// A missing template, or one without a Slider inside, leaves the row with its title and
// description only.
void SettingsGeneratorBehaviour::AddSlider(SettingTemplateBehaviour& row, const MemberInfo& field) {
    if (!sliderSettingTemplate) return;
    Transform* parent = row.controlContainer ? row.controlContainer.Get() : &row.GetTransform();
    SceneObject& instance = Instantiate(*sliderSettingTemplate, parent);
    Slider* slider = instance.GetComponentInChildren<Slider>(true);
    if (!slider) return;
    const Ref<Label> text = instance.GetComponentInChildren<Label>(true);
    // Added to the slider's own object, so that the release which ends a drag of this slider is
    // the one reported.
    PointerReleaseEvent& release = slider->Owner().AddComponent<PointerReleaseEvent>();

    const bool isInt = field.valueType().kind == ValueType::Kind::Signed;
    const auto* range = field.attributes.Find<RangeAttribute>();
    const auto* step = field.attributes.Find<StepAttribute>();
    const auto* digital = field.attributes.Find<DigitalAttribute>();
    slider->SetWholeNumbers(isInt);
    // The maximum first: every range here lies above 0..1.
    slider->SetMax(range ? range->max : 1);
    slider->SetMin(range ? range->min : 0);
    const std::string key = field.name;

    // The label is held by a reference that is tested at each call, because the slider's handler
    // keeps this function and may run after the label is gone. Whole numbers are rounded first and
    // take the format that ignores decimals.
    const auto show = [text, isInt, digital](float value) {
        if (!text) return;
        if (digital) {
            text->text =
                isInt ? digital->FormatString(static_cast<int>(std::nearbyint(value))) : digital->FormatString(value);
        } else {
            text->text = PlainNumber(value);
        }
    };
    // The limits and the first value are set before the handler is attached below, so filling in
    // the slider never writes to the preferences.
    slider->SetValueQuietly(
        static_cast<float>(PreferenceExtensions::GetNumberByName(PreferencesManager::Current(), key)));
    show(slider->Value());

    const Ref<Slider> control = slider;
    const Ref<SettingsGeneratorBehaviour> self = this;
    // Snapping comes before rounding, so a whole number field ends up whole even with a fractional
    // step: 2.6 with a step of 0.5 snaps to 2.5 and is then rounded to 2.
    slider->changed += [control, self, key, isInt, step, show](float moved) {
        float value = moved;
        if (step) value = SnapToStep(value, step->step);
        if (isInt) value = std::nearbyint(value);
        if (!control) return;
        // The adjusted value is written back so that the knob sits on the step. It has to be the
        // quiet setter: one that raised `changed` would run this handler again.
        control->SetValueQuietly(value);
        PreferenceExtensions::SetNumberByName(PreferencesManager::Current(), key, value);
        show(control->Value());
        // While the slider moves the video settings are left out, which spares a pass over the
        // world's objects for each small movement; the release below makes up for it.
        if (self) self->ApplySetting(false);
    };
    release.pointerReleased += [self] {
        if (self) self->ApplySetting(true);
    };
}

void SettingsGeneratorBehaviour::ApplySetting(bool updateVideo) {
    // Either component may be absent from the scenes, in which case its part is skipped and the
    // stored preference stays as it is.
    if (auto* game = Scenes::FindComponent<GameSettingsInitBehaviour>(true)) game->Sync();
    if (auto* video = Scenes::FindComponent<VideoSettingsInitBehaviour>(true); video && updateVideo) video->Sync();
}

void VideoSettingsInitBehaviour::Describe(TypeBuilder<VideoSettingsInitBehaviour>& type) {
    type.Field("BloomKey", &VideoSettingsInitBehaviour::bloomKey);
    type.Field("TonemapKey", &VideoSettingsInitBehaviour::tonemapKey);
    type.Field("AAKey", &VideoSettingsInitBehaviour::aaKey);
    type.Field("VSyncKey", &VideoSettingsInitBehaviour::vSyncKey);
    type.Field("WindowModeKey", &VideoSettingsInitBehaviour::windowModeKey);
    type.Field("ResolutionKey", &VideoSettingsInitBehaviour::resolutionKey);
    type.Field("UIScaleKey", &VideoSettingsInitBehaviour::uiScaleKey);
    type.Field("PhysicsIterationsKey", &VideoSettingsInitBehaviour::physicsIterationsKey);
    type.Method("Sync", &VideoSettingsInitBehaviour::Sync);
}

void VideoSettingsInitBehaviour::Sync() {
    // Raised before anything is applied, so handlers run while the former engine settings are
    // still in force.
    onLoadStart();
    const Preferences& preferences = PreferencesManager::Current();
    // Zero or a negative number in the preferences becomes one iteration, and the same count is
    // used for both arguments.
    const int iterations = std::max(preferences.physicsIterations, 1);
    Physics::SetIterations(iterations, iterations);
    Display::SetVerticalSync(false);
    Display::SetTargetFrameRate(kTargetFrameRate);
    if (auto* panels = Scenes::FindComponent<PanelsBehaviour>()) panels->Refresh();
    if (auto* scaler = Scenes::FindComponent<CanvasScaler>()) {
        scaler->SetReferenceResolution({kReferenceWidth, kReferenceHeight});
    }
    // What comes before needs no world; only the collision detection below does, so this test must
    // not move up.
    if (!World::main) return;
    const bool continuous = preferences.collisionType == CollisionType::Continuous;
    for (const Ref<PhysicalBeh>& object : World::main->PhysicalObjectsInWorld()) {
        // The preference can only add continuous detection: an object with `forceContinuous` keeps
        // it whatever is chosen. Only objects in the world at this moment are reached, so later
        // ones wait for the next call.
        if (object && object->rigidbody) object->rigidbody->SetContinuous(continuous || object->forceContinuous);
    }
}

void GameSettingsInitBehaviour::Describe(TypeBuilder<GameSettingsInitBehaviour>& type) {
    type.Field("CollisionKey", &GameSettingsInitBehaviour::collisionKey);
}

void PanelsBehaviour::Refresh() {
    if (auto* sprite = GetComponent<SpriteRenderer>()) sprite->color = Color::White();
}

} // namespace yard

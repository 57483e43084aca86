/*
 * Collects the widget descriptions of the older developer menu and turns them into views. Content
 * objects append descriptions through the chained `Add...` methods; `DevMenuManager::Initialize`
 * then walks the list in order, has the canvas build each view and applies the outline. User input
 * comes back through the callbacks stored in the descriptions. The events for outline and opacity
 * are shared by the whole run, and each content object subscribes in its constructor and
 * unsubscribes in its destructor.
 */
#include "devmenu/older/BaseDevContent.h"

#include <stdexcept>

#include "devmenu/menu/Labels.h"
#include "devmenu/older/OlderViews.h"
#include "engine/core/PerRun.h"
#include "engine/core/Strings.h"
#include "engine/scene/Engine.h"
#include "engine/widgets/Label.h"

namespace yard {

namespace {

// The static accessors below hand out references into this one state, so content objects and
// outside listeners meet on the same events without knowing each other.
struct OlderMenuState {
    Event<> onOutlineColorChanged;
    Event<bool> onChangeDebugButtonVisibility;
    Event<float> onChangeMenuOpacity;
};

OlderMenuState& State() {
    return PerRun<OlderMenuState>();
}

// Sets nothing but the label. The callers fill in the rest, and a field they leave alone keeps the
// initial value of its kind.
template <class W>
std::shared_ptr<W> Described(std::string label) {
    auto widget = std::make_shared<W>();
    widget->Label = std::move(label);
    return widget;
}

} // namespace

// Settings -----------------------------------------------------------------------------------------------------------

void DevMenuSettings::Describe(TypeBuilder<DevMenuSettings>& type) {
    type.Base<Asset>();
    type.Field("outlineColor", &DevMenuSettings::outlineColor);
    type.Field("outlineDistance", &DevMenuSettings::outlineDistance);
}

Event<>& DevMenuSettings::OnOutlineColorChanged() {
    return State().onOutlineColorChanged;
}

void DevMenuSettings::UpdateOutlineColor() {
    OnOutlineColorChanged()();
}

// Inputs -------------------------------------------------------------------------------------------------------------

namespace v1 {

// A handler given by the caller replaces the default handling altogether. Otherwise the returned
// function holds a plain pointer to this description, so the description must outlive the
// function.
std::function<void(const std::string&)> InputWidget::Action() {
    if (SetValue) return SetValue;
    return [this](const std::string& text) { DefaultChangeValue(text); };
}

// Text that does not parse changes nothing and calls nobody, so `value` keeps the last good
// number. On success the number is stored first, and the callback therefore finds `value` already
// updated.
void InputIntWidget::DefaultChangeValue(const std::string& text) {
    const auto parsed = strings::ParseInt(text);
    if (!parsed) return;
    value = *parsed;
    if (IntSetValue) IntSetValue(value);
}

void InputFloatWidget::DefaultChangeValue(const std::string& text) {
    const auto parsed = strings::ParseFloat(text);
    // Parsing alone is not enough, since infinity and NaN are floats too; they are dropped here
    // before they can reach the callback.
    if (!parsed || !std::isfinite(*parsed)) return;
    value = *parsed;
    if (FloatSetValue) FloatSetValue(value);
}

} // namespace v1

// Content ------------------------------------------------------------------------------------------------------------

BaseDevContent::BaseDevContent() {
    // The slider starts at 0 in a range of 0 to 1 and is the first entry in `Widgets`. The lambda
    // calls the virtual `ChangeMenuOpacity` when the slider moves, so an override in a derived
    // class takes effect.
    AddSlider(Labels::TransparencySlider, 0, 0, 1, [this](float value) { ChangeMenuOpacity(value); });
    DevCanvas::OnDevContentEnable() += {this, &BaseDevContent::DevCanvas_OnDevContentEnable};
    DevMenuSettings::OnOutlineColorChanged() += {this, &BaseDevContent::DevMenuSettings_OnOutlineColorChanged};
}

BaseDevContent::~BaseDevContent() {
    // The events are the run's; a content object may go before the engine does.
    if (!Engine::IsRunning()) return;
    // Without this the events would go on calling an object that no longer exists.
    DevCanvas::OnDevContentEnable().RemoveOwner(this);
    DevMenuSettings::OnOutlineColorChanged().RemoveOwner(this);
}

Event<bool>& BaseDevContent::OnChangeDebugButtonVisibility() {
    return State().onChangeDebugButtonVisibility;
}

Event<float>& BaseDevContent::OnChangeMenuOpacity() {
    return State().onChangeMenuOpacity;
}

void BaseDevContent::DevMenuSettings_OnOutlineColorChanged() {
    // Entries must not be null here. Descriptions whose view has not been built yet are passed
    // over inside `RefreshOutline`.
    for (const auto& widget : Widgets) RefreshOutline(*widget);
}

// Forwards the slider's value to the listeners of the run; the content itself changes nothing on
// screen.
void BaseDevContent::ChangeMenuOpacity(float value) {
    OnChangeMenuOpacity()(value);
}

void BaseDevContent::RefreshOutline(const v1::Widget& widget) {
    SceneObject* view = widget.InstantiatedWidget.Get();
    if (!view) return;
    const DevMenuSettings& settings = DevMenuSettings::Instance();
    const Color color = settings.outlineColor;
    for (Label* text : view->GetComponentsInChildren<Label>(true)) {
        // A width of zero or less marks a text that has no outline, and it must stay without one.
        if (text->outlineWidth <= 0) continue;
        // The settings may hold channels up to 255, and clamping brings them into 0 to 1: 255 and
        // 189 both become 1, while 0 stays 0.
        text->outlineColor = {Clamp01(color.r), Clamp01(color.g), Clamp01(color.b), Clamp01(color.a)};
        // The distance has a sign and two axes but the label takes a single width, so the larger
        // magnitude is used: (2, -3) gives 3.
        text->outlineWidth = std::max(std::fabs(settings.outlineDistance.x), std::fabs(settings.outlineDistance.y));
    }
}

// Like the other `Add...` methods, this only records a description and returns the content for
// chaining. No view is made and no callback runs until later.
BaseDevContent& BaseDevContent::AddButtonWidget(std::string label, std::string text, std::function<void()> click) {
    auto widget = Described<v1::ButtonWidget>(std::move(label));
    widget->Text = std::move(text);
    widget->OnClick = std::move(click);
    return Append(widget);
}

BaseDevContent& BaseDevContent::AddColorWidget(std::string label, Color color, std::function<void(Color)> change) {
    auto widget = Described<v1::ColorWidget>(std::move(label));
    widget->CurrentColor = color;
    widget->OnChange = std::move(change);
    return Append(widget);
}

BaseDevContent& BaseDevContent::AddDropdownWidget(std::string label, std::vector<std::string> options,
                                                  std::function<void(int)> change, int selected,
                                                  std::optional<std::string> instanceName) {
    auto widget = Described<v1::DropdownWidget>(std::move(label));
    widget->Options = std::move(options);
    widget->OnChange = std::move(change);
    widget->SelectedIndex = selected;
    // The name by which `GetWidget` finds the view later; of several descriptions with the same
    // name, the first one counts.
    widget->InstanceName = std::move(instanceName);
    return Append(widget);
}

BaseDevContent& BaseDevContent::AddRadiobuttonsWidget(std::string label, std::vector<std::string> options,
                                                      std::function<void(int)> change, int selected) {
    auto widget = Described<v1::RadioButtonsWidget>(std::move(label));
    widget->Options = std::move(options);
    widget->OnChange = std::move(change);
    widget->SelectedIndex = selected;
    return Append(widget);
}

// This kind gets no label, so it is created directly instead of through `Described`. The callback
// may be left out.
BaseDevContent& BaseDevContent::AddColorSchemeWidget(std::function<void(Color, int)> change) {
    auto widget = std::make_shared<v1::ColorSchemeWidget>();
    widget->OnChange = std::move(change);
    return Append(widget);
}

BaseDevContent& BaseDevContent::AddStaticCameraPresetsWidget() {
    return Append(std::make_shared<v1::StaticCameraPresetWidget>());
}

BaseDevContent& BaseDevContent::AddInputWidget(std::string label, std::function<void(const std::string&)> action) {
    auto widget = Described<v1::InputWidget>(std::move(label));
    widget->SetValue = std::move(action);
    return Append(widget);
}

BaseDevContent& BaseDevContent::AddInputWidget(std::string label, std::string defaultText,
                                               std::function<void(const std::string&)> action) {
    auto widget = Described<v1::InputWidget>(std::move(label));
    widget->defaultValue = std::move(defaultText);
    widget->SetValue = std::move(action);
    return Append(widget);
}

// `SetValue` stays empty on purpose: `Action` then falls back to `DefaultChangeValue`, which
// parses the text and calls `IntSetValue`. Setting `SetValue` as well would bypass the parsing.
BaseDevContent& BaseDevContent::AddInputIntWidget(std::string label, std::function<void(int)> action) {
    auto widget = Described<v1::InputIntWidget>(std::move(label));
    widget->IntSetValue = std::move(action);
    return Append(widget);
}

BaseDevContent& BaseDevContent::AddInputIntWidget(std::string label, int defaultValue,
                                                  std::function<void(int)> action) {
    auto widget = Described<v1::InputIntWidget>(std::move(label));
    widget->IntSetValue = std::move(action);
    // The default is kept twice, as the number and as the text for the input: 5 gives `value` 5
    // and `defaultValue` "5". The callback is not told about it.
    widget->value = defaultValue;
    widget->defaultValue = std::to_string(defaultValue);
    return Append(widget);
}

BaseDevContent& BaseDevContent::AddInputFloatWidget(std::string label, std::function<void(float)> action) {
    auto widget = Described<v1::InputFloatWidget>(std::move(label));
    widget->FloatSetValue = std::move(action);
    return Append(widget);
}

BaseDevContent& BaseDevContent::AddInputFloatWidget(std::string label, float defaultValue,
                                                    std::function<void(float)> action) {
    auto widget = Described<v1::InputFloatWidget>(std::move(label));
    widget->FloatSetValue = std::move(action);
    // As with the integer input, the number and its text must be set together or the two would
    // disagree until the first edit.
    widget->value = defaultValue;
    widget->defaultValue = strings::FormatFloat(defaultValue);
    return Append(widget);
}

// The three switch overloads differ only in the callback field they fill: this one reports the
// item's text, the next its index, and the last both. A lambda with an `auto` parameter would fit
// the first two alike, so the caller has to name the `std::function` type there.
BaseDevContent& BaseDevContent::AddSwitchWidget(std::string label, std::vector<std::string> items, int current,
                                                std::function<void(const std::string&)> valueChange) {
    auto widget = Described<v1::SwitchWidget>(std::move(label));
    widget->Items = std::move(items);
    widget->CurrentIndex = current;
    widget->OnValueChange = std::move(valueChange);
    return Append(widget);
}

BaseDevContent& BaseDevContent::AddSwitchWidget(std::string label, std::vector<std::string> items, int current,
                                                std::function<void(int)> indexChange) {
    auto widget = Described<v1::SwitchWidget>(std::move(label));
    widget->Items = std::move(items);
    widget->CurrentIndex = current;
    widget->OnIndexChange = std::move(indexChange);
    return Append(widget);
}

BaseDevContent& BaseDevContent::AddSwitchWidget(std::string label, std::vector<std::string> items, int current,
                                                std::function<void(int, const std::string&)> change) {
    auto widget = Described<v1::SwitchWidget>(std::move(label));
    widget->Items = std::move(items);
    widget->CurrentIndex = current;
    widget->OnChange = std::move(change);
    return Append(widget);
}

BaseDevContent& BaseDevContent::AddTumblerWidget(std::string label, bool on, std::function<void(bool)> change) {
    auto widget = Described<v1::TumblerWidget>(std::move(label));
    widget->IsOn = on;
    widget->OnChange = std::move(change);
    return Append(widget);
}

BaseDevContent& BaseDevContent::AddSeparator(std::string label) {
    return Append(Described<v1::SeparatorWidget>(std::move(label)));
}

// The current value comes before the limits, and nothing here checks that it lies between them.
BaseDevContent& BaseDevContent::AddSlider(std::string label, float value, float min, float max,
                                          std::function<void(float)> change) {
    auto widget = Described<v1::SliderWidget>(std::move(label));
    widget->Value = value;
    widget->MinValue = min;
    widget->MaxValue = max;
    widget->OnChange = std::move(change);
    return Append(widget);
}

// The lambdas call pure virtual methods, which is allowed only because they are stored here and
// not run: the derived part does not exist yet during this constructor. With the base class's
// slider at index 0, these entries take 1 to 4, and whatever a derived class adds follows the
// separator.
OptionalDevContent::OptionalDevContent(std::vector<std::string> backgrounds, int currentIndex, Color currentColor) {
    AddTumblerWidget("UI/UX", true, [this](bool shown) { OnChangeUIUX(shown); });
    AddSwitchWidget(
        "Background", std::move(backgrounds), currentIndex,
        std::function<void(const std::string&)>([this](const std::string& name) { OnChangeBackground(name); }));
    AddColorWidget("BackgroundColor", currentColor, [this](Color color) { OnChangeBackgroundColor(color); });
    AddSeparator("Game settings");
}

// Building -----------------------------------------------------------------------------------------------------------

void DevMenuManager::Initialize(BaseDevContent& content) {
    DevCanvas& canvas = DevCanvas::Template();
    for (const auto& widget : content.Widgets) {
        // A null entry is treated like an unknown kind. Descriptions before the failing one
        // already have their views, and those after it get none.
        if (!widget || !canvas.devMenu->Add(*widget)) {
            throw std::logic_error("The older developer menu has no view for this kind of widget");
        }
        // Has to follow `Add`, because the outline is written to the labels of the built view and
        // is skipped when there is no view.
        BaseDevContent::RefreshOutline(*widget);
    }
}

void DevMenuManager::HideDevMenu() {
    DevCanvas::Template().SetVisible(false);
}

} // namespace yard

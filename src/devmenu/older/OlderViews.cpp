/*
 * Turns widget descriptions into live views and runs the canvas that shows either a floating
 * button or the panel holding those views. `DevMenu::Add` picks a template by the run-time type of
 * the description, instantiates it and calls the view's `Init`, which shows the starting values
 * and subscribes to the controls. From then on input travels from a control's event to the view,
 * which updates its own state and labels before calling the stored callback. `Init` belongs on a
 * fresh copy, once, because it only adds subscriptions. The current canvas and the visibility
 * event live in per-run state outside the canvas itself.
 */
#include "devmenu/older/OlderViews.h"

#include "devmenu/composite/CompositeViews.h"
#include "devmenu/older/BaseDevContent.h"
#include "devmenu/older/UIColorSchemesWidget.h"
#include "engine/assets/Resources.h"
#include "engine/core/PerRun.h"
#include "engine/core/Strings.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scenes.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ColorPicker.h"
#include "engine/widgets/Dropdown.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Toggle.h"
#include "engine/widgets/UiEventSystem.h"

namespace yard {

namespace {

// Gives slider labels a fixed width after the point, so 1 reads as "1.0" and the text does not
// change shape while the handle moves.
std::string OneDecimal(float value) {
    return strings::FormatFixed(value, 1);
}

} // namespace

// Simple views -------------------------------------------------------------------------------------------------------

void UIWidget::Describe(TypeBuilder<UIWidget>& type) {
    // Derived views take this entry in through `Base<UIWidget>()` and list just their own fields.
    type.Field("label", &UIWidget::label);
}

// The caption is optional: a template without a label component ignores the text, so callers need
// no test of their own.
void UIWidget::SetLabel(const std::string& text) const {
    if (label) label->text = text;
}

void UIButtonWidget::Describe(TypeBuilder<UIButtonWidget>& type) {
    type.Base<UIWidget>();
    type.Field("button", &UIButtonWidget::button);
    type.Field("buttonText", &UIButtonWidget::buttonText);
}

void UIButtonWidget::Init(const v1::ButtonWidget& widget) {
    SetLabel(widget.Label);
    if (buttonText) buttonText->text = widget.Text;
    // The callback is copied into the handler, so a click does not go back to the description.
    // Without a callback nothing is subscribed and `button` is not touched.
    if (widget.OnClick) button->clicked += {this, [click = widget.OnClick] { click(); }};
}

void UISliderWidget::Describe(TypeBuilder<UISliderWidget>& type) {
    type.Base<UIWidget>();
    type.Field("slider", &UISliderWidget::slider);
    type.Field("minValueLabel", &UISliderWidget::minValueLabel);
    type.Field("maxValueLabel", &UISliderWidget::maxValueLabel);
    type.Field("currentValueLabel", &UISliderWidget::currentValueLabel);
}

// Order matters here: the range goes in before the value, so the value is set against the new
// limits, and the subscription comes last, so setting the starting value does not reach `change`.
void UISliderWidget::Init(const std::string& caption, float value, float min, float max,
                          std::function<void(float)> change) {
    SetLabel(caption);
    slider->SetMin(min);
    slider->SetMax(max);
    slider->SetValue(value);
    if (minValueLabel) minValueLabel->text = OneDecimal(min);
    if (maxValueLabel) maxValueLabel->text = OneDecimal(max);
    // Read back from the slider instead of using `value`, so the label shows what the slider
    // really holds after the range and value were set.
    if (currentValueLabel) currentValueLabel->text = OneDecimal(slider->Value());
    _change = std::move(change);
    // The label is updated before the callback runs, so it already shows the new number if the
    // callback looks at the view. An empty callback still leaves a working label.
    slider->changed += {this, [this](float changed) {
                            if (currentValueLabel) currentValueLabel->text = OneDecimal(changed);
                            if (_change) _change(changed);
                        }};
}

void UIColorWidget::Describe(TypeBuilder<UIColorWidget>& type) {
    type.Base<UIWidget>();
    type.Field("colorPicker", &UIColorWidget::colorPicker);
    type.Field("alphaSlider", &UIColorWidget::alphaSlider);
}

// The starting colour is set before `change` is subscribed, so opening the view does not report a
// colour change. An empty `change` is not subscribed at all, because the handler calls its
// listener without a test.
void UIColorWidget::Init(const std::string& caption, Color color, std::function<void(Color)> change) {
    SetLabel(caption);
    colorPicker->SetCurrentColor(color);
    if (change) OnColorChanged(std::move(change));
    if (alphaSlider) {
        // The slider subscribes only after its own starting value is set, so this callback does
        // not run during `Init`; the picker's alpha is written from here once the slider moves.
        // For example, moving it to 0.5 calls `SetAlpha(0.5)`.
        alphaSlider->Init("Альфа канал", 1, 0, 1, [this](float alpha) { colorPicker->SetAlpha(alpha); });
    }
}

Color UIColorWidget::CurrentColor() const {
    return colorPicker->CurrentColor();
}

void UIColorWidget::SetCurrentColor(Color color) const {
    colorPicker->SetCurrentColor(color);
}

// Adds a listener beside those already there; it does not replace the one from `Init`. The
// listener must be callable, since it is invoked unchecked.
void UIColorWidget::OnColorChanged(std::function<void(Color)> listener) {
    colorPicker->changed += {this, [listener = std::move(listener)](Color color) { listener(color); }};
}

void UIInputWidget::Describe(TypeBuilder<UIInputWidget>& type) {
    type.Base<UIWidget>();
    type.Field("inputField", &UIInputWidget::inputField);
    type.Field("defaultValueLabel", &UIInputWidget::defaultValueLabel);
}

void UIInputWidget::Init(v1::InputWidget& widget) {
    SetLabel(widget.Label);
    // An empty default leaves the label with the text its template came with.
    if (!widget.defaultValue.empty() && defaultValueLabel) defaultValueLabel->text = widget.defaultValue;
    // Fetched once and kept in the view, so ending an edit uses this stored action and does not
    // ask the description again. It is called without a test, so `Action()` has to give something
    // callable.
    _action = widget.Action();
    inputField->editEnded += {this, [this](const std::string& text) { _action(text); }};
}

void UISwitchWidget::Describe(TypeBuilder<UISwitchWidget>& type) {
    type.Base<UIWidget>();
    type.Field("selectedLabel", &UISwitchWidget::selectedLabel);
    type.Field("leftButton", &UISwitchWidget::leftButton);
    type.Field("rightButton", &UISwitchWidget::rightButton);
}

void UISwitchWidget::Init(const v1::SwitchWidget& widget) {
    SetLabel(widget.Label);
    _items = widget.Items;
    _current = widget.CurrentIndex;
    _onValueChange = widget.OnValueChange;
    _onIndexChange = widget.OnIndexChange;
    _onChange = widget.OnChange;
    // The starting index may lie outside the list, for instance -1 for no selection. The label
    // then keeps its template text, and the first `Step` brings the index into range.
    if (selectedLabel && _current >= 0 && _current < static_cast<int>(_items.size())) {
        selectedLabel->text = _items[static_cast<std::size_t>(_current)];
    }
    leftButton->clicked += {this, [this] { Step(-1); }};
    rightButton->clicked += {this, [this] { Step(1); }};
}

// Moves the selection with wrap-around. With three items, stepping by -1 from 0 gives -1, which
// becomes 2, and stepping by 1 from 2 gives 3, which becomes 0. An overshoot goes to the nearest
// opposite end and is not a modulo: from 1, a step of 5 gives 6 and lands on 0, not on 0 plus a
// remainder of further steps.
void UISwitchWidget::Step(int by) {
    // Without items there is no valid index to wrap to: `count - 1` would be -1, and the lookup
    // below would read outside the vector.
    if (_items.empty()) return;
    const int count = static_cast<int>(_items.size());
    _current += by;
    if (_current < 0) _current = count - 1;
    if (_current >= count) _current = 0;
    const std::string& item = _items[static_cast<std::size_t>(_current)];
    if (selectedLabel) selectedLabel->text = item;
    // Index and label are already updated when the callbacks run, so `Current()` agrees with what
    // they receive. They go out in a fixed order: index with text, then text, then index.
    if (_onChange) _onChange(_current, item);
    if (_onValueChange) _onValueChange(item);
    if (_onIndexChange) _onIndexChange(_current);
}

void UITumblerWidget::Describe(TypeBuilder<UITumblerWidget>& type) {
    // `isEnabled` is not registered here; `Init` takes it from the description instead.
    type.Base<UIWidget>();
    type.Field("button", &UITumblerWidget::button);
    type.Field("background", &UITumblerWidget::background);
    type.Field("onIndicator", &UITumblerWidget::onIndicator);
    type.Field("offIndicator", &UITumblerWidget::offIndicator);
    type.Field("onColor", &UITumblerWidget::onColor);
    type.Field("offColor", &UITumblerWidget::offColor);
}

// Shows the starting state directly through `Show` and not through `Flip`, so the callback hears
// only of later clicks.
void UITumblerWidget::Init(const v1::TumblerWidget& widget) {
    SetLabel(widget.Label);
    isEnabled = widget.IsOn;
    _change = widget.OnChange;
    Show();
    button->clicked += {this, &UITumblerWidget::Flip};
}

// Derives the whole look from `isEnabled`, so it can be called at any time and does not depend on
// the previous look. Templates may leave out either indicator or the background.
void UITumblerWidget::Show() const {
    if (onIndicator) onIndicator->SetActive(isEnabled);
    if (offIndicator) offIndicator->SetActive(!isEnabled);
    if (background) background->color = isEnabled ? onColor : offColor;
}

// The state changes and is drawn before the callback, which therefore receives the new value: a
// click on an enabled switch passes false.
void UITumblerWidget::Flip() {
    isEnabled = !isEnabled;
    Show();
    if (_change) _change(isEnabled);
}

void UISeparatorWidget::Describe(TypeBuilder<UISeparatorWidget>& type) {
    type.Base<UIWidget>();
}

void UIDropdownWidget::Describe(TypeBuilder<UIDropdownWidget>& type) {
    type.Base<UIWidget>();
    type.Field("dropdown", &UIDropdownWidget::dropdown);
}

void UIDropdownWidget::Init(const v1::DropdownWidget& widget) {
    SetLabel(widget.Label);
    // Drops the old selection before the options are replaced, so no index into the previous list
    // is left over, and does it quietly because this is not a choice by the user.
    dropdown->SetValueQuietly(-1);
    dropdown->SetOptions(widget.Options);
    _change = widget.OnChange;
    dropdown->changed += {this, [this](int index) {
                              if (_change) _change(index);
                          }};
    // Set after the options exist and after subscribing, unlike the slider's value: a change event
    // raised by this call already reaches `_change` during `Init`.
    dropdown->SetValue(widget.SelectedIndex);
}

void UIRadioButtonsWidget::Describe(TypeBuilder<UIRadioButtonsWidget>& type) {
    type.Base<UIWidget>();
    type.Field("togglesGroup", &UIRadioButtonsWidget::togglesGroup);
    type.Field("toggleTemplate", &UIRadioButtonsWidget::toggleTemplate);
    type.Field("groupLabel", &UIRadioButtonsWidget::groupLabel);
}

// Builds one toggle for each option by copying the template, in option order, so a position in
// `toggles` is also the option's index. A second call would append another set, because the list
// is not cleared first.
void UIRadioButtonsWidget::Init(const v1::RadioButtonsWidget& widget) {
    SetLabel(widget.Label);
    if (groupLabel) groupLabel->text = widget.Label;
    currentSelected = widget.SelectedIndex;
    _onChange = widget.OnChange;
    for (std::size_t i = 0; i < widget.Options.size(); ++i) {
        SceneObject& made = Instantiate(toggleTemplate->Owner(), &togglesGroup->GetTransform());
        // Lets the template itself stay inactive in the panel while its copies are shown.
        made.SetActive(true);
        auto& toggle = made.RequireComponent<Toggle>();
        // Set quietly and before subscribing, so building the list does not count as a selection.
        // With a selected index of -1 no toggle starts on.
        toggle.SetOnQuietly(static_cast<int>(i) == currentSelected);
        toggle.SetGroup(togglesGroup);
        if (auto* caption = made.GetComponentInChildren<Label>(true)) caption->text = widget.Options[i];
        toggle.changed += {this, &UIRadioButtonsWidget::OnToggleChanged};
        toggles.emplace_back(&toggle);
    }
}

// Ignores the event's argument and looks for a toggle that is on but is not yet the recorded
// selection. Moving from option 0 to 2 can raise one event for 0 going off and one for 2 going on;
// whichever comes first, 2 is reported once, because afterwards it equals `currentSelected` and is
// skipped.
void UIRadioButtonsWidget::OnToggleChanged(bool) {
    for (std::size_t i = 0; i < toggles.size(); ++i) {
        if (!toggles[i] || !toggles[i]->IsOn() || static_cast<int>(i) == currentSelected) continue;
        currentSelected = static_cast<int>(i);
        if (_onChange) _onChange(currentSelected);
    }
}

// Debug button and resize handle -------------------------------------------------------------------------------------

void DraggableButton::Describe(TypeBuilder<DraggableButton>& type) {
    // `image` is not registered, since `GetImage` finds it on the same object.
    type.Field("button", &DraggableButton::button);
}

// Looks the image up on first use and keeps it, so callers do not depend on `OnCreate` having run.
// The object must carry an `Image`.
Image& DraggableButton::GetImage() {
    if (!image) image = &RequireComponent<Image>();
    return *image;
}

void DraggableButton::OnCreate() {
    // Remembered before the canvas can make the image transparent, so that the original colour can
    // be put back later.
    imageStartColor = GetImage().color;
    button->clicked += {this, &DraggableButton::Clicked};
}

// Takes the click handler off for the length of the drag, so a click raised before `OnEndDrag`
// does not open the menu. Removal needs the same owner and method as the subscription, which is
// why a member pointer is used and not a lambda.
void DraggableButton::OnBeginDrag(const PointerEvent&) {
    button->clicked -= {this, &DraggableButton::Clicked};
}

void DraggableButton::OnDrag(const PointerEvent& event) {
    GetTransform().SetPosition(event.position);
}

void DraggableButton::OnEndDrag(const PointerEvent&) {
    button->clicked += {this, &DraggableButton::Clicked};
}

void AnchorResizeHandle::Describe(TypeBuilder<AnchorResizeHandle>& type) {
    type.Field("target", &AnchorResizeHandle::target);
}

void AnchorResizeHandle::OnCreate() {
    _own = GetComponent<RectTransform>();
}

// Turns the pointer's height into an anchor fraction. On a screen 2000 high, a pointer at 500
// gives 0.25; a pointer beyond the screen is held at 0 or 1. The horizontal anchor is kept, and a
// height of zero or less is refused because it is the divisor.
void AnchorResizeHandle::OnDrag(const PointerEvent& event) {
    if (!target || Screen::Height() <= 0) return;
    const Vec2 anchor = target->AnchorMin();
    target->SetAnchorMin({anchor.x, Clamp01(event.position.y / static_cast<float>(Screen::Height()))});
}

// Panel --------------------------------------------------------------------------------------------------------------

void DevMenu::Describe(TypeBuilder<DevMenu>& type) {
    type.Field("buttonClose", &DevMenu::buttonClose);
    type.Field("widgetsParent", &DevMenu::widgetsParent);
    type.Field("menuOpacityImage", &DevMenu::menuOpacityImage);
    type.Field("buttonWidgetTemplate", &DevMenu::buttonWidgetTemplate);
    type.Field("colorWidgetTemplate", &DevMenu::colorWidgetTemplate);
    type.Field("inputWidgetTemplate", &DevMenu::inputWidgetTemplate);
    type.Field("switchWidgetTemplate", &DevMenu::switchWidgetTemplate);
    type.Field("tumblerWidgetTemplate", &DevMenu::tumblerWidgetTemplate);
    type.Field("separatorWidgetTemplate", &DevMenu::separatorWidgetTemplate);
    type.Field("sliderWidgetTemplate", &DevMenu::sliderWidgetTemplate);
    type.Field("cameraUtilsWidgetTemplate", &DevMenu::cameraUtilsWidgetTemplate);
    type.Field("colorSchemesWidgetTemplate", &DevMenu::colorSchemesWidgetTemplate);
    type.Field("dropdownWidgetTemplate", &DevMenu::dropdownWidgetTemplate);
    type.Field("radiobuttonsWidgetTemplate", &DevMenu::radiobuttonsWidgetTemplate);
}

void DevMenu::OnCreate() {
    // The panel only announces the close; hiding it and bringing the button back is left to the
    // canvas listening to `OnClose`.
    if (buttonClose) buttonClose->clicked += {this, [this] { OnClose(); }};
}

void DevMenu::SetOpacity(float alpha) const {
    // Replaces only the alpha, so the background keeps the tint set in the template.
    if (menuOpacityImage) menuOpacityImage->color = menuOpacityImage->color.WithAlpha(alpha);
}

// Copies a template into the column and records the copy in the description, before `Init` runs on
// the view. The template reference must be set, since it is dereferenced unchecked.
SceneObject& DevMenu::Make(const Ref<SceneObject>& widgetTemplate, v1::Widget& widget) const {
    SceneObject& made = Instantiate(*widgetTemplate, widgetsParent.Get());
    widget.InstantiatedWidget = &made;
    return made;
}

// Each branch expects its template to carry the matching view component. An unknown kind is
// refused before `Make`, so a false result leaves no object behind and no instance recorded in the
// description.
bool DevMenu::Add(v1::Widget& widget) {
    // Tried in this order, so that integer and float inputs count as inputs.
    if (auto* button = dynamic_cast<v1::ButtonWidget*>(&widget)) {
        Make(buttonWidgetTemplate, widget).RequireComponent<UIButtonWidget>().Init(*button);
    } else if (auto* color = dynamic_cast<v1::ColorWidget*>(&widget)) {
        Make(colorWidgetTemplate, widget)
            .RequireComponent<UIColorWidget>()
            .Init(color->Label, color->CurrentColor, color->OnChange);
    } else if (auto* input = dynamic_cast<v1::InputWidget*>(&widget)) {
        Make(inputWidgetTemplate, widget).RequireComponent<UIInputWidget>().Init(*input);
    } else if (auto* switcher = dynamic_cast<v1::SwitchWidget*>(&widget)) {
        Make(switchWidgetTemplate, widget).RequireComponent<UISwitchWidget>().Init(*switcher);
    } else if (auto* tumbler = dynamic_cast<v1::TumblerWidget*>(&widget)) {
        Make(tumblerWidgetTemplate, widget).RequireComponent<UITumblerWidget>().Init(*tumbler);
    } else if (auto* separator = dynamic_cast<v1::SeparatorWidget*>(&widget)) {
        Make(separatorWidgetTemplate, widget).RequireComponent<UISeparatorWidget>().Init(*separator);
    } else if (auto* slider = dynamic_cast<v1::SliderWidget*>(&widget)) {
        Make(sliderWidgetTemplate, widget)
            .RequireComponent<UISliderWidget>()
            .Init(slider->Label, slider->Value, slider->MinValue, slider->MaxValue, slider->OnChange);
    } else if (dynamic_cast<v1::StaticCameraPresetWidget*>(&widget)) {
        // The cast serves only as a type test here; nothing is read from this description.
        Make(cameraUtilsWidgetTemplate, widget).RequireComponent<UICameraUtilsWidget>().Init(nullptr);
    } else if (auto* schemes = dynamic_cast<v1::ColorSchemeWidget*>(&widget)) {
        Make(colorSchemesWidgetTemplate, widget).RequireComponent<UIColorSchemesWidget>().Init(schemes->OnChange);
    } else if (auto* dropdown = dynamic_cast<v1::DropdownWidget*>(&widget)) {
        Make(dropdownWidgetTemplate, widget).RequireComponent<UIDropdownWidget>().Init(*dropdown);
    } else if (auto* radio = dynamic_cast<v1::RadioButtonsWidget*>(&widget)) {
        Make(radiobuttonsWidgetTemplate, widget).RequireComponent<UIRadioButtonsWidget>().Init(*radio);
    } else {
        return false;
    }
    return true;
}

// Canvas -------------------------------------------------------------------------------------------------------------

namespace {

// Holds the event next to the canvas reference and not inside the canvas, so listeners can
// subscribe before a canvas exists and keep their subscription when it is replaced.
struct OlderCanvasState {
    Ref<DevCanvas> instance;
    Event<bool> onDevContentEnable;
};

OlderCanvasState& CanvasOfRun() {
    return PerRun<OlderCanvasState>();
}

} // namespace

void DevCanvas::Describe(TypeBuilder<DevCanvas>& type) {
    type.Field("buttonDevMenu", &DevCanvas::buttonDevMenu);
    type.Field("devMenu", &DevCanvas::devMenu);
    type.Field("eventSystemTemplate", &DevCanvas::eventSystemTemplate);
}

Event<bool>& DevCanvas::OnDevContentEnable() {
    return CanvasOfRun().onDevContentEnable;
}

DevCanvas& DevCanvas::Template() {
    OlderCanvasState& state = CanvasOfRun();
    // The reference tests false both before the first request and once the canvas it pointed to is
    // gone, so one check covers both cases.
    if (!state.instance)
        state.instance = &Instantiate(Resources::LoadTemplate(TemplatePath)).RequireComponent<DevCanvas>();
    return *state.instance;
}

// Connects the two halves: the button asks to show, the panel asks to hide, and both end in
// `SetVisible`. The `BaseDevContent` events let other code restyle the canvas without a reference
// to it.
void DevCanvas::OnCreate() {
    buttonDevMenu->OnClick += {this, &DevCanvas::Show};
    devMenu->OnClose += {this, &DevCanvas::Hide};
    BaseDevContent::OnChangeDebugButtonVisibility() += {this, &DevCanvas::ShowDebugButton};
    BaseDevContent::OnChangeMenuOpacity() += {this, &DevCanvas::SetOpacity};
    // Adds an event system only when the scenes have none, so an existing one is not doubled. The
    // new one is placed under the canvas.
    if (!Scenes::FindComponent<UiEventSystem>() && eventSystemTemplate)
        Instantiate(*eventSystemTemplate, &GetTransform());
}

// These events are reached through static functions and do not belong to the canvas, so its
// handlers must be taken off before it goes; otherwise a later change would call into a destroyed
// object.
void DevCanvas::OnDestroy() {
    BaseDevContent::OnChangeDebugButtonVisibility().RemoveOwner(this);
    BaseDevContent::OnChangeMenuOpacity().RemoveOwner(this);
}

// Sets the panel and the button to opposite states, then raises the event, so listeners see the
// switch completed. The event is raised even when the requested state was already in place.
void DevCanvas::SetVisible(bool visible) {
    devMenu->Owner().SetActive(visible);
    buttonDevMenu->Owner().SetActive(!visible);
    OnDevContentEnable()(visible);
}

// Hides the button by colour alone. Its object stays active, so this setting does not mix with
// `SetVisible`, which controls activation, and the click handler stays subscribed.
void DevCanvas::ShowDebugButton(bool shown) {
    Image& image = buttonDevMenu->GetImage();
    image.color = shown ? buttonDevMenu->imageStartColor : Color::Clear();
}

void DevCanvas::SetOpacity(float alpha) {
    devMenu->SetOpacity(alpha);
}

// Opens the panel when exactly four touches end in the same frame. Three or five touches do
// nothing, and neither do four if one finger is still down. An open panel is left alone, so the
// visibility event is not raised again.
void DevCanvas::OnLateFrame() {
    const auto touches = Input::Touches();
    if (touches.size() != 4) return;
    for (const Touch& touch : touches) {
        if (touch.phase != TouchPhase::Ended) return;
    }
    if (!devMenu->Owner().ActiveSelf()) SetVisible(true);
}

} // namespace yard

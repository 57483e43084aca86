/*
 * Carries property changes of the developer menu's models to their views and listeners, and turns
 * models into JSON and back. A value setter stores first, then looks for a view of its own kind,
 * shows the value there and runs the actions, onWidgetValueChanged last. Storing first matters: a
 * control may report the new value straight back, and the views drop reports that match the stored
 * one. Reading JSON goes through the same setters, so restoring a model that already has its view
 * runs the actions too.
 */
#include "devmenu/widgets/WidgetModels.h"

#include <cmath>
#include <limits>

#include "devmenu/widgets/WidgetJson.h"
#include "devmenu/widgets/WidgetViews.h"
#include "engine/core/Json.h"
#include "engine/core/Strings.h"
#include "engine/scene/Transform.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Dropdown.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Slider.h"

namespace yard {

void WidgetModel::WriteJson(Json& json) const {
    // An empty object rather than null, for kinds with nothing to save, such as buttons and
    // separators.
    json = Json::object();
}

void WidgetModel::ReadMember(std::string_view, const Json&) {}

// The tolerance grows with the values: near 1000 it is about 0.001, so 1000 and 1000.0005 are
// equal, while 0 and 0.0001 differ, as the tolerance there is only 1e-10. The floor matters at
// zero, where the relative part is 0 and the strict comparison would call 0 and 0 different. NaN
// equals nothing here, not even itself.
bool NearlyEqual(float a, float b) {
    const float scale = std::max(std::fabs(a), std::fabs(b));
    return std::fabs(a - b) < std::max(1e-6f * scale, 8 * std::numeric_limits<float>::denorm_min());
}

// Labels -------------------------------------------------------------------------------------------------------------

template <class View>
void LabeledWidgetModel<View>::SetLabel(std::string label) {
    _label = std::move(label);
    if (auto* view = this->template ViewAs<View>()) view->SetLabelText(_label);
}

// The template bodies are in this source file, so a view kind used as the base's argument needs a
// line here, or its SetLabel does not link elsewhere. DoubleButtonView has none because its model
// has no caption.
template class LabeledWidgetModel<ButtonView>;
template class LabeledWidgetModel<SeparatorView>;
template class LabeledWidgetModel<SliderView>;
template class LabeledWidgetModel<InputView>;
template class LabeledWidgetModel<DropdownView>;
template class LabeledWidgetModel<RadioView>;
template class LabeledWidgetModel<SwitchView>;
template class LabeledWidgetModel<TumblerView>;
template class LabeledWidgetModel<ColorView>;
template class LabeledWidgetModel<Vector2View>;
template class LabeledWidgetModel<Vector3View>;
template class LabeledWidgetModel<TransformView>;
template class LabeledWidgetModel<WidgetGroupView>;

// Buttons ------------------------------------------------------------------------------------------------------------

void ButtonModel::SetButton(std::string text) {
    _button = std::move(text);
    // The text label is optional in a view, so it is checked apart from the view itself.
    if (auto* view = ViewAs<ButtonView>(); view && view->buttonText) view->buttonText->text = _button;
}

void ButtonModel::SetInteractable(bool interactable) {
    // Kept in the model as well, so a button disabled before it is added starts out disabled:
    // ButtonView::Init reads the flag.
    _interactable = interactable;
    if (auto* view = ViewAs<ButtonView>(); view && view->button) view->button->SetInteractable(interactable);
}

void DoubleButtonModel::SetMainButton(std::string text) {
    _mainButton = std::move(text);
    if (auto* view = ViewAs<DoubleButtonView>(); view && view->buttonText) view->buttonText->text = _mainButton;
}

void DoubleButtonModel::SetSecondaryButton(std::string text) {
    _secondaryButton = std::move(text);
    if (auto* view = ViewAs<DoubleButtonView>(); view && view->secondaryButtonText) {
        view->secondaryButtonText->text = _secondaryButton;
    }
}

// Slider -------------------------------------------------------------------------------------------------------------

void SliderModel::SetMin(float min) {
    _min = min;
    if (auto* view = ViewAs<SliderView>()) view->slider->SetMin(min);
}

void SliderModel::SetMax(float max) {
    _max = max;
    if (auto* view = ViewAs<SliderView>()) view->slider->SetMax(max);
}

void SliderModel::SetWholeNumbers(bool whole) {
    _wholeNumbers = whole;
    if (auto* view = ViewAs<SliderView>()) view->slider->SetWholeNumbers(whole);
}

void SliderModel::SetValue(float value) {
    // An exact comparison, so even a tiny change made by code counts. The tolerant one is in
    // SliderView::OnSliderChanged, where the slider reports back.
    if (value == _value) return;
    _value = value;
    auto* view = ViewAs<SliderView>();
    if (!view) return;
    // _value is already the new one here. When the slider reports 0.3 back during this call,
    // OnSliderChanged finds nothing to change and only renews the number text; with the store
    // after this line, the report would start the setter again.
    view->slider->SetValue(value);
    onChange(value);
    onWidgetValueChanged();
}

void SliderModel::WriteJson(Json& json) const {
    // The range stands before the value, so members read back in this order set the slider's
    // limits before the value that has to fit them.
    json = {{"Label", _label}, {"Min", _min}, {"Max", _max}, {"Value", _value}, {"WholeNumbers", _wholeNumbers}};
}

void SliderModel::ReadMember(std::string_view name, const Json& value) {
    if (name == "Label") SetLabel(value.get<std::string>());
    if (name == "Min") SetMin(widget_json::ReadFloat(value));
    if (name == "Max") SetMax(widget_json::ReadFloat(value));
    if (name == "Value") SetValue(widget_json::ReadFloat(value));
    if (name == "WholeNumbers") SetWholeNumbers(value.get<bool>());
}

// Inputs -------------------------------------------------------------------------------------------------------------

template <class V>
void BasicInputModel<V>::SetPlaceholder(std::string placeholder) {
    _placeholder = std::move(placeholder);
    if (auto* view = ViewAs<InputView>(); view && view->placeholder) view->placeholder->text = _placeholder;
}

template <class V>
std::string BasicInputModel<V>::ValueText() const {
    // The branches not taken are discarded for each V, which lets one body serve all three types:
    // std::to_string would not compile for a text.
    if constexpr (std::is_same_v<V, std::string>) {
        return _value;
    } else if constexpr (std::is_same_v<V, int>) {
        return std::to_string(_value);
    } else {
        return strings::FormatFloat(_value);
    }
}

template <class V>
void BasicInputModel<V>::SetValue(V value) {
    if (value == _value) return;
    _value = std::move(value);
    auto* view = ViewAs<InputView>();
    if (!view) return;
    // ValueText reads _value, so the store above has to come first.
    if (view->inputField) view->inputField->SetText(ValueText());
    onChange(_value);
    onWidgetValueChanged();
}

template <class V>
void BasicInputModel<V>::WriteJson(Json& json) const {
    // The placeholder is left out, so restoring a model does not change it.
    json = {{"Label", _label}, {"Value", _value}};
}

template <class V>
void BasicInputModel<V>::ReadMember(std::string_view name, const Json& value) {
    if (name == "Label") SetLabel(value.get<std::string>());
    if (name != "Value") return;
    if constexpr (std::is_same_v<V, float>) {
        SetValue(widget_json::ReadFloat(value));
    } else if constexpr (std::is_same_v<V, int>) {
        SetValue(widget_json::ReadInt(value));
    } else {
        SetValue(value.get<std::string>());
    }
}

// These are the bases of InputModel, IntInputModel and FloatInputModel. Another value type needs
// its own line here and fitting branches in ValueText and ReadMember, whose last branches take
// whatever is left over.
template class BasicInputModel<std::string>;
template class BasicInputModel<int>;
template class BasicInputModel<float>;

// Choices ------------------------------------------------------------------------------------------------------------

template <class View>
void ChoiceWidgetModel<View>::SetOptions(std::vector<std::string> options) {
    // _value stays as it is, even when the new list is too short for it.
    _options = std::move(options);
    if (auto* view = this->template ViewAs<View>()) view->SetOptions(_options);
}

template <class View>
void ChoiceWidgetModel<View>::WriteJson(Json& json) const {
    // Only the index is saved, not the text or the list. A saved 2 means whatever stands third in
    // the list that code sets on the next run, so reordering the options changes what old files
    // choose.
    json = {{"Label", this->_label}, {"Value", _value}};
}

template <class View>
void ChoiceWidgetModel<View>::ReadMember(std::string_view name, const Json& value) {
    if (name == "Label") this->SetLabel(value.get<std::string>());
    if (name == "Value") SetValue(widget_json::ReadInt(value));
}

template class ChoiceWidgetModel<DropdownView>;
template class ChoiceWidgetModel<RadioView>;

// Dropdown -----------------------------------------------------------------------------------------------------------

void DropdownModel::SetValue(int index) {
    // A new model holds 0, so setting 0 on it runs no actions, even with a view attached.
    if (index == _value) return;
    _value = index;
    auto* view = ViewAs<DropdownView>();
    if (!view) return;
    view->dropdown->SetValue(index);
    // The index was stored and shown before this check. With three options, -1 or 3 changes the
    // value and the control but runs no actions, because there is no text to hand to them.
    if (index < 0 || index >= static_cast<int>(_options.size())) return;
    const std::string& option = _options[static_cast<std::size_t>(index)];
    onIndexChange(index);
    onValueChange(option);
    onChange(index, option);
    onWidgetValueChanged();
}

// Radio --------------------------------------------------------------------------------------------------------------

void RadioModel::SetValue(int index) {
    if (index == _value) return;
    _value = index;
    auto* view = ViewAs<RadioView>();
    if (!view) return;
    // TurnOn ignores an index without a button, but the actions below still get it, unlike a
    // dropdown's. An action that looks up the option has to check the range itself.
    view->TurnOn(index);
    onChange(index);
    onWidgetValueChanged();
}

// Switch -------------------------------------------------------------------------------------------------------------

void SwitchModel::SetValue(int index) {
    if (index == _value) return;
    _value = index;
    // Without options there is nothing to wrap around, so the raw index is kept, and neither view
    // nor action hears of it.
    if (Options.empty()) return;
    const int count = static_cast<int>(Options.size());
    // With three options, a step right from 2 asks for 3 and gets 0, and a step left from 0 asks
    // for -1 and gets 2. This is not a modulo: 7 gives 0 as well, not 1.
    if (_value < 0) _value = count - 1;
    if (_value >= count) _value = 0;
    auto* view = ViewAs<SwitchView>();
    if (!view) return;
    // A copy, so the text stays valid through the calls below even if an action changes the public
    // Options list.
    const std::string option = Options[static_cast<std::size_t>(_value)];
    view->ShowValue(option);
    onIndexChange(_value);
    onValueChange(option);
    onChange(_value, option);
    onWidgetValueChanged();
}

std::string SwitchModel::ValueText() const {
    // Options can be replaced without the value following, so the index may name nothing.
    if (_value < 0 || _value >= static_cast<int>(Options.size())) return {};
    return Options[static_cast<std::size_t>(_value)];
}

void SwitchModel::WriteJson(Json& json) const {
    json = {{"Label", _label}, {"Value", _value}};
}

void SwitchModel::ReadMember(std::string_view name, const Json& value) {
    if (name == "Label") SetLabel(value.get<std::string>());
    if (name == "Value") SetValue(widget_json::ReadInt(value));
}

// Tumbler ------------------------------------------------------------------------------------------------------------

void TumblerModel::SetValue(bool on) {
    if (on == _value) return;
    _value = on;
    auto* view = ViewAs<TumblerView>();
    if (!view) return;
    view->ShowState(on);
    onChange(on);
    onWidgetValueChanged();
}

void TumblerModel::WriteJson(Json& json) const {
    json = {{"Label", _label}, {"Value", _value}};
}

void TumblerModel::ReadMember(std::string_view name, const Json& value) {
    if (name == "Label") SetLabel(value.get<std::string>());
    if (name == "Value") SetValue(value.get<bool>());
}

// Colour -------------------------------------------------------------------------------------------------------------

void ColorModel::SetValue(Color color) {
    // Compared loosely because a picker may hand a colour back with tiny rounding differences,
    // which must not count as an edit.
    if (widget_json::NearlySame(color, _value)) return;
    _value = color;
    auto* view = ViewAs<ColorView>();
    if (!view) return;
    view->ShowColor(color);
    onChange(color);
    onWidgetValueChanged();
}

void ColorModel::SetIsCollapsed(bool collapsed) {
    _isCollapsed = collapsed;
    // The model speaks of collapsed and the view of open, hence the negation. Folding is no change
    // of value: it raises nothing here, and WriteJson leaves it out.
    if (auto* view = ViewAs<ColorView>()) view->SetEditorState(!collapsed);
}

void ColorModel::WriteJson(Json& json) const {
    json = Json::object();
    json["Label"] = _label;
    widget_json::WriteColor(json["Value"], _value);
    // Saved along with the value, so a restored file also replaces the default that code had set
    // before.
    widget_json::WriteColor(json["DefaultColor"], DefaultColor);
}

void ColorModel::ReadMember(std::string_view name, const Json& value) {
    if (name == "Label") SetLabel(value.get<std::string>());
    if (name == "Value") SetValue(widget_json::ReadColor(value));
    if (name == "DefaultColor") DefaultColor = widget_json::ReadColor(value);
}

// Vectors ------------------------------------------------------------------------------------------------------------

template <int N>
void VectorModel<N>::SetValue(Vec value) {
    if (widget_json::NearlySame(value, _value)) return;
    _value = value;
    using View = std::conditional_t<N == 2, Vector2View, Vector3View>;
    auto* view = this->template ViewAs<View>();
    if (!view) return;
    view->ShowValue(value);
    onChange(value);
    this->onWidgetValueChanged();
}

template <int N>
void VectorModel<N>::WriteJson(Json& json) const {
    json = Json::object();
    json["Label"] = this->_label;
    widget_json::WriteVector(json["Value"], _value);
    widget_json::WriteVector(json["DefaultValue"], DefaultValue);
}

template <int N>
void VectorModel<N>::ReadMember(std::string_view name, const Json& value) {
    if (name == "Label") this->SetLabel(value.get<std::string>());
    if (name == "Value") SetValue(widget_json::ReadVector<N>(value));
    if (name == "DefaultValue") DefaultValue = widget_json::ReadVector<N>(value);
}

template class VectorModel<2>;
template class VectorModel<3>;

// Transform ----------------------------------------------------------------------------------------------------------

void TransformModel::SetTransform(Transform* transform) {
    // Set before the values go through the setters, because SetPart writes to _transform: with the
    // old one still in place, the new transform's position would be written into it. Null lets go
    // of the transform and leaves the last values in the model.
    _transform = transform;
    if (!transform) return;
    SetLocalPosition(transform->LocalPosition());
    SetLocalRotation(transform->LocalEulerAngles());
    SetLocalScale(transform->LocalScale());
}

template <class Apply>
void TransformModel::SetPart(Vec3& part, Vec3 value, void (TransformView::*show)(Vec3) const, Apply apply) {
    if (widget_json::NearlySame(value, part)) return;
    // Stored before the view is told. The show call sets an inner vector model, whose onChange
    // leads back towards this part's setter; the listener in TransformView::Init compares with the
    // stored part and stops there.
    part = value;
    // Written before the actions run, so they find the transform in its new state.
    if (_transform) apply(*_transform, value);
    if (auto* view = ViewAs<TransformView>()) (view->*show)(value);
    Changed();
}

void TransformModel::SetLocalPosition(Vec3 position) {
    SetPart(_localPosition, position, &TransformView::ShowPosition,
            [](Transform& t, Vec3 v) { t.SetLocalPosition(v); });
}

void TransformModel::SetLocalRotation(Vec3 degrees) {
    SetPart(_localRotation, degrees, &TransformView::ShowRotation,
            [](Transform& t, Vec3 v) { t.SetLocalEulerAngles(v); });
}

void TransformModel::SetLocalScale(Vec3 scale) {
    SetPart(_localScale, scale, &TransformView::ShowScale, [](Transform& t, Vec3 v) { t.SetLocalScale(v); });
}

void TransformModel::Changed() {
    // Each changed part raises the events on its own: with a view, SetTransform with a new
    // position and a new scale runs them twice.
    if (!ViewAs<TransformView>()) return;
    onChange();
    onWidgetValueChanged();
}

void TransformModel::WriteJson(Json& json) const {
    json = Json::object();
    json["Label"] = _label;
    widget_json::WriteVector(json["LocalPosition"], _localPosition);
    widget_json::WriteVector(json["LocalRotation"], _localRotation);
    widget_json::WriteVector(json["LocalScale"], _localScale);
}

// Restored parts go on to the transform if one is set. A SetTransform called afterwards replaces
// them with the transform's own values, so the order of the two decides which pose wins.
void TransformModel::ReadMember(std::string_view name, const Json& value) {
    if (name == "Label") SetLabel(value.get<std::string>());
    if (name == "LocalPosition") SetLocalPosition(widget_json::ReadVector<3>(value));
    if (name == "LocalRotation") SetLocalRotation(widget_json::ReadVector<3>(value));
    if (name == "LocalScale") SetLocalScale(widget_json::ReadVector<3>(value));
}

// Group --------------------------------------------------------------------------------------------------------------

void WidgetGroupModel::SetIsCollapsed(bool collapsed) {
    // There is no comparison with the old state, so with a view onChange runs on each call, even
    // one that repeats the state.
    _isCollapsed = collapsed;
    auto* view = ViewAs<WidgetGroupView>();
    if (!view) return;
    view->ShowCollapsed(collapsed);
    onChange(collapsed);
}

} // namespace yard

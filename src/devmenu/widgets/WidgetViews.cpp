/*
 * Shows the developer menu's models in scene widgets and sends the user's edits back to them. Init
 * goes on only with a model of the view's own kind, fills the controls and usually subscribes to
 * them after that, so that filling is not taken for an edit. An edit goes from a control's handler
 * to the model's setter, which calls back into the view to show the result. Handlers that receive
 * a value compare it with the model first, which ends the circle when a control reports what the
 * model has just set. Controls used without a null check have to be wired before Init.
 */
#include "devmenu/widgets/WidgetViews.h"

#include <cmath>

#include "devmenu/menu/Labels.h"
#include "devmenu/widgets/WidgetJson.h"
#include "engine/core/Strings.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ColorPicker.h"
#include "engine/widgets/Dropdown.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Layout.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Toggle.h"

namespace yard {

// Base ---------------------------------------------------------------------------------------------------------------

void WidgetView::Describe(TypeBuilder<WidgetView>& type) {
    type.Field("label", &WidgetView::label);
}

void WidgetView::SetOutline(Color color, Vec2 distance) {
    // Changes an outline but does not add one: a label without an outline is left alone. Of the
    // distance only the larger side counts, so (1, -2) gives a width of 2.
    if (!label || label->outlineWidth <= 0) return;
    label->outlineColor = Color{Clamp01(color.r), Clamp01(color.g), Clamp01(color.b), Clamp01(color.a)};
    // Our labels outline evenly all round: the distance gives the width.
    label->outlineWidth = std::max(std::fabs(distance.x), std::fabs(distance.y));
}

void WidgetView::SetLabelText(const std::string& text) const {
    if (label) label->text = text;
}

// Shared by the colour and transform views; object, toggle and layout are each optional. The
// toggle is set quietly, since it may be the very control that asked for the change. The height
// goes to the layout element on this view's own object, so the whole entry grows with the open
// editor.
void WidgetView::ShowEditor(SceneObject* editor, Toggle* fold, bool open, float closedHeight, float openHeight) const {
    if (editor) editor->SetActive(open);
    if (fold) fold->SetOnQuietly(open);
    if (auto* layout = GetComponent<LayoutElement>()) layout->minHeight = open ? openHeight : closedHeight;
}

// Buttons and separators ---------------------------------------------------------------------------------------------

void ButtonView::Describe(TypeBuilder<ButtonView>& type) {
    type.Base<WidgetView>();
    type.Field("buttonText", &ButtonView::buttonText);
    type.Field("button", &ButtonView::button);
}

void ButtonView::Init(const std::shared_ptr<WidgetModel>& model) {
    auto button = std::dynamic_pointer_cast<ButtonModel>(model);
    // A model of another kind leaves the view unbound, with no text and no listener, and without
    // an error.
    if (!button) return;
    _model = button;
    SetLabelText(button->Label());
    if (buttonText) buttonText->text = button->Button();
    // The local model pointer hides the control of the same name, so this-> is needed to reach the
    // control.
    this->button->SetInteractable(button->Interactable());
    // The model's event is read at the time of the click, so actions added to the model after this
    // call run as well.
    this->button->clicked += {this, [this] { _model->onClick(); }};
}

void DoubleButtonView::Describe(TypeBuilder<DoubleButtonView>& type) {
    type.Base<WidgetView>();
    type.Field("buttonText", &DoubleButtonView::buttonText);
    type.Field("button", &DoubleButtonView::button);
    type.Field("secondaryButtonText", &DoubleButtonView::secondaryButtonText);
    type.Field("secondaryButton", &DoubleButtonView::secondaryButton);
}

void DoubleButtonView::Init(const std::shared_ptr<WidgetModel>& model) {
    auto buttons = std::dynamic_pointer_cast<DoubleButtonModel>(model);
    if (!buttons) return;
    _model = buttons;
    if (buttonText) buttonText->text = buttons->MainButton();
    if (secondaryButtonText) secondaryButtonText->text = buttons->SecondaryButton();
    button->clicked += {this, [this] { _model->onMainButtonClick(); }};
    secondaryButton->clicked += {this, [this] { _model->onSecondaryButtonClick(); }};
}

void SeparatorView::Describe(TypeBuilder<SeparatorView>& type) {
    type.Base<WidgetView>();
}

void SeparatorView::Init(const std::shared_ptr<WidgetModel>& model) {
    // The model need not be kept: no control reports back, and a later caption arrives through the
    // model's SetLabel.
    if (auto separator = std::dynamic_pointer_cast<SeparatorModel>(model)) SetLabelText(separator->Label());
}

// Slider -------------------------------------------------------------------------------------------------------------

void SliderView::Describe(TypeBuilder<SliderView>& type) {
    type.Base<WidgetView>();
    type.Field("currentValue", &SliderView::currentValue);
    type.Field("slider", &SliderView::slider);
}

void SliderView::Init(const std::shared_ptr<WidgetModel>& model) {
    auto sliderModel = std::dynamic_pointer_cast<SliderModel>(model);
    if (!sliderModel) return;
    _model = sliderModel;
    SetLabelText(sliderModel->Label());
    // Limits before the value, because the slider clamps: with a range still at 0 to 1, a value of
    // 50 would be cut to 1 although the model allows 100.
    slider->SetMin(sliderModel->Min());
    slider->SetMax(sliderModel->Max());
    slider->SetWholeNumbers(sliderModel->WholeNumbers());
    slider->SetValue(sliderModel->Value());
    // Taken from the slider, not the model, so the number agrees with the handle: a model value of
    // 5 in a range of 0 to 1 is shown as 1.
    if (currentValue) currentValue->text = strings::FormatFloat(slider->Value());
    // Subscribed last, so that a value clamped above is not written back to the model.
    slider->changed += {this, &SliderView::OnSliderChanged};
}

void SliderView::OnSliderChanged(float value) {
    // Renewed on each report, also when the model moved the slider, because SliderModel::SetValue
    // does not touch this text itself.
    if (currentValue) currentValue->text = strings::FormatFloat(value);
    if (!NearlyEqual(value, _model->Value())) _model->SetValue(value);
}

// Inputs -------------------------------------------------------------------------------------------------------------

void InputView::Describe(TypeBuilder<InputView>& type) {
    type.Base<WidgetView>();
    type.Field("inputField", &InputView::inputField);
    type.Field("placeholder", &InputView::placeholder);
}

// Serves three model kinds. One of _text, _integer and _number gets set, and OnEditEnded chooses
// by it how to read the field. A model of some other kind returns before the listener is added.
void InputView::Init(const std::shared_ptr<WidgetModel>& model) {
    if (auto text = std::dynamic_pointer_cast<InputModel>(model)) {
        _text = text;
        SetLabelText(text->Label());
        if (placeholder) placeholder->text = text->Placeholder();
        inputField->SetTextQuietly(text->Value());
        inputField->content = InputContent::Text;
    } else if (auto integer = std::dynamic_pointer_cast<IntInputModel>(model)) {
        _integer = integer;
        SetLabelText(integer->Label());
        if (placeholder) placeholder->text = integer->Placeholder();
        inputField->SetTextQuietly(integer->ValueText());
        inputField->content = InputContent::Integer;
    } else if (auto number = std::dynamic_pointer_cast<FloatInputModel>(model)) {
        _number = number;
        SetLabelText(number->Label());
        if (placeholder) placeholder->text = number->Placeholder();
        inputField->SetTextQuietly(number->ValueText());
    } else {
        return;
    }
    inputField->editEnded += {this, &InputView::OnEditEnded};
}

void InputView::OnEditEnded(const std::string& text) {
    if (_text) {
        if (text != _text->Value()) _text->SetValue(text);
    } else if (_integer) {
        // Text that does not parse, such as "abc", gives no value, and the model keeps its old
        // one.
        const auto value = strings::ParseInt(text);
        if (value && *value != _integer->Value()) _integer->SetValue(*value);
    } else if (_number) {
        // "NaN" and the infinities parse, but no setting of the menu can use them.
        const auto value = strings::ParseFloat(text);
        // Compared as numbers, not as texts: typing 2.50 over 2.5 is no change.
        if (value && std::isfinite(*value) && !NearlyEqual(*value, _number->Value())) _number->SetValue(*value);
    }
}

// Dropdown -----------------------------------------------------------------------------------------------------------

void DropdownView::Describe(TypeBuilder<DropdownView>& type) {
    type.Base<WidgetView>();
    type.Field("dropdown", &DropdownView::dropdown);
}

void DropdownView::Init(const std::shared_ptr<WidgetModel>& model) {
    auto dropdownModel = std::dynamic_pointer_cast<DropdownModel>(model);
    if (!dropdownModel) return;
    _model = dropdownModel;
    SetLabelText(dropdownModel->Label());
    // The list comes before the index, so that the index has an entry to point to.
    dropdown->SetOptions(dropdownModel->Options());
    dropdown->SetValueQuietly(dropdownModel->Value());
    dropdown->changed += {this, &DropdownView::OnDropdownChanged};
}

void DropdownView::SetOptions(const std::vector<std::string>& options) const {
    // Read before the list is replaced and put back afterwards, quietly, so that no actions run.
    // The position is kept, not the text: with Low, High at index 1, a new list Off, Low, High
    // shows Low.
    const int index = dropdown->Value();
    dropdown->SetOptions(options);
    dropdown->SetValueQuietly(index);
}

void DropdownView::OnDropdownChanged(int index) {
    if (index != _model->Value()) _model->SetValue(index);
}

// Radio --------------------------------------------------------------------------------------------------------------

void RadioView::Describe(TypeBuilder<RadioView>& type) {
    type.Base<WidgetView>();
    type.Field("toggleTemplate", &RadioView::toggleTemplate);
    type.Field("toggleGroup", &RadioView::toggleGroup);
}

void RadioView::Init(const std::shared_ptr<WidgetModel>& model) {
    auto radio = std::dynamic_pointer_cast<RadioModel>(model);
    if (!radio) return;
    // Has to be set before the toggles are used, because TurnOn may report through
    // OnToggleChanged, which reads _radioModel.
    _radioModel = radio;
    SetLabelText(radio->Label());
    // Makes the toggles that TurnOn then picks from, so the two calls cannot change places.
    SetOptions(radio->Options());
    TurnOn(radio->Value());
}

void RadioView::SetOptions(const std::vector<std::string>& options) {
    // Existing toggles are reused. Going from three options to five renames three and makes two;
    // going from three to two renames two and destroys the last. Only a new toggle gets the
    // listener, so a reused one does not get a second.
    for (std::size_t i = 0; i < options.size(); ++i) {
        if (i == toggles.size()) {
            SceneObject& made = Instantiate(toggleTemplate->Owner(), &toggleGroup->GetTransform());
            // The template may be kept inactive, and its copy would then be inactive too.
            made.SetActive(true);
            auto& toggle = made.RequireComponent<Toggle>();
            // Cleared before it joins the group, so that a copy of a template that is switched on
            // does not compete with the present choice.
            toggle.SetOnQuietly(false);
            toggle.SetGroup(toggleGroup);
            toggle.changed += {this, &RadioView::OnToggleChanged};
            toggles.emplace_back(&toggle);
        }
        if (auto* caption = toggles[i]->GetComponentInChildren<Label>(true)) caption->text = options[i];
    }
    while (toggles.size() > options.size()) {
        Destroy(toggles.back()->Owner());
        toggles.pop_back();
    }
}

// Leaves the toggle that is on as it is when the index has no toggle of its own.
void RadioView::TurnOn(int index) {
    // A value read from the file may be negative.
    if (index < 0 || index >= static_cast<int>(toggles.size())) return;
    toggles[static_cast<std::size_t>(index)]->SetOn(true);
}

void RadioView::OnToggleChanged(bool) {
    // The event does not tell which toggle changed, so the search is for one that is on and is not
    // yet the model's value. With value 0 and a click on the third toggle, index 2 is found and
    // SetValue(2) runs; its TurnOn(2) then meets a toggle that is on already.
    for (std::size_t i = 0; i < toggles.size(); ++i) {
        const int index = static_cast<int>(i);
        if (toggles[i] && toggles[i]->IsOn() && index != _radioModel->Value()) _radioModel->SetValue(index);
    }
}

// Switch and tumbler -------------------------------------------------------------------------------------------------

void SwitchView::Describe(TypeBuilder<SwitchView>& type) {
    type.Base<WidgetView>();
    type.Field("value", &SwitchView::value);
    type.Field("leftButton", &SwitchView::leftButton);
    type.Field("rightButton", &SwitchView::rightButton);
}

void SwitchView::Init(const std::shared_ptr<WidgetModel>& model) {
    auto switchModel = std::dynamic_pointer_cast<SwitchModel>(model);
    if (!switchModel) return;
    _model = switchModel;
    SetLabelText(switchModel->Label());
    ShowValue(switchModel->ValueText());
    leftButton->clicked += {this, &SwitchView::StepLeft};
    rightButton->clicked += {this, &SwitchView::StepRight};
}

void SwitchView::ShowValue(const std::string& text) const {
    if (value) value->text = text;
}

void SwitchView::StepLeft() {
    // From 0 this asks for -1; the wrapping is left to SwitchModel::SetValue, which then shows the
    // text through ShowValue.
    _model->SetValue(_model->Value() - 1);
}

void SwitchView::StepRight() {
    _model->SetValue(_model->Value() + 1);
}

void TumblerView::Describe(TypeBuilder<TumblerView>& type) {
    type.Base<WidgetView>();
    type.Field("onIndicator", &TumblerView::onIndicator);
    type.Field("offIndicator", &TumblerView::offIndicator);
    type.Field("button", &TumblerView::button);
}

void TumblerView::Init(const std::shared_ptr<WidgetModel>& model) {
    auto tumbler = std::dynamic_pointer_cast<TumblerModel>(model);
    if (!tumbler) return;
    _model = tumbler;
    SetLabelText(tumbler->Label());
    ShowState(tumbler->Value());
    button->clicked += {this, &TumblerView::Flip};
}

// The two indicators are opposites, and a view may have just one of them.
void TumblerView::ShowState(bool on) const {
    if (onIndicator) onIndicator->SetActive(on);
    if (offIndicator) offIndicator->SetActive(!on);
}

void TumblerView::Flip() {
    // The indicators are not touched here: the model's setter calls ShowState, and the actions run
    // just as for a change made by code.
    _model->SetValue(!_model->Value());
}

// Colour -------------------------------------------------------------------------------------------------------------

void ColorView::Describe(TypeBuilder<ColorView>& type) {
    type.Base<WidgetView>();
    type.Field("colorPicker", &ColorView::colorPicker);
    type.Field("alphaSlider", &ColorView::alphaSlider);
    type.Field("colorEditorObject", &ColorView::colorEditorObject);
    type.Field("foldToggle", &ColorView::foldToggle);
    type.Field("initialHeight", &ColorView::initialHeight);
    type.Field("expandedHeight", &ColorView::expandedHeight);
    type.Method("RevertColor", &ColorView::RevertColor);
    type.Method("SetEditorOpen", &ColorView::SetEditorOpen);
}

void ColorView::Init(const std::shared_ptr<WidgetModel>& model) {
    auto color = std::dynamic_pointer_cast<ColorModel>(model);
    if (!color) return;
    _model = color;
    SetLabelText(color->Label());
    colorPicker->SetCurrentColor(color->Value());
    if (alphaSlider) alphaSlider->SetValue(color->Value().a);
    // Both listeners come after the colour is set, so the start value does not come back as an
    // edit.
    if (alphaSlider) alphaSlider->changed += {this, &ColorView::OnAlphaChanged};
    colorPicker->changed += {this, &ColorView::OnPickerChanged};
    // Goes straight to the display, as the model already has this state. IsCollapsed starts as
    // true, so the editor begins folded unless code has opened it.
    SetEditorState(!color->IsCollapsed());
}

void ColorView::ShowColor(Color color) const {
    // The picker comes first. The slider's report then finds the same alpha in the picker and
    // stops; with the slider first, the new alpha could be put into the old colour, and that mix
    // would reach the model.
    colorPicker->SetCurrentColor(color);
    if (alphaSlider) alphaSlider->SetValue(color.a);
}

void ColorView::SetEditorState(bool open) const {
    ShowEditor(colorEditorObject, foldToggle, open, initialHeight, expandedHeight);
}

void ColorView::RevertColor() {
    // Through the model's setter, so a revert runs the actions like an edit and does nothing when
    // the colour is already the default. Before Init there is no model, and the call is ignored.
    if (_model) _model->SetValue(_model->DefaultColor);
}

void ColorView::SetEditorOpen(bool open) {
    // Goes through the model so that IsCollapsed stays in step. The model calls SetEditorState in
    // turn, which sets the toggle quietly and so ends the circle.
    if (_model) _model->SetIsCollapsed(!open);
}

void ColorView::OnAlphaChanged(float alpha) {
    // The slider speaks only to the picker. The model hears of the new alpha from the picker's own
    // report, in OnPickerChanged, together with the colour it belongs to.
    if (alpha != colorPicker->Alpha()) colorPicker->SetAlpha(alpha);
}

void ColorView::OnPickerChanged(Color color) {
    if (!widget_json::NearlySame(color, _model->Value())) _model->SetValue(color);
}

// Vectors ------------------------------------------------------------------------------------------------------------

void VectorView::Describe(TypeBuilder<VectorView>& type) {
    type.Base<WidgetView>();
    type.Field("dragMultiplier", &VectorView::dragMultiplier);
    type.Field("dragStep", &VectorView::dragStep);
    type.Field("xInputField", &VectorView::xInputField);
    type.Field("yInputField", &VectorView::yInputField);
    type.Field("zInputField", &VectorView::zInputField);
    type.Method("OnXDrag", &VectorView::OnXDrag);
    type.Method("OnYDrag", &VectorView::OnYDrag);
    type.Method("OnZDrag", &VectorView::OnZDrag);
    type.Method("DropToDefault", &VectorView::DropToDefault);
}

int VectorView::AxisCount() const {
    // The third field decides: a view without it counts as having two axes, and ParseFields then
    // does not look at z.
    return zInputField ? 3 : 2;
}

std::array<InputField*, 3> VectorView::Fields() const {
    return {xInputField.Get(), yInputField.Get(), zInputField.Get()};
}

// Reads count floats in a row, so the caller must pass at least that many. The texts are set
// quietly, so shown values are not taken for typed ones.
void VectorView::ShowComponents(const float* components, int count) const {
    const auto fields = Fields();
    for (int axis = 0; axis < count; ++axis) {
        if (fields[axis]) fields[axis]->SetTextQuietly(strings::FormatFloat(components[axis]));
    }
}

// All or nothing: if x reads 1 and y reads "abc", the result is empty and the whole edit is
// dropped, rather than y becoming 0. With two axes the third entry stays 0.
std::optional<std::array<float, 3>> VectorView::ParseFields() const {
    std::array<float, 3> values{};
    const auto fields = Fields();
    for (int axis = 0; axis < AxisCount(); ++axis) {
        const auto value = strings::ParseFloat(fields[axis]->Text());
        if (!value || !std::isfinite(*value)) return std::nullopt;
        values[axis] = *value;
    }
    return values;
}

void VectorView::ListenToFields() {
    for (InputField* field : Fields()) {
        if (field) field->editEnded += {this, &VectorView::OnFieldEditEnded};
    }
}

// Turns movement into whole steps and keeps the rest for the next call, so slow drags add up. With
// a multiplier of 1, a step of 0.5 and 0.2 left over, a movement of 1.0 makes 1.2: two steps, so
// the axis moves by 1.0 and 0.2 remains. dragStep divides, so it must be above 0.
void VectorView::Drag(int axis, float horizontalMovement) {
    float& accumulated = _drag[static_cast<std::size_t>(axis)];
    accumulated += horizontalMovement * dragMultiplier;
    const float steps = std::floor(std::fabs(accumulated) / dragStep);
    if (steps <= 0) return;
    // Read before the remainder is taken: -1.0 with a step of 0.5 leaves -0, which would pass for
    // positive and turn the step round. The remainder itself keeps its sign, so -1.2 leaves -0.2.
    const float sign = accumulated >= 0 ? 1.0f : -1.0f;
    accumulated = std::fmod(accumulated, dragStep);
    StepAxis(axis, sign * dragStep * steps);
}

template <int N>
void BasicVectorView<N>::Init(const std::shared_ptr<WidgetModel>& model) {
    // The cast names N, so a view for three axes does not accept a two-component model.
    auto vector = std::dynamic_pointer_cast<VectorModel<N>>(model);
    if (!vector) return;
    _widget = vector;
    SetLabelText(vector->Label());
    ShowValue(vector->Value());
    ListenToFields();
}

template <int N>
void BasicVectorView<N>::ShowValue(glm::vec<N, float> value) const {
    // The components of a glm vector lie side by side, so the address of x serves as an array of N
    // floats.
    ShowComponents(&value.x, N);
}

template <int N>
void BasicVectorView<N>::DropToDefault() {
    if (_widget) _widget->SetValue(_widget->DefaultValue);
}

template <int N>
void BasicVectorView<N>::OnFieldsEdited() {
    // An edit of one field reads them all and builds a whole vector: with (1, 2) in the model and
    // x changed to 5, the setter gets (5, 2).
    const auto values = ParseFields();
    if (!values) return;
    glm::vec<N, float> value(0.0f);
    for (int axis = 0; axis < N; ++axis) value[axis] = (*values)[static_cast<std::size_t>(axis)];
    if (!widget_json::NearlySame(value, _widget->Value())) _widget->SetValue(value);
}

template <int N>
void BasicVectorView<N>::StepAxis(int axis, float amount) {
    // Without this, a z drag on a two-axis view would write past the end of the vector.
    if (axis >= N) return;
    // Starts from the model, not from the fields: text typed but not yet finished has no part in
    // the sum and is overwritten when the setter shows the result.
    glm::vec<N, float> value = _widget->Value();
    value[axis] += amount;
    _widget->SetValue(value);
}

// The bodies are in this source file, so the two sizes that Vector2View and Vector3View build on
// are instantiated here.
template class BasicVectorView<2>;
template class BasicVectorView<3>;

void Vector2View::Describe(TypeBuilder<Vector2View>& type) {
    type.Base<VectorView>();
}

void Vector3View::Describe(TypeBuilder<Vector3View>& type) {
    type.Base<VectorView>();
}

// Transform ----------------------------------------------------------------------------------------------------------

void TransformView::Describe(TypeBuilder<TransformView>& type) {
    type.Base<WidgetView>();
    type.Field("positionView", &TransformView::positionView);
    type.Field("rotationView", &TransformView::rotationView);
    type.Field("scaleView", &TransformView::scaleView);
    type.Field("editorObject", &TransformView::editorObject);
    type.Field("foldToggle", &TransformView::foldToggle);
    type.Field("initialHeight", &TransformView::initialHeight);
    type.Field("expandedHeight", &TransformView::expandedHeight);
    type.Method("SetEditorState", &TransformView::SetEditorState);
}

namespace {

std::shared_ptr<Vector3Model> MakeAxisModel(const char* label, Vec3 value, Vec3 defaultValue) {
    auto model = MakeLabeled<Vector3Model>(label);
    // No view is attached yet, so this only stores the start value and runs no actions.
    model->SetValue(value);
    model->DefaultValue = defaultValue;
    return model;
}

void Attach(Vector3View& view, const std::shared_ptr<Vector3Model>& model) {
    // These models are made by the view itself, so it makes the link too. Without it ViewAs finds
    // no view, and a typed value would be stored without raising onChange, so the transform would
    // not follow.
    model->widgetInstance = &view;
    view.Init(model);
}

} // namespace

void TransformView::Init(const std::shared_ptr<WidgetModel>& model) {
    auto transform = std::dynamic_pointer_cast<TransformModel>(model);
    if (!transform) return;
    _model = transform;
    SetLabelText(transform->Label());
    // The last argument is what a reset of the part brings back: 0 for position and rotation but 1
    // for scale, where 0 would shrink the object to nothing.
    _positionModel = MakeAxisModel(Labels::LocalPosition, transform->LocalPosition(), Vec3(0));
    _rotationModel = MakeAxisModel(Labels::LocalRotation, transform->LocalRotation(), Vec3(0));
    _scaleModel = MakeAxisModel(Labels::LocalScale, transform->LocalScale(), Vec3(1));
    Attach(*positionView, _positionModel);
    Attach(*rotationView, _rotationModel);
    Attach(*scaleView, _scaleModel);
    // The weak owner keeps a destroyed view from being called back.
    _positionModel->onChange += {this, [this](Vec3 v) {
                                     if (!widget_json::NearlySame(v, _model->LocalPosition()))
                                         _model->SetLocalPosition(v);
                                 }};
    _rotationModel->onChange += {this, [this](Vec3 v) {
                                     if (!widget_json::NearlySame(v, _model->LocalRotation()))
                                         _model->SetLocalRotation(v);
                                 }};
    _scaleModel->onChange += {this, [this](Vec3 v) {
                                  if (!widget_json::NearlySame(v, _model->LocalScale())) _model->SetLocalScale(v);
                              }};
}

// Only the view holds this state. TransformModel has none, and Init does not call this, so the
// editor starts as the view was made.
void TransformView::SetEditorState(bool open) {
    ShowEditor(editorObject, foldToggle, open, initialHeight, expandedHeight);
}

void TransformView::ShowPosition(Vec3 value) const {
    // Through the inner model, which shows the value in its own fields. Before Init there is none,
    // and nothing is lost, as Init reads the part from the model.
    if (_positionModel) _positionModel->SetValue(value);
}

void TransformView::ShowRotation(Vec3 value) const {
    if (_rotationModel) _rotationModel->SetValue(value);
}

void TransformView::ShowScale(Vec3 value) const {
    if (_scaleModel) _scaleModel->SetValue(value);
}

// Group --------------------------------------------------------------------------------------------------------------

void WidgetGroupView::Describe(TypeBuilder<WidgetGroupView>& type) {
    type.Base<WidgetView>();
    type.Field("container", &WidgetGroupView::container);
    type.Field("groupObject", &WidgetGroupView::groupObject);
    type.Field("foldToggle", &WidgetGroupView::foldToggle);
    type.Method("SetActive", &WidgetGroupView::SetActive);
}

void WidgetGroupView::Init(const std::shared_ptr<WidgetModel>& model) {
    auto group = std::dynamic_pointer_cast<WidgetGroupModel>(model);
    if (!group) return;
    _groupModel = group;
    SetLabelText(group->Label());
    // Display only, so onChange does not run for the state the group starts with.
    ShowCollapsed(group->IsCollapsed());
}

void WidgetGroupView::ShowCollapsed(bool collapsed) const {
    if (groupObject) groupObject->SetActive(!collapsed);
    // On means open. Set quietly, so that showing a state does not lead back to SetActive and the
    // model.
    if (foldToggle) foldToggle->SetOnQuietly(!collapsed);
}

void WidgetGroupView::SetActive(bool open) {
    // Asks the model, which calls ShowCollapsed and then raises onChange, so folding by hand and
    // folding from code end alike.
    if (_groupModel) _groupModel->SetIsCollapsed(!open);
}

} // namespace yard

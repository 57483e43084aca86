#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "devmenu/widgets/WidgetModels.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/PointerEvent.h"

namespace yard {

class Button;
class ColorPicker;
class Dropdown;
class InputField;
class Label;
class Slider;
class Toggle;
class ToggleGroup;

/// The component on the root of a widget template that shows one model. It may be initialised while its tab is
/// inactive, before it has woken. A view given a model of another kind leaves everything as it is.
class WidgetView : public Component {
public:
    Ref<Label> label;

    static void Describe(TypeBuilder<WidgetView>& type);

    virtual void Init(const std::shared_ptr<WidgetModel>& model) = 0;
    /// Outlines the caption, when it has an outline. The channels of `color` may exceed 1 and are clamped.
    virtual void SetOutline(Color color, Vec2 distance);

    void SetLabelText(const std::string& text) const;

protected:
    /// Shows the editor part or hides it, and asks the layout for the height of the open or the closed widget.
    void ShowEditor(SceneObject* editor, Toggle* fold, bool open, float closedHeight, float openHeight) const;
};

class ButtonView final : public WidgetView {
public:
    Ref<Label> buttonText;
    Ref<yard::Button> button;

    static void Describe(TypeBuilder<ButtonView>& type);
    void Init(const std::shared_ptr<WidgetModel>& model) override;

private:
    std::shared_ptr<ButtonModel> _model;
};

class DoubleButtonView final : public WidgetView {
public:
    Ref<Label> buttonText;
    Ref<yard::Button> button;
    Ref<Label> secondaryButtonText;
    Ref<yard::Button> secondaryButton;

    static void Describe(TypeBuilder<DoubleButtonView>& type);
    void Init(const std::shared_ptr<WidgetModel>& model) override;

private:
    std::shared_ptr<DoubleButtonModel> _model;
};

class SeparatorView final : public WidgetView {
public:
    static void Describe(TypeBuilder<SeparatorView>& type);
    void Init(const std::shared_ptr<WidgetModel>& model) override;
};

class SliderView final : public WidgetView {
public:
    Ref<Label> currentValue;
    Ref<yard::Slider> slider;

    static void Describe(TypeBuilder<SliderView>& type);
    void Init(const std::shared_ptr<WidgetModel>& model) override;

private:
    void OnSliderChanged(float value);

    std::shared_ptr<SliderModel> _model;
};

/// Serves the three input kinds. Text that does not parse as the kind's value stays in the field and changes nothing.
class InputView final : public WidgetView {
public:
    Ref<InputField> inputField;
    Ref<Label> placeholder;

    static void Describe(TypeBuilder<InputView>& type);
    void Init(const std::shared_ptr<WidgetModel>& model) override;

private:
    void OnEditEnded(const std::string& text);

    std::shared_ptr<InputModel> _text;
    std::shared_ptr<IntInputModel> _integer;
    std::shared_ptr<FloatInputModel> _number;
};

class DropdownView final : public WidgetView {
public:
    Ref<yard::Dropdown> dropdown;

    static void Describe(TypeBuilder<DropdownView>& type);
    void Init(const std::shared_ptr<WidgetModel>& model) override;
    /// Keeps the index that the control had.
    void SetOptions(const std::vector<std::string>& options) const;

private:
    void OnDropdownChanged(int index);

    std::shared_ptr<DropdownModel> _model;
};

class RadioView final : public WidgetView {
public:
    /// Copied for each option, below the group's object.
    Ref<Toggle> toggleTemplate;
    Ref<ToggleGroup> toggleGroup;
    std::vector<Ref<Toggle>> toggles;

    static void Describe(TypeBuilder<RadioView>& type);
    void Init(const std::shared_ptr<WidgetModel>& model) override;
    void SetOptions(const std::vector<std::string>& options);
    /// Nothing for an index that names no toggle.
    void TurnOn(int index);

private:
    void OnToggleChanged(bool on);

    std::shared_ptr<RadioModel> _radioModel;
};

class SwitchView final : public WidgetView {
public:
    Ref<Label> value;
    Ref<yard::Button> leftButton;
    Ref<yard::Button> rightButton;

    static void Describe(TypeBuilder<SwitchView>& type);
    void Init(const std::shared_ptr<WidgetModel>& model) override;
    void ShowValue(const std::string& text) const;

private:
    void StepLeft();
    void StepRight();

    std::shared_ptr<SwitchModel> _model;
};

class TumblerView final : public WidgetView {
public:
    Ref<SceneObject> onIndicator;
    Ref<SceneObject> offIndicator;
    Ref<yard::Button> button;

    static void Describe(TypeBuilder<TumblerView>& type);
    void Init(const std::shared_ptr<WidgetModel>& model) override;
    void ShowState(bool on) const;

private:
    void Flip();

    std::shared_ptr<TumblerModel> _model;
};

class ColorView final : public WidgetView {
public:
    Ref<ColorPicker> colorPicker;
    Ref<Slider> alphaSlider;
    Ref<SceneObject> colorEditorObject;
    /// Shows whether the editor part is open; may be missing.
    Ref<Toggle> foldToggle;
    float initialHeight = 88;
    float expandedHeight = 560;

    static void Describe(TypeBuilder<ColorView>& type);
    void Init(const std::shared_ptr<WidgetModel>& model) override;
    void ShowColor(Color color) const;
    void SetEditorState(bool open) const;

    /// Bound in the template: brings back the model's default colour.
    void RevertColor();
    /// Bound in the template to the fold control; keeps the model's collapsed state in step.
    void SetEditorOpen(bool open);

private:
    void OnAlphaChanged(float alpha);
    void OnPickerChanged(Color color);

    std::shared_ptr<ColorModel> _model;
};

/// The fields and the dragging shared by the two vector views.
class VectorView : public WidgetView {
public:
    float dragMultiplier = 0.5f;
    float dragStep = 1;
    Ref<InputField> xInputField;
    Ref<InputField> yInputField;
    Ref<InputField> zInputField;

    static void Describe(TypeBuilder<VectorView>& type);

    /// Bound in the template to the axis names: every axis follows the horizontal movement of the drag.
    void OnXDrag(const PointerEvent& event) { Drag(0, event.delta.x); }
    void OnYDrag(const PointerEvent& event) { Drag(1, event.delta.x); }
    void OnZDrag(const PointerEvent& event) { Drag(2, event.delta.x); }
    /// Bound in the template to the reset control.
    virtual void DropToDefault() = 0;
    /// What is left of the drag of an axis, below one step.
    float DragRemainder(int axis) const { return _drag[axis]; }
    void Drag(int axis, float horizontalMovement);

protected:
    int AxisCount() const;
    std::array<InputField*, 3> Fields() const;
    void ShowComponents(const float* components, int count) const;
    /// Every field as a finite number, or nothing.
    std::optional<std::array<float, 3>> ParseFields() const;
    void ListenToFields();

    virtual void OnFieldsEdited() = 0;
    virtual void StepAxis(int axis, float amount) = 0;

private:
    void OnFieldEditEnded(const std::string&) { OnFieldsEdited(); }

    std::array<float, 3> _drag{};
};

/// The view of a vector model of `N` components.
template <int N>
class BasicVectorView : public VectorView {
public:
    void Init(const std::shared_ptr<WidgetModel>& model) override;
    void ShowValue(glm::vec<N, float> value) const;
    void DropToDefault() override;
    const std::shared_ptr<VectorModel<N>>& Model() const { return _widget; }

private:
    void OnFieldsEdited() override;
    void StepAxis(int axis, float amount) override;

    std::shared_ptr<VectorModel<N>> _widget;
};

class Vector2View final : public BasicVectorView<2> {
public:
    static void Describe(TypeBuilder<Vector2View>& type);
};

class Vector3View final : public BasicVectorView<3> {
public:
    static void Describe(TypeBuilder<Vector3View>& type);
};

class TransformView final : public WidgetView {
public:
    Ref<Vector3View> positionView;
    Ref<Vector3View> rotationView;
    Ref<Vector3View> scaleView;
    Ref<SceneObject> editorObject;
    /// Shows whether the editor part is open; may be missing.
    Ref<Toggle> foldToggle;
    float initialHeight = 88;
    float expandedHeight = 520;

    static void Describe(TypeBuilder<TransformView>& type);
    void Init(const std::shared_ptr<WidgetModel>& model) override;
    /// Bound in the template to the fold control.
    void SetEditorState(bool open);
    /// Shows the transform model's vectors in the three inner views.
    void ShowPosition(Vec3 value) const;
    void ShowRotation(Vec3 value) const;
    void ShowScale(Vec3 value) const;

private:
    std::shared_ptr<TransformModel> _model;
    std::shared_ptr<Vector3Model> _positionModel;
    std::shared_ptr<Vector3Model> _rotationModel;
    std::shared_ptr<Vector3Model> _scaleModel;
};

class WidgetGroupView final : public WidgetView {
public:
    /// Where the group's widgets go.
    Ref<Transform> container;
    Ref<SceneObject> groupObject;
    /// Shows whether the group is open; may be missing.
    Ref<Toggle> foldToggle;

    static void Describe(TypeBuilder<WidgetGroupView>& type);
    void Init(const std::shared_ptr<WidgetModel>& model) override;
    void ShowCollapsed(bool collapsed) const;
    /// Bound in the template to the fold control: true opens the group.
    void SetActive(bool open);

private:
    std::shared_ptr<WidgetGroupModel> _groupModel;
};

} // namespace yard

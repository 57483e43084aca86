#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "devmenu/widgets/WidgetModel.h"
#include "engine/core/Color.h"
#include "engine/core/Math.h"

namespace yard {

class Transform;
class ButtonView;
class SeparatorView;
class SliderView;
class InputView;
class DropdownView;
class RadioView;
class SwitchView;
class TumblerView;
class ColorView;
class Vector2View;
class Vector3View;
class TransformView;
class WidgetGroupView;

/// A model with a caption, which shows in an attached view of the kind `View`.
template <class View>
class LabeledWidgetModel : public WidgetModel {
public:
    const std::string& Label() const { return _label; }
    void SetLabel(std::string label);

protected:
    LabeledWidgetModel() = default;
    explicit LabeledWidgetModel(bool serialized) : WidgetModel(serialized) {}

    std::string _label;
};

/// A caption with one of a list of options, saved as the option's index.
template <class View>
class ChoiceWidgetModel : public LabeledWidgetModel<View> {
public:
    const std::vector<std::string>& Options() const { return _options; }
    void SetOptions(std::vector<std::string> options);
    int Value() const { return _value; }
    virtual void SetValue(int index) = 0;

    void WriteJson(Json& json) const override;
    void ReadMember(std::string_view name, const Json& value) override;

protected:
    std::vector<std::string> _options;
    int _value = 0;
};

/// A new model of the kind `T` with the caption.
template <class T>
std::shared_ptr<T> MakeLabeled(std::string label) {
    auto model = std::make_shared<T>();
    model->SetLabel(std::move(label));
    return model;
}

/// A button with a caption beside it.
class ButtonModel final : public LabeledWidgetModel<ButtonView> {
public:
    Event<> onClick;

    ButtonModel() : LabeledWidgetModel(false) {}

    const std::string& Button() const { return _button; }
    void SetButton(std::string text);
    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable);

private:
    std::string _button;
    bool _interactable = true;
};

/// Two buttons side by side, without a caption.
class DoubleButtonModel final : public WidgetModel {
public:
    Event<> onMainButtonClick;
    Event<> onSecondaryButtonClick;

    DoubleButtonModel() : WidgetModel(false) {}

    const std::string& MainButton() const { return _mainButton; }
    void SetMainButton(std::string text);
    const std::string& SecondaryButton() const { return _secondaryButton; }
    void SetSecondaryButton(std::string text);

private:
    std::string _mainButton;
    std::string _secondaryButton;
};

/// A heading between groups of widgets.
class SeparatorModel final : public LabeledWidgetModel<SeparatorView> {
public:
    SeparatorModel() : LabeledWidgetModel(false) {}
};

/// A number in a range. The slider clamps what it shows; the model keeps what it was given.
class SliderModel final : public LabeledWidgetModel<SliderView> {
public:
    Event<float> onChange;

    float Min() const { return _min; }
    void SetMin(float min);
    float Max() const { return _max; }
    void SetMax(float max);
    float Value() const { return _value; }
    void SetValue(float value);
    bool WholeNumbers() const { return _wholeNumbers; }
    void SetWholeNumbers(bool whole);

    void WriteJson(Json& json) const override;
    void ReadMember(std::string_view name, const Json& value) override;

private:
    float _min = 0;
    float _max = 1;
    float _value = 0;
    bool _wholeNumbers = false;
};

/// A one-line field holding a `Value` of type V: text, a whole number or a number.
template <class V>
class BasicInputModel : public LabeledWidgetModel<InputView> {
public:
    Event<V> onChange;

    const V& Value() const { return _value; }
    void SetValue(V value);
    const std::string& Placeholder() const { return _placeholder; }
    void SetPlaceholder(std::string placeholder);

    /// The value as the field shows it.
    std::string ValueText() const;

    void WriteJson(Json& json) const override;
    void ReadMember(std::string_view name, const Json& value) override;

private:
    V _value{};
    std::string _placeholder;
};

class InputModel final : public BasicInputModel<std::string> {};
class IntInputModel final : public BasicInputModel<int> {};
class FloatInputModel final : public BasicInputModel<float> {};

/// One of a list of texts. `Value` -1 stands for no choice; the control then shows its first entry.
class DropdownModel final : public ChoiceWidgetModel<DropdownView> {
public:
    Event<int> onIndexChange;
    Event<const std::string&> onValueChange;
    Event<int, const std::string&> onChange;

    /// The actions run only for an index that names an option.
    void SetValue(int index) override;
};

/// One of a few options as a column of radio buttons.
class RadioModel final : public ChoiceWidgetModel<RadioView> {
public:
    Event<int> onChange;

    void SetValue(int index) override;
};

/// One of a list of texts, stepped through with two arrows; it wraps around at both ends. The options must be set,
/// and the value be one of them, before the widget is added.
class SwitchModel final : public LabeledWidgetModel<SwitchView> {
public:
    Event<int> onIndexChange;
    Event<const std::string&> onValueChange;
    Event<int, const std::string&> onChange;
    std::vector<std::string> Options;

    int Value() const { return _value; }
    /// Below 0 it becomes the last index, past the end 0.
    void SetValue(int index);
    /// The text of the chosen option, or empty.
    std::string ValueText() const;

    void WriteJson(Json& json) const override;
    void ReadMember(std::string_view name, const Json& value) override;

private:
    int _value = 0;
};

/// On or off.
class TumblerModel final : public LabeledWidgetModel<TumblerView> {
public:
    Event<bool> onChange;

    bool Value() const { return _value; }
    void SetValue(bool on);

    void WriteJson(Json& json) const override;
    void ReadMember(std::string_view name, const Json& value) override;

private:
    bool _value = false;
};

/// A colour with an editor part that folds away. Both colours are transparent black until set.
class ColorModel final : public LabeledWidgetModel<ColorView> {
public:
    Event<Color> onChange;
    /// What the revert control brings back.
    Color DefaultColor = Color::Clear();

    Color Value() const { return _value; }
    void SetValue(Color color);
    bool IsCollapsed() const { return _isCollapsed; }
    void SetIsCollapsed(bool collapsed);

    void WriteJson(Json& json) const override;
    void ReadMember(std::string_view name, const Json& value) override;

private:
    Color _value = Color::Clear();
    bool _isCollapsed = true;
};

/// A vector of N components, typed into fields or dragged by the axis names.
template <int N>
class VectorModel final : public LabeledWidgetModel<std::conditional_t<N == 2, Vector2View, Vector3View>> {
public:
    using Vec = glm::vec<N, float>;

    Event<Vec> onChange;
    /// What the reset control brings back.
    Vec DefaultValue{0};

    Vec Value() const { return _value; }
    void SetValue(Vec value);

    void WriteJson(Json& json) const override;
    void ReadMember(std::string_view name, const Json& value) override;

private:
    Vec _value{0};
};

using Vector2Model = VectorModel<2>;
using Vector3Model = VectorModel<3>;

/// Edits a transform in place: position, rotation as Euler angles in degrees (0..360) and scale. The transform changes
/// even while no view is attached.
class TransformModel final : public LabeledWidgetModel<TransformView> {
public:
    Event<> onChange;

    Transform* GetTransform() const { return _transform; }
    /// Takes the transform's present values.
    void SetTransform(Transform* transform);
    Vec3 LocalPosition() const { return _localPosition; }
    void SetLocalPosition(Vec3 position);
    Vec3 LocalRotation() const { return _localRotation; }
    void SetLocalRotation(Vec3 degrees);
    Vec3 LocalScale() const { return _localScale; }
    void SetLocalScale(Vec3 scale);

    void WriteJson(Json& json) const override;
    void ReadMember(std::string_view name, const Json& value) override;

private:
    /// Stores a changed part, and hands it to the view with `show` and to the transform with `apply`.
    template <class Apply>
    void SetPart(Vec3& part, Vec3 value, void (TransformView::*show)(Vec3) const, Apply apply);
    void Changed();

    Ref<Transform> _transform;
    Vec3 _localPosition{0};
    Vec3 _localRotation{0};
    Vec3 _localScale{1};
};

/// A heading that folds a group of widgets away.
class WidgetGroupModel final : public LabeledWidgetModel<WidgetGroupView> {
public:
    /// With the new collapsed state.
    Event<bool> onChange;

    WidgetGroupModel() : LabeledWidgetModel(false) {}

    bool IsCollapsed() const { return _isCollapsed; }
    void SetIsCollapsed(bool collapsed);

    /// Adds the model to the menu inside the group; null while the group has no view. Defined in DevContent.h.
    template <class T>
    std::shared_ptr<T> AddWidget(std::shared_ptr<T> model);

private:
    bool _isCollapsed = false;
};

} // namespace yard

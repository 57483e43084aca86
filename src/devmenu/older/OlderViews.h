/*
 * Declares the views of the older menu, the panel that creates them and the canvas around it. The
 * views share a pattern: component references come from a template, `Init` fills them from a `v1`
 * description, and private members keep the callbacks for later input. The panel owns the choice
 * of template, while the canvas decides whether the panel or the floating button is visible.
 * Control flows upwards through events, so neither the button nor the panel knows the canvas.
 */
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "devmenu/older/WidgetDescriptions.h"
#include "engine/core/Delegate.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/PointerEvent.h"

namespace yard {

// Declarations are enough, because the header only holds these types through `Ref`; code that uses
// their members includes their own headers.
class Button;
class ColorPicker;
class Dropdown;
class Image;
class InputField;
class Label;
class RectTransform;
class Slider;
class Toggle;
class ToggleGroup;

/// Base of the older menu's views: a caption.
class UIWidget : public Component {
public:
    Ref<Label> label;

    static void Describe(TypeBuilder<UIWidget>& type);
    void SetLabel(const std::string& text) const;
};

class UIButtonWidget final : public UIWidget {
public:
    // Needed only when the description has a click callback; `buttonText` may be left unset.
    Ref<Button> button;
    Ref<Label> buttonText;

    static void Describe(TypeBuilder<UIButtonWidget>& type);
    void Init(const v1::ButtonWidget& widget);
};

class UISliderWidget final : public UIWidget {
public:
    Ref<Slider> slider;
    Ref<Label> minValueLabel;
    Ref<Label> maxValueLabel;
    Ref<Label> currentValueLabel;

    static void Describe(TypeBuilder<UISliderWidget>& type);
    void Init(const std::string& caption, float value, float min, float max, std::function<void(float)> change);

private:
    // May be empty; the slider then still updates its value label.
    std::function<void(float)> _change;
};

class UIColorWidget final : public UIWidget {
public:
    Ref<ColorPicker> colorPicker;
    /// Initialised as a slider of its own, "Альфа канал".
    Ref<UISliderWidget> alphaSlider;

    static void Describe(TypeBuilder<UIColorWidget>& type);
    void Init(const std::string& caption, Color color, std::function<void(Color)> change);

    void SetLabelText(const std::string& text) const { SetLabel(text); }
    Color CurrentColor() const;
    // Writes straight to the picker, so `colorPicker` must be set.
    void SetCurrentColor(Color color) const;
    void OnColorChanged(std::function<void(Color)> listener);
};

class UIInputWidget final : public UIWidget {
public:
    Ref<InputField> inputField;
    Ref<Label> defaultValueLabel;

    static void Describe(TypeBuilder<UIInputWidget>& type);
    void Init(v1::InputWidget& widget);

private:
    // Filled by `Init` and called at the end of an edit without a test for empty.
    std::function<void(const std::string&)> _action;
};

class UISwitchWidget final : public UIWidget {
public:
    Ref<Label> selectedLabel;
    Ref<Button> leftButton;
    Ref<Button> rightButton;

    static void Describe(TypeBuilder<UISwitchWidget>& type);
    void Init(const v1::SwitchWidget& widget);
    int Current() const { return _current; }
    // Wraps at both ends and notifies the callbacks; does nothing without items.
    void Step(int by);

private:
    std::vector<std::string> _items;
    // Can be out of range until the first `Step`, since `Init` stores the description's index
    // unchanged.
    int _current = 0;
    std::function<void(const std::string&)> _onValueChange;
    std::function<void(int)> _onIndexChange;
    std::function<void(int, const std::string&)> _onChange;
};

class UITumblerWidget final : public UIWidget {
public:
    Ref<Button> button;
    Ref<Image> background;
    Ref<SceneObject> onIndicator;
    Ref<SceneObject> offIndicator;
    Color onColor{0.35f, 0.77f, 0.35f, 1};
    Color offColor{0.11f, 0.13f, 0.2f, 1};
    // The state that the indicators and background are drawn from. Writing it directly changes
    // neither the look nor the callback's knowledge of it; `Flip` does both.
    bool isEnabled = false;

    static void Describe(TypeBuilder<UITumblerWidget>& type);
    void Init(const v1::TumblerWidget& widget);

private:
    void Show() const;
    void Flip();

    std::function<void(bool)> _change;
};

// Has no controls or callbacks, so its caption is all there is to initialise.
class UISeparatorWidget final : public UIWidget {
public:
    static void Describe(TypeBuilder<UISeparatorWidget>& type);
    void Init(const v1::SeparatorWidget& widget) { SetLabel(widget.Label); }
};

class UIDropdownWidget final : public UIWidget {
public:
    Ref<Dropdown> dropdown;

    static void Describe(TypeBuilder<UIDropdownWidget>& type);
    void Init(const v1::DropdownWidget& widget);

private:
    std::function<void(int)> _change;
};

class UIRadioButtonsWidget final : public UIWidget {
public:
    Ref<ToggleGroup> togglesGroup;
    Ref<Toggle> toggleTemplate;
    Ref<Label> groupLabel;
    // Index into the options, or -1 when none is selected. It is also what keeps one selection
    // from being reported twice.
    int currentSelected = -1;
    // In the same order as the options. Entries are tested before use, as a toggle may be gone by
    // then.
    std::vector<Ref<Toggle>> toggles;

    static void Describe(TypeBuilder<UIRadioButtonsWidget>& type);
    void Init(const v1::RadioButtonsWidget& widget);

private:
    void OnToggleChanged(bool);

    std::function<void(int)> _onChange;
};

/// The floating button that opens the older menu. Dragging moves it and does not click it.
class DraggableButton final : public Component, public IDragHandler {
public:
    // Separate from the inner button's `clicked`: a drag disconnects the two, while listeners of
    // this event stay subscribed throughout.
    Event<> OnClick;
    Ref<Button> button;
    Ref<Image> image;
    // The colour to return to after the image was made transparent; white until `OnCreate` reads
    // the real one.
    Color imageStartColor = Color::White();

    static void Describe(TypeBuilder<DraggableButton>& type);
    Image& GetImage();

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

private:
    void OnCreate() override;
    void Clicked() { OnClick(); }
};

/// Drags the bottom edge of a panel.
class AnchorResizeHandle final : public Component, public IDragHandler {
public:
    // The panel to resize. Without it, dragging has no effect.
    Ref<RectTransform> target;

    static void Describe(TypeBuilder<AnchorResizeHandle>& type);
    void OnDrag(const PointerEvent& event) override;

private:
    void OnCreate() override;

    Ref<RectTransform> _own;
};

/// The older menu's panel: one scrolling column of views.
class DevMenu final : public Component {
public:
    // Raised by the close button. The panel stays open unless a listener hides it.
    Event<> OnClose;
    Ref<Button> buttonClose;
    Ref<Transform> widgetsParent;
    Ref<Image> menuOpacityImage;
    // The templates from here on are copied, not shown themselves. Each one in use must carry the
    // view component that `Add` looks for.
    Ref<SceneObject> buttonWidgetTemplate;
    Ref<SceneObject> colorWidgetTemplate;
    Ref<SceneObject> inputWidgetTemplate;
    Ref<SceneObject> switchWidgetTemplate;
    Ref<SceneObject> tumblerWidgetTemplate;
    Ref<SceneObject> separatorWidgetTemplate;
    Ref<SceneObject> sliderWidgetTemplate;
    Ref<SceneObject> cameraUtilsWidgetTemplate;
    Ref<SceneObject> colorSchemesWidgetTemplate;
    Ref<SceneObject> dropdownWidgetTemplate;
    Ref<SceneObject> radiobuttonsWidgetTemplate;

    static void Describe(TypeBuilder<DevMenu>& type);

    void SetOpacity(float alpha) const;
    /// Makes the view of a description under `widgetsParent`; false for a kind it does not know.
    bool Add(v1::Widget& widget);

private:
    void OnCreate() override;
    SceneObject& Make(const Ref<SceneObject>& widgetTemplate, v1::Widget& widget) const;
};

/// The older menu's canvas: the debug button and the panel, shown one at a time.
class DevCanvas final : public Component {
public:
    static constexpr const char* TemplatePath = "Prefabs/DevMenu/DevCanvas";

    Ref<DraggableButton> buttonDevMenu;
    Ref<yard::DevMenu> devMenu;
    Ref<SceneObject> eventSystemTemplate;

    static void Describe(TypeBuilder<DevCanvas>& type);
    // Passes true when the panel opens and false when it closes. The event belongs to the run, so
    // asking for it does not create a canvas.
    static Event<bool>& OnDevContentEnable();
    /// The canvas, made once per run and again after it was destroyed.
    static DevCanvas& Template();

    // The single place where panel and button are switched, which keeps them from being active
    // together.
    void SetVisible(bool visible);

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnLateFrame() override;
    void Show() { SetVisible(true); }
    void Hide() { SetVisible(false); }
    // Changes the button's colour and not its activation.
    void ShowDebugButton(bool shown);
    void SetOpacity(float alpha);
};

} // namespace yard

#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Ref.h"

namespace yard {
class SceneObject;
}

/// The widget descriptions of the older developer menu: plain records that the menu turns into views in one go.
namespace yard::v1 {

class Widget {
public:
    std::string Label;
    /// For finding the view again.
    std::optional<std::string> InstanceName;
    /// Set when the menu is built.
    Ref<SceneObject> InstantiatedWidget;

    virtual ~Widget() = default;
};

class ButtonWidget final : public Widget {
public:
    std::string Text;
    std::function<void()> OnClick;
};

class ColorWidget final : public Widget {
public:
    Color CurrentColor = Color::White();
    std::function<void(Color)> OnChange;
};

/// Text typed into a field; its action gets the text when editing ends.
class InputWidget : public Widget {
public:
    std::function<void(const std::string&)> SetValue;
    std::string defaultValue;

    /// Given no action, the input passes the text on to its own.
    virtual void DefaultChangeValue(const std::string&) {}
    /// The action, or the input's own.
    std::function<void(const std::string&)> Action();
};

class InputIntWidget final : public InputWidget {
public:
    std::function<void(int)> IntSetValue;
    int value = 0;

    void DefaultChangeValue(const std::string& text) override;
};

class InputFloatWidget final : public InputWidget {
public:
    std::function<void(float)> FloatSetValue;
    float value = 0;

    void DefaultChangeValue(const std::string& text) override;
};

class SwitchWidget final : public Widget {
public:
    std::vector<std::string> Items;
    int CurrentIndex = 0;
    std::function<void(const std::string&)> OnValueChange;
    std::function<void(int)> OnIndexChange;
    std::function<void(int, const std::string&)> OnChange;
};

class TumblerWidget final : public Widget {
public:
    bool IsOn = false;
    std::function<void(bool)> OnChange;
};

class SeparatorWidget final : public Widget {};

class SliderWidget final : public Widget {
public:
    float Value = 0;
    float MinValue = 0;
    float MaxValue = 1;
    std::function<void(float)> OnChange;
};

class StaticCameraPresetWidget final : public Widget {};

class ColorSchemeWidget final : public Widget {
public:
    /// With the colour and the scheme's number.
    std::function<void(Color, int)> OnChange;

    ColorSchemeWidget() { Label = "Color schemes"; }
};

class DropdownWidget final : public Widget {
public:
    int SelectedIndex = -1;
    std::vector<std::string> Options;
    std::function<void(int)> OnChange;
};

class RadioButtonsWidget final : public Widget {
public:
    std::vector<std::string> Options;
    std::function<void(int)> OnChange;
    int SelectedIndex = 0;
};

} // namespace yard::v1

#pragma once

#include <memory>
#include <string>
#include <vector>

#include "devmenu/older/WidgetDescriptions.h"
#include "engine/core/Delegate.h"
#include "engine/core/Math.h"
#include "engine/scene/SceneObject.h"
#include "framework/singletons/AssetSingleton.h"

namespace yard {

/// How the older menu outlines its texts, a settings asset at the top of the resources. The colour is given in
/// channel values of 0 to 255, as the editor shows them; drawing clamps them.
class DevMenuSettings final : public AssetSingleton<DevMenuSettings> {
public:
    Color outlineColor{255, 189, 0, 1};
    Vec2 outlineDistance{2, -3};

    static void Describe(TypeBuilder<DevMenuSettings>& type);
    static Event<>& OnOutlineColorChanged();

    /// For the editor, after the colour was changed.
    void UpdateOutlineColor();
};

/// The contents of the older menu: a list of widget descriptions that `DevMenuManager.Initialize` turns into views.
/// It listens to the menu until it is destroyed, so its owner keeps it for as long as the menu is used.
class BaseDevContent {
public:
    std::vector<std::shared_ptr<v1::Widget>> Widgets;

    /// Starts with the menu's transparency slider.
    BaseDevContent();
    virtual ~BaseDevContent();
    BaseDevContent(const BaseDevContent&) = delete;
    BaseDevContent& operator=(const BaseDevContent&) = delete;

    /// Nothing raises this one.
    static Event<bool>& OnChangeDebugButtonVisibility();
    static Event<float>& OnChangeMenuOpacity();

    virtual void DevMenuSettings_OnOutlineColorChanged();
    virtual void ChangeMenuOpacity(float value);
    virtual void DevCanvas_OnDevContentEnable(bool) {}

    BaseDevContent& AddButtonWidget(std::string label, std::string text, std::function<void()> click);
    BaseDevContent& AddColorWidget(std::string label, Color color, std::function<void(Color)> change);
    BaseDevContent& AddDropdownWidget(std::string label, std::vector<std::string> options,
                                      std::function<void(int)> change, int selected = 0,
                                      std::optional<std::string> instanceName = std::nullopt);
    BaseDevContent& AddRadiobuttonsWidget(std::string label, std::vector<std::string> options,
                                          std::function<void(int)> change, int selected = 0);
    BaseDevContent& AddColorSchemeWidget(std::function<void(Color, int)> change = {});
    BaseDevContent& AddStaticCameraPresetsWidget();
    BaseDevContent& AddInputWidget(std::string label, std::function<void(const std::string&)> action);
    BaseDevContent& AddInputWidget(std::string label, std::string defaultText,
                                   std::function<void(const std::string&)> action);
    BaseDevContent& AddInputIntWidget(std::string label, std::function<void(int)> action);
    BaseDevContent& AddInputIntWidget(std::string label, int defaultValue, std::function<void(int)> action);
    BaseDevContent& AddInputFloatWidget(std::string label, std::function<void(float)> action);
    BaseDevContent& AddInputFloatWidget(std::string label, float defaultValue, std::function<void(float)> action);
    BaseDevContent& AddSwitchWidget(std::string label, std::vector<std::string> items, int current,
                                    std::function<void(const std::string&)> valueChange);
    BaseDevContent& AddSwitchWidget(std::string label, std::vector<std::string> items, int current,
                                    std::function<void(int)> indexChange);
    BaseDevContent& AddSwitchWidget(std::string label, std::vector<std::string> items, int current,
                                    std::function<void(int, const std::string&)> change);
    BaseDevContent& AddTumblerWidget(std::string label, bool on, std::function<void(bool)> change);
    BaseDevContent& AddSeparator(std::string label);
    BaseDevContent& AddSlider(std::string label, float value, float min, float max, std::function<void(float)> change);

    /// The component of that kind on the view of the first description with that name; null without one.
    template <class T>
    T* GetWidget(std::string_view instanceName) const {
        for (const auto& widget : Widgets) {
            if (widget->InstanceName != instanceName) continue;
            SceneObject* view = widget->InstantiatedWidget.Get();
            return view ? view->GetComponent<T>() : nullptr;
        }
        return nullptr;
    }

    /// Gives every text of the description's view that has an outline the settings' outline.
    static void RefreshOutline(const v1::Widget& widget);

private:
    template <class W>
    BaseDevContent& Append(std::shared_ptr<W> widget) {
        Widgets.push_back(std::move(widget));
        return *this;
    }
};

/// Content with switches for the interface, the background and its colour, before the game's own settings.
class OptionalDevContent : public BaseDevContent {
public:
    OptionalDevContent(std::vector<std::string> backgrounds, int currentIndex, Color currentColor);

protected:
    virtual void OnChangeUIUX(bool shown) = 0;
    virtual void OnChangeBackground(const std::string& name) = 0;
    virtual void OnChangeBackgroundColor(Color color) = 0;
};

/// Builds the older menu from a content object.
namespace DevMenuManager {

/// Makes the canvas once, then a view for each description in order. A description of a kind the menu does not
/// know stops the building with std::logic_error; the views built so far stay.
void Initialize(BaseDevContent& content);
void HideDevMenu();

} // namespace DevMenuManager

} // namespace yard

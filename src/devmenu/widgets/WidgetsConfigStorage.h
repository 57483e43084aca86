#pragma once

#include <string_view>
#include <typeindex>
#include <unordered_map>

#include "engine/core/Ref.h"

namespace yard {

class SceneObject;

/// The widgets' templates, by their names in the menus' folder.
namespace DevMenuWidgets {

inline constexpr std::string_view kAbTestWidget = "AbTestWidget";
inline constexpr std::string_view kBuildInfoWidget = "BuildInfoWidget";
inline constexpr std::string_view kButtonWidget = "ButtonWidget";
inline constexpr std::string_view kCameraUtilsWidget = "CameraUtilsWidget";
inline constexpr std::string_view kColorSchemeWidget = "ColorSchemeWidget";
inline constexpr std::string_view kColorWidget = "ColorWidget";
inline constexpr std::string_view kDoubleButtonWidget = "DoubleButtonWidget";
inline constexpr std::string_view kDropdownWidget = "DropdownWidget";
inline constexpr std::string_view kInputWidget = "InputWidget";
inline constexpr std::string_view kRadioWidget = "RadioWidget";
inline constexpr std::string_view kSeparatorWidget = "SeparatorWidget";
inline constexpr std::string_view kSliderWidget = "SliderWidget";
inline constexpr std::string_view kSwitchWidget = "SwitchWidget";
inline constexpr std::string_view kTransformWidget = "TransformWidget";
inline constexpr std::string_view kTumblerWidget = "TumblerWidget";
inline constexpr std::string_view kVector2Widget = "Vector2Widget";
inline constexpr std::string_view kVector3Widget = "Vector3Widget";
inline constexpr std::string_view kWidgetGroup = "WidgetGroup";
inline constexpr std::string_view kAll[] = {
    kAbTestWidget,       kBuildInfoWidget, kButtonWidget,  kCameraUtilsWidget, kColorSchemeWidget, kColorWidget,
    kDoubleButtonWidget, kDropdownWidget,  kInputWidget,   kRadioWidget,       kSeparatorWidget,   kSliderWidget,
    kSwitchWidget,       kTransformWidget, kTumblerWidget, kVector2Widget,     kVector3Widget,     kWidgetGroup};

} // namespace DevMenuWidgets

/// The view template of each model kind, all loaded from the resources when the registry is first used.
class WidgetsConfigStorage {
public:
    /// Made on first use, once per run.
    static WidgetsConfigStorage& Instance();

    WidgetsConfigStorage();

    /// Throws std::out_of_range for a kind that was never registered.
    template <class T>
    SceneObject& GetTemplate() const {
        return GetTemplate(typeid(T));
    }
    SceneObject& GetTemplate(std::type_index kind) const;
    /// Replaces the template of the kind.
    template <class T>
    void RegisterWidget(SceneObject& widgetTemplate) {
        _templates.insert_or_assign(typeid(T), Ref<SceneObject>(&widgetTemplate));
    }
    /// Where the menus' templates lie among the resources.
    static constexpr std::string_view kFolder = "Prefabs/DevMenu/";
    /// The menu itself, unless a scene names another.
    static constexpr std::string_view kMenuTemplate = "Prefabs/DevMenu/DevMenu";

    /// A template by its name in that folder.
    static SceneObject& LoadTemplate(std::string_view name);

private:
    std::unordered_map<std::type_index, Ref<SceneObject>> _templates;
};

} // namespace yard

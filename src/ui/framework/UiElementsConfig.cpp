/*
 * Maps the configuration of screens, windows and popups to named fields and finds an entry by its
 * type. The configs derived from ElementConfig name it as their base and add fields of their own.
 * UiManager looks up an entry here before it builds a screen or window.
 */
#include "ui/framework/UiElementsConfig.h"

#include <algorithm>

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"

namespace yard {

namespace {

// Scans from the front, so the order of the entries decides between duplicates. The result points
// into the vector and holds only until the vector changes.
template <class Config, class Type>
const Config* FirstOfType(const std::vector<Config>& configs, Type type) {
    const auto found = std::ranges::find(configs, type, &Config::uiType);
    return found == configs.end() ? nullptr : &*found;
}

} // namespace

void Describe(EnumBuilder<UiElementsConfig::DisableType>& type) {
    // The names follow the order of the enumerators, so a new one goes into the same place in
    // both.
    type.Names({"None", "Canvas", "SceneObject"});
}

void UiElementsConfig::ElementConfig::Describe(TypeBuilder<ElementConfig>& type) {
    // The quoted names are separate from the members: renaming elementTemplate would leave
    // "Template" as it is.
    type.Field("SortingLayer", &ElementConfig::sortingLayer);
    type.Field("OrderInLayer", &ElementConfig::orderInLayer);
    type.Field("Template", &ElementConfig::elementTemplate);
    type.Field("DisableType", &ElementConfig::disableType);
}

void UiElementsConfig::WindowConfig::Describe(TypeBuilder<WindowConfig>& type) {
    type.Base<ElementConfig>();
    type.Field("UiType", &WindowConfig::uiType);
    type.Field("PanelTypes", &WindowConfig::panelTypes);
    type.Field("IsChangeScreenState", &WindowConfig::isChangeScreenState);
}

void UiElementsConfig::ScreenConfig::Describe(TypeBuilder<ScreenConfig>& type) {
    type.Base<ElementConfig>();
    type.Field("UiType", &ScreenConfig::uiType);
}

void UiElementsConfig::PopupConfig::Describe(TypeBuilder<PopupConfig>& type) {
    type.Base<ElementConfig>();
    type.Field("UiType", &PopupConfig::uiType);
}

void UiElementsConfig::Describe(TypeBuilder<UiElementsConfig>& type) {
    type.Base<Asset>();
    type.Field("WindowConfigs", &UiElementsConfig::windowConfigs);
    type.Field("ScreenConfigs", &UiElementsConfig::screenConfigs);
    type.Field("PopupConfigs", &UiElementsConfig::popupConfigs);
}

const UiElementsConfig::WindowConfig* UiElementsConfig::TryGetWindowConfig(UiWindowType type) const {
    return FirstOfType(windowConfigs, type);
}

const UiElementsConfig::ScreenConfig* UiElementsConfig::TryGetScreenConfig(UiScreenType type) const {
    return FirstOfType(screenConfigs, type);
}

} // namespace yard

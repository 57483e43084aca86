#pragma once

#include <vector>

#include "engine/assets/Asset.h"
#include "engine/core/Ref.h"
#include "ui/framework/UiInterfaces.h"

namespace yard {

/// The templates of the screens and windows, and how they are sorted.
class UiElementsConfig final : public Asset {
public:
    enum class DisableType { None, Canvas, SceneObject };
    friend void Describe(EnumBuilder<DisableType>& type);

    struct ElementConfig {
        SortingLayer sortingLayer;
        int orderInLayer = 0;
        Ref<SceneObject> elementTemplate;
        DisableType disableType = DisableType::None;

        static void Describe(TypeBuilder<ElementConfig>& type);
    };

    struct WindowConfig : ElementConfig {
        UiWindowType uiType = UiWindowType::None;
        /// With `isChangeScreenState`, the panels that are visible while the window is open.
        UiPanelTypes panelTypes;
        bool isChangeScreenState = false;

        static void Describe(TypeBuilder<WindowConfig>& type);
    };

    struct ScreenConfig : ElementConfig {
        UiScreenType uiType = UiScreenType::None;

        static void Describe(TypeBuilder<ScreenConfig>& type);
    };

    struct PopupConfig : ElementConfig {
        UiPopupType uiType = UiPopupType::None;

        static void Describe(TypeBuilder<PopupConfig>& type);
    };

    std::vector<WindowConfig> windowConfigs;
    std::vector<ScreenConfig> screenConfigs;
    std::vector<PopupConfig> popupConfigs;

    static void Describe(TypeBuilder<UiElementsConfig>& type);

    /// The first entry of that type, or null.
    const WindowConfig* TryGetWindowConfig(UiWindowType type) const;
    const ScreenConfig* TryGetScreenConfig(UiScreenType type) const;
};

} // namespace yard

/*
 * Lists the interface's classes for two separate lookups. The container gets the element classes,
 * which it builds on request, and the type registry gets the views, components and assets. An
 * element such as CurrencyPanel thus appears in one list and its CurrencyPanelView in the other.
 * The window classes are added to both by their own registration functions.
 */
#include "ui/UiRegistration.h"

#include "engine/inject/Container.h"
#include "engine/reflect/TypeRegistry.h"
#include "ui/catalogue/CategoryTab.h"
#include "ui/catalogue/CustomObjectItemSlot.h"
#include "ui/catalogue/InGameLeftPanel.h"
#include "ui/catalogue/ItemSlots.h"
#include "ui/framework/UiElementsConfig.h"
#include "ui/legacy/JexUi.h"
#include "ui/loader/LoaderScreen.h"
#include "ui/popups/ContextMenuPopup.h"
#include "ui/screen/CurrencyPanel.h"
#include "ui/screen/MainScreen.h"
#include "ui/screen/MainScreenPanels.h"
#include "ui/screen/ShootDown.h"
#include "ui/screen/ShootingBarPanel.h"
#include "ui/screen/TooltipElement.h"
#include "ui/widgets/ScreenFitters.h"
#include "ui/widgets/ScrollSnap.h"
#include "ui/widgets/SpriteSwap.h"
#include "ui/widgets/UIActivateHandler.h"
#include "ui/windows/WindowRegistration.h"

namespace yard {

namespace {

// Expands to one Register call for each listed type, from left to right.
template <class... Elements>
void RegisterTransients(ContainerBuilder& builder) {
    (builder.Register<Elements>(Lifetime::Transient), ...);
}

} // namespace

void RegisterUiElements(ContainerBuilder& builder) {
    // Transient matters for elements that exist several times at once: a shared CategoryTab, for
    // instance, would make all tabs use one type and one set of slots.
    RegisterTransients<CurrencyPanel, ShootingBarPanel, TooltipElement>(builder);
    RegisterTransients<InGameLeftPanel, CategoryTab, SimpleObjectItemSlot, ConsumableItemSlot, CustomObjectItemSlot>(
        builder);
    RegisterTransients<MainScreen, MainMenuPanel, ExtraRightPanel, InGameRightPanel>(builder);
    RegisterWindowElements(builder);
}

// A new element with a view of its own needs the view here as well as its class in
// RegisterUiElements.
void RegisterUiTypes(TypeRegistry& registry) {
    registry.Add<UiElementsConfig, LoaderScreen, ContextMenuPopupView>();
    registry.Add<AutoCanvasScaler, SafeAreaCorrector, ScrollSnap, SpriteSwap, UIActivateHandler, RightPanel>();
    registry.Add<CurrencyPanelView, ShootingBarPanelView, TooltipElementView>();
    registry.Add<InGameLeftPanelView, CategoryTabView, ItemSlotView>();
    registry
        .Add<MainScreenView, MainMenuPanelView, ExtraRightPanelView, InGameRightPanelView, ToolItemSlot, ShootDown>();
    RegisterWindowTypes(registry);
    registry.Add<jex::UiOwner, jex::UiManager, jex::UiScreen, jex::UiPopup, jex::UiRateGamePopup, jex::UiCurtain,
                 jex::UiCurtainFade, jex::DownloadingScreen, jex::UiTest>();
}

} // namespace yard

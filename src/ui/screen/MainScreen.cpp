/*
 * Builds the main screen by pairing each of six panel types with its scene object from the view,
 * and then sets the first state. The UiPanelType given here is the key by which panels are named
 * later, as when Play in the main menu asks for the panels used in play.
 */
#include "ui/screen/MainScreen.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/widgets/CanvasGroup.h"
#include "ui/catalogue/InGameLeftPanel.h"
#include "ui/screen/CurrencyPanel.h"
#include "ui/screen/MainScreenPanels.h"
#include "ui/screen/ShootingBarPanel.h"

namespace yard {

void MainScreenView::Describe(TypeBuilder<MainScreenView>& type) {
    type.Field("CanvasGroup", &MainScreenView::canvasGroup);
    type.Field("LeftPanel", &MainScreenView::leftPanel);
    type.Field("CurrencyPanel", &MainScreenView::currencyPanel);
    type.Field("RightPanel", &MainScreenView::rightPanel);
    type.Field("MainMenuPanel", &MainScreenView::mainMenuPanel);
    type.Field("ShootingPanel", &MainScreenView::shootingPanel);
    type.Field("ExtraPanel", &MainScreenView::extraPanel);
}

void MainScreen::Describe(TypeBuilder<MainScreen>& type) {
    type.Base<ScreenElement>();
    type.Constructor<>();
}

void MainScreen::InitializeInternal() {
    MainScreenView& view = View();
    InitializePanel<InGameLeftPanel>(UiPanelType::InGameLeft, *view.leftPanel);
    InitializePanel<InGameRightPanel>(UiPanelType::InGameRight, *view.rightPanel);
    InitializePanel<CurrencyPanel>(UiPanelType::Currency, *view.currencyPanel);
    InitializePanel<MainMenuPanel>(UiPanelType::MainMenu, *view.mainMenuPanel);
    InitializePanel<ShootingBarPanel>(UiPanelType::Shooting, *view.shootingPanel);
    InitializePanel<ExtraRightPanel>(UiPanelType::Extra, *view.extraPanel);
    // Comes after all six panels are initialized, so the state is applied to panels that exist.
    // The other five are left out of the set and come into use when a later set names them.
    SetNewPanelsState({UiPanelType::MainMenu});
    ScreenElement::InitializeInternal();
}

} // namespace yard

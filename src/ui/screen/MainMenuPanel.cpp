/*
 * Drives two panels of the main screen: the main menu and the extra panel with the daily button.
 * The menu's buttons open windows or start play, and its gift marker is created on showing and
 * destroyed on hiding. The extra panel enlarges its daily marker when the bus sends DailyIconShow
 * and shrinks it when the button is pressed. Both wire their buttons before calling the base
 * initialization, and both slide sideways when shown or hidden.
 */
#include "catalogue/GameContentNames.h"
#include "engine/assets/Resources.h"
#include "engine/inject/MessageBus.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Animator.h"
#include "engine/tween/Tweens.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/WidgetTweens.h"
#include "shell/Messages.h"
#include "shell/economy/DailyProgressController.h"
#include "shell/maps/MapManager.h"
#include "shell/services/VideoTutorialService.h"
#include "sound/SoundName.h"
#include "ui/framework/UiManager.h"
#include "ui/screen/MainScreenPanels.h"
#include "ui/screen/TooltipElement.h"
#include "ui/windows/DailyWindow.h"
#include "ui/windows/MapsWindow.h"
#include "ui/windows/VideoTutorialHistoryWindow.h"

namespace yard {

namespace {

// These are anchored x positions. The menu leaves to the left, from -200 to -1000, while the extra
// panel leaves to the right, from 0 to 650.
constexpr float kMenuShownX = -200;
constexpr float kMenuHiddenX = -1000;
constexpr float kExtraHiddenX = 650;
constexpr float kDailyMarkerSeconds = 0.3f;
/// Real seconds between Play and the first video tutorial.
constexpr float kFirstTutorialDelay = 1;

} // namespace

void MainMenuPanelView::Describe(TypeBuilder<MainMenuPanelView>& type) {
    type.Field("PlayButton", &MainMenuPanelView::playButton);
    type.Field("MapsButton", &MainMenuPanelView::mapsButton);
    type.Field("DailyButton", &MainMenuPanelView::dailyButton);
    type.Field("TutorialsButton", &MainMenuPanelView::tutorialsButton);
    type.Field("DailyGiftTemplate", &MainMenuPanelView::dailyGiftTemplate);
    type.Field("DailyGiftAnimator", &MainMenuPanelView::dailyGiftAnimator);
    type.Field("DailyGiftTransform", &MainMenuPanelView::dailyGiftTransform);
    type.Field("HorizontalGroup", &MainMenuPanelView::horizontalGroup);
}

void MainMenuPanel::Describe(TypeBuilder<MainMenuPanel>& type) {
    type.Base<UiElement>();
    type.Constructor<VideoTutorialService&, MapManager&, const DailyProgressController&>();
    type.Property("HasGiftMarker", &MainMenuPanel::HasGiftMarker);
}

void MainMenuPanel::InitializeInternal() {
    MainMenuPanelView& view = View();
    Listen(*view.playButton, {this, &MainMenuPanel::PlayButton_OnClick});
    Listen(*view.mapsButton, {this, &MainMenuPanel::MapsButton_OnClick});
    Listen(*view.dailyButton, {this, &MainMenuPanel::DailyButton_OnClick});
    Listen(*view.tutorialsButton, {this, &MainMenuPanel::TutorialsButton_OnClick});
    TuneDailyButton();
    ScreenPartUiElement::InitializeInternal();
}

// Brings the animator and the gift marker into line with the unclaimed rewards. It may be called
// repeatedly, since a new marker is made only when there is none. A marker already up stays until
// the panel is hidden or destroyed, even if the rewards have been claimed in the meantime.
void MainMenuPanel::TuneDailyButton() {
    const bool hasReward = _daily.HasUnclaimedRewards();
    // Set for both outcomes, so the animation also stops asking for attention once nothing is left
    // to claim.
    if (View().dailyGiftAnimator) View().dailyGiftAnimator->SetBool("HasReward", hasReward);
    if (hasReward && !_giftMarker && View().dailyGiftTemplate) {
        _giftMarker = Instantiate(*View().dailyGiftTemplate, &*View().dailyGiftTransform);
    }
}

void MainMenuPanel::OnShowInternal() {
    // Repeated on every showing, because hiding destroyed the marker and the rewards may have
    // changed since.
    TuneDailyButton();
    tweens::AnchoredMoveX(*View().horizontalGroup, kMenuShownX, kPanelSlideSeconds);
}

void MainMenuPanel::OnHideInternal() {
    tweens::AnchoredMoveX(*View().horizontalGroup, kMenuHiddenX, kPanelSlideSeconds);
    // The marker goes at once, while the menu is still sliding out.
    DestroyGiftMarker();
}

void MainMenuPanel::DestroyInternal() {
    // The panel can be destroyed without having been hidden first, so the marker is removed here
    // too. After a hide this call finds none and does nothing more.
    DestroyGiftMarker();
    ScreenPartUiElement::DestroyInternal();
}

void MainMenuPanel::DestroyGiftMarker() {
    // The qualified name picks the namespace's free function rather than a member called Destroy.
    if (_giftMarker) yard::Destroy(_giftMarker.Get());
    // Clearing the reference makes HasGiftMarker false and lets TuneDailyButton create the next
    // marker.
    _giftMarker = nullptr;
}

void MainMenuPanel::PlayButton_OnClick() {
    PlaySound(SoundName::UiClickButtonPlay);
    // The set names the five panels used in play and leaves out MainMenu, the one the screen
    // starts with.
    Ui().ChangeScreenPanelsVisibility({UiPanelType::Currency, UiPanelType::InGameLeft, UiPanelType::InGameRight,
                                       UiPanelType::Shooting, UiPanelType::Extra});
    // Asked for before the map starts, so the delay of one second counts from the press.
    _videoTutorials.ShowTutorialLater(VideoTutorialType::MovingObjects, kFirstTutorialDelay);
    _maps.PlayOnMap();
}

void MainMenuPanel::MapsButton_OnClick() {
    PlaySound(SoundName::UiClickOnMap);
    Ui().ShowWindow<MapsWindow>(UiWindowType::MapsWindow);
}

void MainMenuPanel::DailyButton_OnClick() {
    Ui().ShowWindow<DailyWindow>(UiWindowType::DailyWindow);
}

void MainMenuPanel::TutorialsButton_OnClick() {
    PlaySound(SoundName::UiClickButtonShop);
    Ui().ShowWindow<VideoTutorialHistoryWindow>(UiWindowType::TutorialHistoryWindow);
}

void ExtraRightPanelView::Describe(TypeBuilder<ExtraRightPanelView>& type) {
    type.Field("VerticalGroup", &ExtraRightPanelView::verticalGroup);
    type.Field("TooltipHolder", &ExtraRightPanelView::tooltipHolder);
    type.Field("DailyButton", &ExtraRightPanelView::dailyButton);
    type.Field("DailyRoot", &ExtraRightPanelView::dailyRoot);
}

void ExtraRightPanel::Describe(TypeBuilder<ExtraRightPanel>& type) {
    type.Base<UiElement>();
    type.Constructor<MessageBus&>();
}

void ExtraRightPanel::InitializeInternal() {
    ExtraRightPanelView& view = View();
    Listen(*view.dailyButton, {this, &ExtraRightPanel::DailyButton_OnClick});
    Keep(_bus.Subscribe<EmptyData>(EventType::DailyIconShow, {this, &ExtraRightPanel::ShowTooltip}));
    // Created under tooltipHolder before the base initialization. Showing and hiding still test
    // _tooltip, so they also work while there is none.
    _tooltip = Ui().CreateUiElement<TooltipElement>(Resources::LoadTemplate(GameTemplates::TooltipElement),
                                                    *view.tooltipHolder);
    ScreenPartUiElement::InitializeInternal();
}

void ExtraRightPanel::OnShowInternal() {
    tweens::AnchoredMoveX(*View().verticalGroup, 0, kPanelSlideSeconds);
    // The tail is switched together with the panel, so it does not remain on screen after the
    // panel has slid away.
    if (_tooltip) _tooltip->SetTailShown(true);
}

void ExtraRightPanel::OnHideInternal() {
    tweens::AnchoredMoveX(*View().verticalGroup, kExtraHiddenX, kPanelSlideSeconds);
    if (_tooltip) _tooltip->SetTailShown(false);
}

void ExtraRightPanel::DailyButton_OnClick() {
    Ui().ShowWindow<DailyWindow>(UiWindowType::DailyWindow);
    // The marker stays at scale 0 until the next DailyIconShow; showing the panel again does not
    // bring it back.
    if (View().dailyRoot) tweens::Scale(*View().dailyRoot, 0, kDailyMarkerSeconds);
}

// Brings dailyRoot back to full size, for instance after a press has shrunk it. The message serves
// only as a signal, and the tooltip element is not touched.
void ExtraRightPanel::ShowTooltip(const EmptyData&) {
    if (View().dailyRoot) tweens::Scale(*View().dailyRoot, 1, kDailyMarkerSeconds);
}

} // namespace yard

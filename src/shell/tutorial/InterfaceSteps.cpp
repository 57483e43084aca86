/*
 * Carries out tutorial steps that touch the interface, the wallet, a video or a timer. Steps that
 * just call or publish something end inside OnEnter, while the reward window, video and timed wait
 * stay running until a claim event, a poll each frame or a coroutine ends them. Injection has to
 * come before a step runs, because the service pointers start out null.
 */
#include "shell/tutorial/InterfaceSteps.h"

#include "engine/async/Wait.h"
#include "engine/inject/MessageBus.h"
#include "engine/input/Input.h"
#include "shell/Messages.h"
#include "shell/analytics/KelpAnalyticsManager.h"
#include "shell/services/VideoTutorialService.h"
#include "ui/catalogue/InGameLeftPanel.h"
#include "ui/framework/UiManager.h"
#include "ui/windows/RewardWindow.h"
#include "world/ports/IWallet.h"

namespace yard {

void UiStep::Describe(TypeBuilder<UiStep>& type) {
    type.Base<Step>();
    type.Inject(&UiStep::Construct);
}

void UiStep::Construct(UiManager& uiManager, MessageBus& bus) {
    _uiManager = &uiManager;
    _messages = &bus;
}

// Takes a message alone, or a key followed by a message, as DailyIconShowStep passes. The step
// succeeds as soon as Publish returns, whatever the listeners did. The body is in this source and
// not in the header, so steps defined elsewhere cannot instantiate it.
template <class... KeyAndMessage>
void UiStep::Announce(const KeyAndMessage&... message) {
    Required(_messages).Publish(message...);
    CallSuccess();
}

// A missing panel and one of another class both give null from the cast; act is then skipped and
// the step fails.
void UiStep::WithLeftPanel(FunctionRef<void(InGameLeftPanel&)> act) {
    auto* panel = dynamic_cast<InGameLeftPanel*>(Ui().GetUiPanel(UiPanelType::InGameLeft));
    if (panel) act(*panel);
    Report(panel != nullptr);
}

void BlockingPanelCategoriesStep::Describe(TypeBuilder<BlockingPanelCategoriesStep>& type) {
    type.Base<UiStep>();
    type.Field("LockedPanelType", &BlockingPanelCategoriesStep::_lockedPanelType);
    type.Field("_items", &BlockingPanelCategoriesStep::_items);
}

void BlockingPanelCategoriesStep::OnEnter() {
    // Casts to the locking interface and not to a panel class, so the step is not tied to one kind
    // of panel.
    auto* panel = dynamic_cast<ILockable<ItemType>*>(Ui().GetUiPanel(_lockedPanelType));
    if (!panel) return CallFailure();
    if (!_items.empty()) return Report(panel->Lock(_items));
    panel->UnlockAll();
    CallSuccess();
}

void DailyIconShowStep::Describe(TypeBuilder<DailyIconShowStep>& type) {
    type.Base<UiStep>();
}

void DailyIconShowStep::OnEnter() {
    Announce(EventType::DailyIconShow, EmptyData());
}

void HideShowClearFoldOutStep::Describe(TypeBuilder<HideShowClearFoldOutStep>& type) {
    type.Base<UiStep>();
}

void HideShowClearFoldOutStep::OnEnter() {
    WithLeftPanel([](InGameLeftPanel& panel) { panel.HideShowClearFoldout(); });
}

void HideShowContextButtonStep::Describe(TypeBuilder<HideShowContextButtonStep>& type) {
    type.Base<UiStep>();
}

void HideShowContextButtonStep::OnEnter() {
    WithLeftPanel([](InGameLeftPanel& panel) { panel.ChangeContextButtonVisibility(); });
}

void MirrorItemPanelStep::Describe(TypeBuilder<MirrorItemPanelStep>& type) {
    type.Base<UiStep>();
}

void MirrorItemPanelStep::OnEnter() {
    WithLeftPanel([](InGameLeftPanel& panel) { panel.ChangeMirroringItemsPanel(); });
}

void SelectTabCategoryStep::Describe(TypeBuilder<SelectTabCategoryStep>& type) {
    type.Base<UiStep>();
    type.Field("_selectCategory", &SelectTabCategoryStep::_selectCategory);
}

void SelectTabCategoryStep::OnEnter() {
    WithLeftPanel([this](InGameLeftPanel& panel) { panel.Activate(_selectCategory); });
}

void HoverItemSlotStep::Describe(TypeBuilder<HoverItemSlotStep>& type) {
    type.Base<UiStep>();
    type.Field("ItemId", &HoverItemSlotStep::_itemId);
    type.Field("Action", &HoverItemSlotStep::_action);
}

void HoverItemSlotStep::OnEnter() {
    Announce(HoverItemSlotData{_itemId, _action == HoverAction::HoverOn});
}

void ShowHidePanelsStep::Describe(TypeBuilder<ShowHidePanelsStep>& type) {
    type.Base<UiStep>();
    type.Field("lockedPanelTypes", &ShowHidePanelsStep::_lockedPanelTypes);
}

void ShowHidePanelsStep::OnEnter() {
    Ui().ChangeScreenPanelsVisibility(_lockedPanelTypes);
    CallSuccess();
}

void ShowTooltipStep::Describe(TypeBuilder<ShowTooltipStep>& type) {
    type.Base<UiStep>();
    type.Field("TooltipText", &ShowTooltipStep::_tooltipText);
    type.Field("MouseAsFingersText", &ShowTooltipStep::_mouseAsFingersText);
    type.Field("MouseText", &ShowTooltipStep::_mouseText);
}

void ShowTooltipStep::OnEnter() {
    // Without touch the mouse text is picked, with touch and fingers the general text, and with
    // touch but no fingers the mouse-as-fingers text.
    const std::string& forControls = !Input::TouchSupported()     ? _mouseText
                                     : Input::IsPlayedByFingers() ? _tooltipText
                                                                  : _mouseAsFingersText;
    // An empty pick falls back to the general text: on a device without touch, an empty _mouseText
    // shows _tooltipText. The largest float keeps the hint from running out by itself.
    Announce(TooltipData{true, forControls.empty() ? _tooltipText : forControls, std::numeric_limits<float>::max()});
}

void HideTooltipStep::Describe(TypeBuilder<HideTooltipStep>& type) {
    type.Base<UiStep>();
}

void HideTooltipStep::OnEnter() {
    Announce(TooltipData());
}

void ShowRewardWindowStep::Describe(TypeBuilder<ShowRewardWindowStep>& type) {
    type.Base<UiStep>();
    type.Field("_reward", &ShowRewardWindowStep::_reward);
}

void ShowRewardWindowStep::OnEnter() {
    _window = Ui().ShowWindow<RewardWindow>(UiWindowType::RewardWindow,
                                            [this](RewardWindow& window) { window.SetData(_reward, false); });
    _window->onClaim += {this, &ShowRewardWindowStep::CallSuccess};
}

void ShowRewardWindowStep::OnExit() {
    // The Ref is empty if no window was shown or it is gone. Otherwise the hook is removed, so a
    // later claim does not reach a finished step.
    if (_window) _window->onClaim.RemoveOwner(this);
}

void RewardStep::Describe(TypeBuilder<RewardStep>& type) {
    type.Base<Step>();
    type.Base<IRewardable>();
    type.Field("_reward", &RewardStep::_reward);
    type.Field("_placement", &RewardStep::_placement);
    type.Inject(&RewardStep::Construct);
}

void RewardStep::Construct(IWallet& wallet, KelpAnalyticsManager& analytics) {
    _wallet = &wallet;
    _analytics = &analytics;
}

// Reached in two ways: from OnEnter when run as a step, and through
// StepByStepManager::InjectAndGrant when handed over as a plain reward. Finishing the step is
// therefore left to OnEnter.
void RewardStep::GrantReward() {
    Required(_wallet).ChangeResource(_reward.type, _reward.amount);
    // The wallet has already been changed at this point, so a missing placement drops the
    // analytics event but not the reward.
    if (_placement == AnalyticsPlacements::None) {
        return Log::Error("placement for GameValueChanged event is not correct: {0}", EnumName(_placement));
    }
    // The amount held is read after the change, so the event carries the new balance along with
    // the difference.
    _analytics->SendGameValuesChanged(EnumName(_placement), _reward.type, _wallet->GetAmount(_reward.type),
                                      _reward.amount);
}

void RewardStep::OnEnter() {
    // Granting comes first, so whoever hears of the success finds the wallet already changed.
    GrantReward();
    CallSuccess();
}

void VideoTutorialStep::Describe(TypeBuilder<VideoTutorialStep>& type) {
    type.Base<Step>();
    type.Field("TutorialType", &VideoTutorialStep::_tutorialType);
    type.Inject(&VideoTutorialStep::Construct);
}

void VideoTutorialStep::OnEnter() {
    _videos->ShowTutorial(_tutorialType, true);
}

void VideoTutorialStep::OnUpdate() {
    if (_videos->IsTutorialComplete(_tutorialType)) CallSuccess();
}

void WaitingStep::Describe(TypeBuilder<WaitingStep>& type) {
    type.Base<Step>();
    type.Field("_delaySec", &WaitingStep::_delaySec);
}

// Runs as a coroutine, so OnEnter returns while the wait goes on. If the step is interrupted
// meanwhile, the late CallSuccess does nothing, because the step has already finished.
Task<> WaitingStep::WaitAndSucceed() {
    co_await Wait::RealSeconds(_delaySec);
    CallSuccess();
}

} // namespace yard

#pragma once

#include "catalogue/ItemData.h"
#include "engine/async/Task.h"
#include "shell/analytics/AnalyticsEnums.h"
#include "shell/configs/TutorialTypes.h"
#include "shell/steps/StepByStepManager.h"
#include "shell/tutorial/SandboxSteps.h"
#include "ui/framework/UiTypes.h"

namespace yard {

class InGameLeftPanel;
class KelpAnalyticsManager;
class IWallet;
class RewardWindow;
class UiManager;
class VideoTutorialService;

// The steps that work the interface, wait, or reward.

/// A step that has the interface and the message bus at hand.
class UiStep : public Step {
public:
    static void Describe(TypeBuilder<UiStep>& type);
    void Construct(UiManager& uiManager, MessageBus& bus);

protected:
    UiManager& Ui() const { return Required(_uiManager); }
    /// Publishes the message, which is all there is to the step.
    template <class... KeyAndMessage>
    void Announce(const KeyAndMessage&... message);
    /// The same for something done to the catalogue; fails if there is none.
    void WithLeftPanel(FunctionRef<void(InGameLeftPanel&)> act);

private:
    UiManager* _uiManager = nullptr;
    MessageBus* _messages = nullptr;
};

/// Locks the listed tabs of a panel; with none listed, unlocks all.
class BlockingPanelCategoriesStep final : public UiStep {
public:
    static void Describe(TypeBuilder<BlockingPanelCategoriesStep>& type);

private:
    void OnEnter() override;

    UiPanelType _lockedPanelType = UiPanelType::InGameLeft;
    std::vector<ItemType> _items;
};

class DailyIconShowStep final : public UiStep {
public:
    static void Describe(TypeBuilder<DailyIconShowStep>& type);

private:
    void OnEnter() override;
};

/// Toggles the catalogue's clear and undo buttons.
class HideShowClearFoldOutStep final : public UiStep {
public:
    static void Describe(TypeBuilder<HideShowClearFoldOutStep>& type);

private:
    void OnEnter() override;
};

/// Toggles whether the context menu's button may show.
class HideShowContextButtonStep final : public UiStep {
public:
    static void Describe(TypeBuilder<HideShowContextButtonStep>& type);

private:
    void OnEnter() override;
};

/// Toggles the way that spawned items face.
class MirrorItemPanelStep final : public UiStep {
public:
    static void Describe(TypeBuilder<MirrorItemPanelStep>& type);

private:
    void OnEnter() override;
};

class SelectTabCategoryStep final : public UiStep {
public:
    static void Describe(TypeBuilder<SelectTabCategoryStep>& type);

private:
    void OnEnter() override;

    ItemType _selectCategory = ItemType::None;
};

class HoverItemSlotStep final : public UiStep {
public:
    static void Describe(TypeBuilder<HoverItemSlotStep>& type);

private:
    void OnEnter() override;

    std::string _itemId;
    HoverAction _action = HoverAction::HoverOff;
};

/// Makes exactly the listed panels visible.
class ShowHidePanelsStep final : public UiStep {
public:
    static void Describe(TypeBuilder<ShowHidePanelsStep>& type);

private:
    void OnEnter() override;

    std::vector<UiPanelType> _lockedPanelTypes;
};

/// Shows the hint bubble until another step hides it.
class ShowTooltipStep final : public UiStep {
public:
    static void Describe(TypeBuilder<ShowTooltipStep>& type);

private:
    void OnEnter() override;

    std::string _tooltipText;
    /// Said instead, if given, where a mouse stands in for the fingers, and where there is no touch at all.
    std::string _mouseAsFingersText;
    std::string _mouseText;
};

class HideTooltipStep final : public UiStep {
public:
    static void Describe(TypeBuilder<HideTooltipStep>& type);

private:
    void OnEnter() override;
};

/// Shows a reward until the player claims it. It grants nothing: that is for a RewardStep.
class ShowRewardWindowStep final : public UiStep {
public:
    static void Describe(TypeBuilder<ShowRewardWindowStep>& type);

private:
    void OnEnter() override;
    void OnExit() override;

    ItemData::Reward _reward;
    Ref<RewardWindow> _window;
};

class RewardStep final : public Step, public IRewardable {
public:
    static void Describe(TypeBuilder<RewardStep>& type);
    void Construct(IWallet& wallet, KelpAnalyticsManager& analytics);
    void GrantReward() override;

private:
    void OnEnter() override;

    ItemData::Reward _reward;
    AnalyticsPlacements _placement = AnalyticsPlacements::None;
    IWallet* _wallet = nullptr;
    KelpAnalyticsManager* _analytics = nullptr;
};

/// Plays a video, and ends when it counts as watched.
class VideoTutorialStep final : public Step {
public:
    static void Describe(TypeBuilder<VideoTutorialStep>& type);
    void Construct(VideoTutorialService& videos) { _videos = &videos; }

private:
    void OnEnter() override;
    void OnUpdate() override;

    VideoTutorialType _tutorialType = VideoTutorialType::None;
    VideoTutorialService* _videos = nullptr;
};

/// Waits real seconds.
class WaitingStep final : public Step {
public:
    static void Describe(TypeBuilder<WaitingStep>& type);

private:
    void OnEnter() override { WaitAndSucceed(); }
    Task<> WaitAndSucceed();

    float _delaySec = 0;
};

} // namespace yard

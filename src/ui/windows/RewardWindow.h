#pragma once

#include "catalogue/ItemData.h"
#include "engine/async/Task.h"
#include "ui/framework/CanvasUiElement.h"

namespace yard {

class CanvasParticles;
class Label;
class ResourcesController;

class RewardWindowView final : public Component, public IView {
public:
    /// Hidden in the template.
    Ref<SceneObject> coinsReward, gemsReward, ticketsReward;
    Ref<Button> claimButton;
    Ref<Label> coinsText, gemsText, ticketsText;
    Ref<CanvasParticles> claimEffect;
    float closeDelay = 1;

    static void Describe(TypeBuilder<RewardWindowView>& type);
};

/// Shows an amount of one currency, with a button to claim it.
class RewardWindow final : public CanvasUiElement<RewardWindowView> {
public:
    /// Before the window closes.
    Event<> onClaim;

    explicit RewardWindow(ResourcesController& resources) : _resources(resources) {}
    static void Describe(TypeBuilder<RewardWindow>& type);

    /// Before it is initialised. Without `giveReward` the window only shows the amount.
    void SetData(const ItemData::Reward& reward, bool giveReward) {
        _reward = reward;
        _giveReward = giveReward;
    }
    /// Closes it unclaimed after real seconds; without any, after the view's delay.
    Task<> DelayedClose(std::optional<float> seconds = {});

private:
    void InitializeInternal() override;
    void OnShowInternal() override;
    void DestroyInternal() override;

    void ShowAmount();
    void ClaimButton_OnClick();

    ResourcesController& _resources;
    ItemData::Reward _reward;
    bool _giveReward = false;
};

} // namespace yard

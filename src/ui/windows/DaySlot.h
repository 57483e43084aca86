#pragma once

#include "engine/core/Color.h"
#include "engine/tween/Tween.h"
#include "shell/configs/DailyConfig.h"
#include "ui/framework/UiElementBase.h"

namespace yard {

class CanvasParticles;
class ConfigsStorage;
class Image;
class Label;
class Material;
class ResourcesController;
class UnlockItemsController;

class DailySlotView final : public Component, public IView {
public:
    Ref<Label> dayName;
    Ref<Image> background;
    Ref<Image> image;
    /// The amount; a template may have none.
    Ref<Label> imageText;
    Color gemsTextColor = Color::White();
    Color coinsTextColor = Color::White();
    Ref<Image> imageSelected, imageClaimed;
    Ref<CanvasParticles> availableEffect, notYetAvailable, claimedConfetti;
    Ref<Button> slotButton;
    std::shared_ptr<Material> activeMaterial, inactiveMaterial;

    static void Describe(TypeBuilder<DailySlotView>& type);
};

/// One day of the daily rewards: locked, claimable or claimed.
class DaySlot final : public UiElementBase<DailySlotView> {
public:
    /// A slot that is initialised without this is only a picture.
    Action onClick;
    Action onClaim;

    DaySlot(ResourcesController& resources, UnlockItemsController& unlocks, const ConfigsStorage& configs);
    static void Describe(TypeBuilder<DaySlot>& type);

    /// Before it is initialised.
    void SetData(const DailyConfig::DailyData& day) { _data = day; }

    bool IsClaimed() const { return _isClaimed; }
    bool IsAvailable() const { return _isAvailable; }
    bool IsSelected() const { return _selected; }

    /// Grants the reward, if it is available and has not been claimed.
    void Claim();

    void Lock();
    /// A day that can be claimed says so on its label, which pulses: the slot itself is the claim button.
    void Unlock();
    void SetClaimed();
    void Select() { SetSelected(true); }
    void Unselect() { SetSelected(false); }

    /// The effects grow with it.
    void SetSize(Vec2 size);
    void SetScale(float scale) { SetScale(Vec2{scale}); }
    void SetScale(Vec2 scale);
    void SetInteractable(bool interactable);
    void SetActiveDayText(bool active);
    void SetTextSize(int size);

private:
    void InitializeInternal() override;
    void DestroyInternal() override;

    /// Grants the day's reward.
    void GetPrice();
    void GrantCurrency(ResourceType currency);
    void GrantItem();
    void OpenLootBox();

    void SetSelected(bool selected);
    void SetTextColor(bool active);
    void SetClaimedDayColor();
    void ScaleParticles(Vec2 factor);
    void ShowClaimable(bool claimable);

    ResourcesController& _resources;
    UnlockItemsController& _unlocks;
    const ConfigsStorage& _configs;
    DailyConfig::DailyData _data;
    bool _isClaimed = false;
    bool _isAvailable = false;
    bool _selected = false;
    Tween _claimPulse;
};

} // namespace yard

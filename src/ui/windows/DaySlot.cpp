/*
 * Shows a day's reward, lets the player claim it and grants it, and draws that day's piece of the
 * progress bar. The owner sets data and callbacks before initialisation and then calls Lock,
 * Unlock or SetClaimed to match the saved progress. A click runs onClick and then Claim, which
 * goes on just for a slot that is available and not yet claimed. The two flags _isAvailable and
 * _isClaimed decide this, while pictures, colours and effects follow them.
 */
#include "ui/windows/DaySlot.h"

#include "catalogue/MenuItemsConfig.h"
#include "engine/particles/CanvasParticles.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Material.h"
#include "engine/tween/Tweens.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/RectTransform.h"
#include "framework/helpers/Errors.h"
#include "shell/analytics/KelpAnalyticsManager.h"
#include "shell/configs/ConfigsStorage.h"
#include "shell/economy/ResourcesController.h"
#include "shell/economy/UnlockItemsController.h"
#include "ui/framework/UiManager.h"
#include "ui/windows/DailyProgressSegment.h"
#include "ui/windows/LootBoxWindow.h"

namespace yard {

namespace {

/// The label of a day that can be claimed now.
constexpr const char* kClaimText = "CLAIM";
constexpr float kClaimPulseScale = 1.15f;
constexpr float kClaimPulseSeconds = 0.45f;

} // namespace

void DailySlotView::Describe(TypeBuilder<DailySlotView>& type) {
    type.Field("Name", &DailySlotView::dayName);
    type.Field("Background", &DailySlotView::background);
    type.Field("Image", &DailySlotView::image);
    type.Field("ImageText", &DailySlotView::imageText);
    type.Field("GemsTextColor", &DailySlotView::gemsTextColor);
    type.Field("CoinsTextColor", &DailySlotView::coinsTextColor);
    type.Field("ImageSelected", &DailySlotView::imageSelected);
    type.Field("ImageClaimed", &DailySlotView::imageClaimed);
    type.Field("AvailableEffect", &DailySlotView::availableEffect);
    type.Field("NotYetAvailable", &DailySlotView::notYetAvailable);
    type.Field("ClaimedConfetti", &DailySlotView::claimedConfetti);
    type.Field("SlotButton", &DailySlotView::slotButton);
    type.Field("ActiveMaterial", &DailySlotView::activeMaterial);
    type.Field("InactiveMaterial", &DailySlotView::inactiveMaterial);
}

DaySlot::DaySlot(ResourcesController& resources, UnlockItemsController& unlocks, const ConfigsStorage& configs)
    : _resources(resources), _unlocks(unlocks), _configs(configs) {}

void DaySlot::Describe(TypeBuilder<DaySlot>& type) {
    type.Base<UiElement>();
    type.Constructor<ResourcesController&, UnlockItemsController&, const ConfigsStorage&>();
    type.Property("IsClaimed", &DaySlot::IsClaimed);
    type.Property("IsAvailable", &DaySlot::IsAvailable);
}

void DaySlot::InitializeInternal() {
    DailySlotView& view = View();
    view.image->sprite = _data.image;
    Transform& picture = view.image->GetTransform();
    picture.SetLocalAngle(_data.rotationAngle);
    picture.SetLocalScale(Vec3(_data.scaleFactor, _data.scaleFactor, 1));
    view.dayName->text = _data.name;
    // The amount is shown for currency days; templates without an amount label are allowed.
    if (view.imageText &&
        (_data.type == DailyConfig::DailySlotType::Coins || _data.type == DailyConfig::DailySlotType::Gems)) {
        view.imageText->text = std::to_string(_data.amount);
    }
    SetTextColor(_isAvailable);
    // A slot created without onClick, such as the copy in the progress bar, gets no listener and
    // so cannot be claimed by a click.
    if (onClick) {
        Listen(*view.slotButton, {this, [this] {
                                      // Tested again at the click, because DestroyInternal empties
                                      // the callback.
                                      if (onClick) onClick();
                                      Claim();
                                  }});
    }
    UiElementBase::InitializeInternal();
}

void DaySlot::DestroyInternal() {
    // The callbacks capture the window that created the slot, so they are dropped with it.
    onClick = {};
    onClaim = {};
    UiElementBase::DestroyInternal();
}

void DaySlot::Claim() {
    if (!_isAvailable || _isClaimed) return;
    // Marked before the reward is granted, so that a second call meanwhile stops at the test above
    // and grants nothing.
    SetClaimed();
    GetPrice();
    if (View().claimedConfetti) View().claimedConfetti->Play();
    // Comes last: the window records the claim once the reward has been granted.
    if (onClaim) onClaim();
}

// Grants the reward of the day. Currency is added to the balance, a loot box opens its own window,
// and characters, weapons and items are all unlocked through itemIdData.
void DaySlot::GetPrice() {
    switch (_data.type) {
        case DailyConfig::DailySlotType::None: break;
        case DailyConfig::DailySlotType::Coins: GrantCurrency(ResourceType::Coins); break;
        case DailyConfig::DailySlotType::Gems: GrantCurrency(ResourceType::Gems); break;
        case DailyConfig::DailySlotType::LootBox: OpenLootBox(); break;
        case DailyConfig::DailySlotType::Character:
        case DailyConfig::DailySlotType::Weapon:
        case DailyConfig::DailySlotType::Item: GrantItem(); break;
        default:
            throw ArgumentOutOfRangeError("type", fmt::format("The day {} has a reward of no known kind", _data.name));
    }
}

void DaySlot::GrantCurrency(ResourceType currency) {
    _resources.ChangeResource(currency, _data.amount);
    // The balance is read after the change: 100 coins and a reward of 50 are reported as 150 and
    // 50.
    AnalyticsManager().SendGameValuesChanged("daily_free", currency, _resources.GetAmount(currency), _data.amount);
}

// Looks for the item in the first tab of its category, and later tabs of that category are not
// searched. The match is made by gameName, while the unlock uses the id from GetId. If no tab has
// the category, the loop ends and nothing is granted.
void DaySlot::GrantItem() {
    const DailyConfig::ItemIdData& id = _data.itemIdData;
    for (const ItemsGroupData& tab : _configs.GetMenuItemsConfig().tabs) {
        if (tab.itemType != id.category) continue;
        // Empty entries in a tab are passed over.
        const bool found =
            std::ranges::any_of(tab.items, [&](const auto& item) { return item && item->gameName == id.name; });
        if (!found) return; // a day whose item the catalogue no longer has is claimed for nothing
        _unlocks.Unlock(id.GetId());
        // Sent after Unlock, so the reported count includes the new item.
        AnalyticsManager().SendObjectRewarded(id.name, _unlocks.UnlockedItemsCount(), RewardType::Daily);
        return;
    }
}

void DaySlot::OpenLootBox() {
    // Copied and captured by value, so the callback does not depend on this slot.
    const DailyConfig::LootBoxData chances = _data.lootBoxData;
    Ui().ShowWindow<LootBoxWindow>(
        UiWindowType::LootBoxWindow,
        [chances](LootBoxWindow& window) { window.SetData(chances.itemsChances, chances.resourcesChances); }, {},
        false);
}

// Clearing _isAvailable is what makes Claim refuse; the disabled button and the inactive material
// show it to the player.
void DaySlot::Lock() {
    DailySlotView& view = View();
    view.background->sprite = _data.lockedBackgroundImage;
    view.slotButton->SetEnabled(false);
    if (view.notYetAvailable) view.notYetAvailable->Play();
    view.image->material = view.inactiveMaterial;
    _isAvailable = false;
    SetTextColor(false);
}

void DaySlot::Unlock() {
    DailySlotView& view = View();
    view.background->sprite = _data.activeBackgroundImage;
    view.slotButton->SetEnabled(true);
    if (view.availableEffect) view.availableEffect->Play();
    // Takes off the inactive material that Lock may have set.
    view.image->material = nullptr;
    _isAvailable = true;
    SetTextColor(true);
    // A slot that is already claimed keeps its day name and does not pulse.
    ShowClaimable(!_isClaimed);
}

// Changes the look and the flag but grants nothing. That lets the window use it for days claimed
// earlier, and a segment for its copy in the bar.
void DaySlot::SetClaimed() {
    DailySlotView& view = View();
    view.background->sprite = _data.claimedBackgroundImage;
    // Ends the effect that Unlock started.
    if (view.availableEffect) view.availableEffect->Clear();
    if (view.imageClaimed) view.imageClaimed->Owner().SetActive(true);
    _isClaimed = true;
    SetTextColor(true);
    SetClaimedDayColor();
    ShowClaimable(false);
}

void DaySlot::ShowClaimable(bool claimable) {
    Label& label = *View().dayName;
    Transform& transform = label.GetTransform();
    // The old pulse is stopped and the scale reset first. Otherwise a label caught in mid-beat,
    // say at 1.1, would keep that size, or two pulses would drive the same transform.
    _claimPulse.Kill();
    transform.SetLocalScale(Vec3(1));
    label.text = claimable ? kClaimText : _data.name;
    if (!claimable) return;
    _claimPulse = tweens::Sequence()
                      .Append(tweens::Scale(transform, kClaimPulseScale, kClaimPulseSeconds))
                      .Append(tweens::Scale(transform, 1, kClaimPulseSeconds))
                      .Repeated();
}

void DaySlot::SetSelected(bool selected) {
    _selected = selected;
    if (View().imageSelected) View().imageSelected->Owner().SetActive(selected);
}

// Resizes the slot and its particles by the same ratio: from 100 by 130 to 200 by 260 the effects
// grow by 2 on both axes. The old size is read before it is overwritten, and a zero or negative
// side skips the particles, since there is no usable ratio.
void DaySlot::SetSize(Vec2 size) {
    auto& rect = GetSceneObject().RequireComponent<RectTransform>();
    const Vec2 current = rect.Size();
    if (current.x > 0 && current.y > 0) ScaleParticles(size / current);
    rect.SetSize(size);
}

void DaySlot::SetScale(Vec2 scale) {
    GetSceneObject().GetTransform().SetLocalScale(Vec3(scale, 1));
}

void DaySlot::SetInteractable(bool interactable) {
    View().slotButton->SetInteractable(interactable);
}

void DaySlot::SetActiveDayText(bool active) {
    View().dayName->Owner().SetActive(active);
}

void DaySlot::SetTextSize(int size) {
    View().dayName->size = static_cast<float>(size);
}

// Gems and coins have their own colour while active. A locked day or another kind of reward gets
// white.
void DaySlot::SetTextColor(bool active) {
    Label* amount = View().imageText.Get();
    if (!amount) return;
    if (active && _data.type == DailyConfig::DailySlotType::Gems) {
        amount->color = View().gemsTextColor;
    } else if (active && _data.type == DailyConfig::DailySlotType::Coins) {
        amount->color = View().coinsTextColor;
    } else {
        amount->color = Color::White();
    }
}

void DaySlot::SetClaimedDayColor() {
    View().dayName->color = View().coinsTextColor;
}

void DaySlot::ScaleParticles(Vec2 factor) {
    const DailySlotView& view = View();
    for (CanvasParticles* effect :
         {view.availableEffect.Get(), view.notYetAvailable.Get(), view.claimedConfetti.Get()}) {
        // Multiplied and not assigned, so repeated resizing adds up correctly: a width going from
        // 100 to 200 and then to 50 gives 2 times 0.25, or 0.5 of the first scale.
        if (effect) effect->scale *= factor;
    }
}

void DailyProgressSegmentView::Describe(TypeBuilder<DailyProgressSegmentView>& type) {
    type.Field("ClosedImage", &DailyProgressSegmentView::closedImage);
    type.Field("DayText", &DailyProgressSegmentView::dayText);
}

void DailyProgressSegment::Describe(TypeBuilder<DailyProgressSegment>& type) {
    type.Base<UiElement>();
    type.Constructor<>();
}

void DailyProgressSegment::SetLock(bool isLocked) {
    View().closedImage->Owner().SetActive(isLocked);
}

void DailyProgressSegment::SetDayText(const std::string& text) {
    View().dayText->text = text;
}

// The offset is added to the current position, so a second call moves the label again: an offset
// of -30 given twice lowers it by 60.
void DailyProgressSegment::SetDayTextDelta(Vec2 offset) {
    RectTransform& label = View().dayText->GetRect();
    label.SetAnchoredPosition(label.AnchoredPosition() + offset);
}

// The copy is marked through SetClaimed and not Claim, so the reward is not granted a second time.
// Days without a copy just open their segment.
void DailyProgressSegment::SetClaimed() {
    if (daySlot) daySlot->SetClaimed();
    SetLock(false);
}

} // namespace yard

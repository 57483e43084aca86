// The loot box, the gift it may give, and the reward window.

#include "catalogue/MenuItemsConfig.h"
#include "engine/async/Wait.h"
#include "engine/core/Clock.h"
#include "engine/particles/CanvasParticles.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "framework/helpers/Errors.h"
#include "shell/analytics/KelpAnalyticsManager.h"
#include "shell/configs/ConfigsStorage.h"
#include "shell/economy/ResourcesController.h"
#include "shell/economy/UnlockItemsController.h"
#include "sound/SoundName.h"
#include "ui/framework/UiManager.h"
#include "ui/windows/GiftWindow.h"
#include "ui/windows/LootBoxWindow.h"
#include "ui/windows/RewardWindow.h"

namespace yard {

namespace {

// The highest roll is included, so there are 101 possible rolls. A chance of 30 catches 0 to 30,
// which is 31 of them, and a chance of 0 still catches a roll of 0.
constexpr int kHighestRoll = 100;

// Searches the daily slots one by one, so that a box does not give away an item that some day is
// to grant.
bool IsDailyReward(const DailyConfig& daily, const std::string& id) {
    return std::ranges::any_of(daily.dailySlots,
                               [&id](const DailyConfig::DailyData& day) { return day.itemIdData.GetId() == id; });
}

} // namespace

// Seeded from the clock, so rolls differ between windows unless SetSeed replaces the stream before
// the window is shown.
LootBoxWindow::LootBoxWindow(ResourcesController& resources, UnlockItemsController& unlocks,
                             const ConfigsStorage& configs)
    : _resources(resources),
      _unlocks(unlocks),
      _configs(configs),
      _random(static_cast<std::uint64_t>(Clock::UnixMilliseconds())) {}

void LootBoxWindow::Describe(TypeBuilder<LootBoxWindow>& type) {
    type.Base<UiElement>();
    type.Constructor<ResourcesController&, UnlockItemsController&, const ConfigsStorage&>();
}

void LootBoxWindow::SetData(std::vector<Chances::ItemsChanceData> itemsChances,
                            std::vector<Chances::ResourceChanceData> resourcesChances) {
    // A stable sort: entries with equal chances keep their order.
    std::ranges::stable_sort(itemsChances, {}, &Chances::ItemsChanceData::chance);
    // The lookups stop at the first entry that reaches the roll. That is the lowest such entry
    // only because both lists are in ascending order.
    std::ranges::stable_sort(resourcesChances, {}, &Chances::ResourceChanceData::chance);
    _data.itemsChances = std::move(itemsChances);
    _data.resourcesChances = std::move(resourcesChances);
}

void LootBoxWindow::OnShowInternal() {
    WindowElement::OnShowInternal();
    OpenLootBox();
    // Not awaited: the box has already been opened, and the close follows on its own.
    CloseOnNextFrame();
}

void LootBoxWindow::OpenLootBox() {
    // RangeInt leaves out its upper end, hence the 1 added to let the highest roll occur.
    const int roll = _random.RangeInt(0, kHighestRoll + 1);
    const ItemData* item = nullptr;
    // One roll serves both tables, items first. With an item chance of 20 and currency chances of
    // 60 and 100, a roll of 45 misses the item and takes the currency at 60.
    if (!TryGetItemFromLootBox(roll, item)) return GetCurrencyFromLootBox(roll);
    // The callback hands over the item because GiftWindow needs it when it initialises.
    Ui().ShowWindow<GiftWindow>(
        UiWindowType::GiftWindow, [item](GiftWindow& window) { window.SetData(*item); }, {}, false);
    // Unlocking first makes the reported count include this item, and keeps it out of later boxes,
    // since GetAvailableItems skips what is unlocked.
    _unlocks.Unlock(item->id);
    AnalyticsManager().SendObjectRewarded(item->gameName, _unlocks.UnlockedItemsCount(), RewardType::LootBox);
}

LootBoxWindow::Items LootBoxWindow::GetAvailableItems() const {
    Items items;
    const DailyConfig& daily = _configs.GetDailyConfig();
    for (const ItemsGroupData& tab : _configs.GetMenuItemsConfig().tabs) {
        for (const auto& item : tab.items) {
            // Empty entries in a tab are passed over before the item is read.
            if (!item || item->developmentState != DevelopmentState::Release || _unlocks.IsUnlocked(item->id)) continue;
            const bool inBox = std::ranges::any_of(_data.itemsChances, [&](const Chances::ItemsChanceData& chance) {
                return chance.rarityType == item->itemRarity;
            });
            if (inBox && !IsDailyReward(daily, item->id)) items.push_back(item.get());
        }
    }
    return items;
}

// Walks the chances upwards and falls through to the next one when a rarity has no items left.
// With chances of 10 and 50, a roll of 5 tries the rarity at 10 first, then the one at 50; a roll
// of 51 catches nothing and gives null.
const ItemData* LootBoxWindow::GetItemFromLootBox(int roll, const Items& items) {
    for (const Chances::ItemsChanceData& chance : _data.itemsChances) {
        if (static_cast<float>(roll) > chance.chance) continue;
        Items candidates;
        std::ranges::copy_if(items, std::back_inserter(candidates),
                             [&](const ItemData* item) { return item->itemRarity == chance.rarityType; });
        if (!candidates.empty()) {
            // A second draw from the same stream, so a fixed seed settles both the roll and the
            // pick. The excluded upper end keeps the index inside the list, which is why an empty
            // list must not get here.
            return candidates[static_cast<std::size_t>(_random.RangeInt(0, static_cast<int>(candidates.size())))];
        }
    }
    return nullptr;
}

bool LootBoxWindow::TryGetItemFromLootBox(int roll, const ItemData*& item) {
    // The out parameter is written in either case, and is null on failure.
    item = GetItemFromLootBox(roll, GetAvailableItems());
    return item != nullptr;
}

void LootBoxWindow::GetCurrencyFromLootBox(int roll) {
    for (const Chances::ResourceChanceData& chance : _data.resourcesChances) {
        if (static_cast<float>(roll) > chance.chance) continue;
        // Changed before the report, which reads the new balance.
        _resources.ChangeResource(chance.resourceType, chance.amount);
        AnalyticsManager().SendGameValuesChanged("loot_box", chance.resourceType,
                                                 _resources.GetAmount(chance.resourceType), chance.amount);
        // At most one currency is granted, even when higher chances would also catch the roll. If
        // none does, the box gives nothing.
        return;
    }
}

Task<> LootBoxWindow::CloseOnNextFrame() {
    // Puts the close off until the show that started this task is over, rather than closing the
    // window from inside its own OnShowInternal.
    co_await Wait::NextFrame();
    Ui().CloseWindow(UiWindowType::LootBoxWindow);
}

void GiftWindowView::Describe(TypeBuilder<GiftWindowView>& type) {
    type.Field("Background", &GiftWindowView::background);
    type.Field("GiftImage", &GiftWindowView::giftImage);
    type.Field("GiftSlot", &GiftWindowView::giftSlot);
    type.Field("GiftButton", &GiftWindowView::giftButton);
}

void GiftWindow::Describe(TypeBuilder<GiftWindow>& type) {
    type.Base<UiElement>();
    type.Constructor<>();
}

void GiftWindow::InitializeInternal() {
    // SetData must have run, as the item pointer starts out null.
    View().giftImage->sprite = Required(_data).icon;
    Listen(*View().giftButton, {this, &GiftWindow::BackButton_OnClick});
    WindowElement::InitializeInternal();
}

void GiftWindow::BackButton_OnClick() {
    PlaySound(SoundName::UiClickButtonBack);
    Ui().CloseWindow(UiWindowType::GiftWindow);
}

void RewardWindowView::Describe(TypeBuilder<RewardWindowView>& type) {
    type.Field("CoinsReward", &RewardWindowView::coinsReward);
    type.Field("GemsReward", &RewardWindowView::gemsReward);
    type.Field("TicketsReward", &RewardWindowView::ticketsReward);
    type.Field("ClaimButton", &RewardWindowView::claimButton);
    type.Field("CoinsText", &RewardWindowView::coinsText);
    type.Field("GemsText", &RewardWindowView::gemsText);
    type.Field("TicketsText", &RewardWindowView::ticketsText);
    type.Field("ClaimEffect", &RewardWindowView::claimEffect);
    type.Field("CloseDelay", &RewardWindowView::closeDelay);
}

void RewardWindow::Describe(TypeBuilder<RewardWindow>& type) {
    type.Base<UiElement>();
    type.Constructor<ResourcesController&>();
}

void RewardWindow::InitializeInternal() {
    ShowAmount();
    Listen(*View().claimButton, {this, &RewardWindow::ClaimButton_OnClick});
    WindowElement::InitializeInternal();
}

// The reward objects start hidden, so only the matching one is switched on. None leaves them all
// hidden, and a type without an object of its own throws.
void RewardWindow::ShowAmount() {
    RewardWindowView& view = View();
    const std::string amount = std::to_string(_reward.amount);
    switch (_reward.type) {
        case ResourceType::None: break;
        case ResourceType::Coins:
            view.coinsReward->SetActive(true);
            view.coinsText->text = amount;
            break;
        case ResourceType::Gems:
            view.gemsReward->SetActive(true);
            view.gemsText->text = amount;
            break;
        case ResourceType::Tickets:
            view.ticketsReward->SetActive(true);
            view.ticketsText->text = amount;
            break;
        default: throw ArgumentOutOfRangeError("type", "A reward must be coins, gems or tickets");
    }
}

void RewardWindow::OnShowInternal() {
    WindowElement::OnShowInternal();
    // A template may leave the effect out.
    if (View().claimEffect) View().claimEffect->Play();
}

void RewardWindow::ClaimButton_OnClick() {
    PlaySound(SoundName::UiButtonTapOn);
    // Without giveReward the click grants nothing itself, but it still raises onClaim and closes
    // the window.
    if (_giveReward && _reward.type != ResourceType::None) {
        _resources.ChangeResource(_reward.type, _reward.amount);
        AnalyticsManager().SendGameValuesChanged("reward", _reward.type, _resources.GetAmount(_reward.type),
                                                 _reward.amount);
    }
    // Raised before the close, because DestroyInternal clears the listeners.
    onClaim();
    Ui().CloseWindow(UiWindowType::RewardWindow);
}

Task<> RewardWindow::DelayedClose(std::optional<float> seconds) {
    // DelayedClose(2.5f) waits two and a half real seconds, and without an argument the view's
    // closeDelay applies. The view is read in both cases, because value_or evaluates its argument
    // regardless.
    co_await Wait::RealSeconds(seconds.value_or(View().closeDelay));
    // A claim may have closed the window during the wait.
    if (!IsDestroyed()) Ui().CloseWindow(UiWindowType::RewardWindow);
}

void RewardWindow::DestroyInternal() {
    // Lets go of the listeners and whatever their handlers hold.
    onClaim.Clear();
    WindowElement::DestroyInternal();
}

} // namespace yard

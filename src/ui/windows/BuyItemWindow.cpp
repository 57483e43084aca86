/*
 * Shows the offer for a locked catalogue item and carries out its purchase with coins, gems,
 * watched adverts or tickets. The window picks a slot template by the item's rarity and hands the
 * item to a BuyItemSlot, which does the rest. The slot fills in picture and prices first and
 * connects its buttons afterwards. Each purchase path changes the balance or the advert count,
 * unlocks the item in UnlockItemsController, gets the window closed and then reports to analytics.
 * Adverts and tickets work on one shared count of watched adverts, so an item can be paid for
 * partly with each.
 */
#include "ui/windows/BuyItemWindow.h"

#include "catalogue/GameContentNames.h"
#include "catalogue/ItemData.h"
#include "engine/assets/Resources.h"
#include "engine/inject/MessageBus.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Layout.h"
#include "engine/widgets/RectTransform.h"
#include "framework/helpers/Errors.h"
#include "shell/Messages.h"
#include "shell/ads/KelpAdvertisingManager.h"
#include "shell/analytics/KelpAnalyticsManager.h"
#include "shell/economy/ResourcesController.h"
#include "shell/economy/UnlockItemsController.h"
#include "sound/SoundName.h"
#include "ui/framework/UiManager.h"
#include "ui/windows/BuyItemSlot.h"

namespace yard {

void BuyItemWindowView::Describe(TypeBuilder<BuyItemWindowView>& type) {
    type.Field("ItemSlot", &BuyItemWindowView::itemSlot);
}

void BuyItemWindow::Describe(TypeBuilder<BuyItemWindow>& type) {
    type.Base<UiElement>();
    type.Constructor<>();
}

void BuyItemWindow::InitializeInternal() {
    // SlotTemplate dereferences the template of the item's rarity, so the templates have to be
    // loaded before the slot is created.
    LoadTemplates();
    const ItemData& item = Required(_data);
    // The callback hands over the item, because the slot's own InitializeInternal already reads it
    // to show the picture and the prices.
    _slot = Ui().CreateUiElement<BuyItemSlot>(SlotTemplate(), View().GetTransform(),
                                              [&item](BuyItemSlot& slot) { slot.SetData(item); });
    // Of the slot's purchase paths, the coin and gem one raises this event; the advert and ticket
    // paths close the window themselves.
    _slot->onItemBought += {this, [this] { Ui().CloseWindow(UiWindowType::BuyItemWindow); }};
    WindowElement::InitializeInternal();
}

void BuyItemWindow::LoadTemplates() {
    _commonSlotTemplate = Resources::LoadTemplate(GameTemplates::CommonBuyItemSlot);
    _rareSlotTemplate = Resources::LoadTemplate(GameTemplates::RareBuyItemSlot);
    _legendarySlotTemplate = Resources::LoadTemplate(GameTemplates::LegendaryBuyItemSlot);
}

// Reads _data without a test, so it may run only after InitializeInternal has passed the item
// through Required. Any rarity other than the three throws, which ends the initialisation before a
// slot exists.
const SceneObject& BuyItemWindow::SlotTemplate() const {
    switch (_data->itemRarity) {
        case ItemRarityType::Common: return *_commonSlotTemplate;
        case ItemRarityType::Rare: return *_rareSlotTemplate;
        case ItemRarityType::Legendary: return *_legendarySlotTemplate;
        default: throw ArgumentOutOfRangeError("itemRarity", fmt::format("{} cannot be bought", _data->id));
    }
}

void BuyItemWindow::DestroyInternal() {
    // The window created the slot and so closes it as well. The test covers a window that has no
    // slot, as when SlotTemplate threw.
    if (_slot) Ui().CloseUiElement(*_slot);
    WindowElement::DestroyInternal();
}

void BuyItemSlotView::Describe(TypeBuilder<BuyItemSlotView>& type) {
    type.Field("BackImage", &BuyItemSlotView::backImage);
    type.Field("CloseButton", &BuyItemSlotView::closeButton);
    type.Field("Title", &BuyItemSlotView::title);
    type.Field("ItemImage", &BuyItemSlotView::itemImage);
    type.Field("Text", &BuyItemSlotView::text);
    type.Field("Buttons", &BuyItemSlotView::buttons);
    type.Field("AdvertisingButton", &BuyItemSlotView::advertisingButton);
    type.Field("AdvertisingButtonText", &BuyItemSlotView::advertisingButtonText);
    type.Field("TicketsButton", &BuyItemSlotView::ticketsButton);
    type.Field("TicketsButtonText", &BuyItemSlotView::ticketsButtonText);
    type.Field("GemsButton", &BuyItemSlotView::gemsButton);
    type.Field("GemsButtonIcon", &BuyItemSlotView::gemsButtonIcon);
    type.Field("GemsButtonText", &BuyItemSlotView::gemsButtonText);
    type.Field("CoinsButton", &BuyItemSlotView::coinsButton);
    type.Field("CoinsButtonIcon", &BuyItemSlotView::coinsButtonIcon);
    type.Field("CoinsButtonText", &BuyItemSlotView::coinsButtonText);
}

BuyItemSlot::BuyItemSlot(ResourcesController& resources, UnlockItemsController& unlocks, MessageBus& bus,
                         KelpAdvertisingManager& advertising)
    : _resources(resources), _unlocks(unlocks), _bus(bus), _advertising(advertising) {}

void BuyItemSlot::Describe(TypeBuilder<BuyItemSlot>& type) {
    type.Base<UiElement>();
    type.Constructor<ResourcesController&, UnlockItemsController&, MessageBus&, KelpAdvertisingManager&>();
}

void BuyItemSlot::InitializeInternal() {
    // ShowItem passes _data through Required, while ShowPrices and the click handlers dereference
    // it directly, so this call stays first.
    ShowItem();
    ShowPrices();
    BuyItemSlotView& view = View();
    Listen(*view.closeButton, {this, &BuyItemSlot::BackButton_OnClick});
    Listen(*view.advertisingButton, {this, &BuyItemSlot::AdvertisingButton_OnClick});
    Listen(*view.ticketsButton, {this, &BuyItemSlot::TicketsButton_OnClick});
    Listen(*view.coinsButton, {this, &BuyItemSlot::CoinsButton_OnClick});
    Listen(*view.gemsButton, {this, &BuyItemSlot::GemsButton_OnClick});
    // Subscribed after ShowPrices because ResourceChanged redraws from _advertPrice, which is set
    // there.
    Keep(_bus.Subscribe<ResourcesData>({this, &BuyItemSlot::ResourceChanged}));
    UiElementBase::InitializeInternal();
}

void BuyItemSlot::DestroyInternal() {
    // The handler added by BuyItemWindow captures the window, so it is dropped with the slot.
    onItemBought.Clear();
    UiElementBase::DestroyInternal();
}

void BuyItemSlot::ShowItem() {
    const ItemData& item = Required(_data);
    BuyItemSlotView& view = View();
    view.title->text = item.gameName;
    view.itemImage->sprite = item.icon;
    Transform& image = view.itemImage->GetTransform();
    const float scale = item.buyWindowUiData.scaleFactor;
    image.SetLocalScale(Vec3(scale, scale, scale));
    image.SetLocalAngle(item.buyWindowUiData.rotationAngle);
    view.text->text = item.description;
}

// Switches on a button for each kind of price the item has. The advert and ticket labels wait
// until the loop is over, because they need both prices and the two entries may come in either
// order.
void BuyItemSlot::ShowPrices() {
    BuyItemSlotView& view = View();
    bool hasAdvertPrice = false;
    for (const ItemData::PriceData& price : _data->prices) {
        switch (price.priceType) {
            case PriceType::None: break;
            case PriceType::Coins:
                view.coinsButton->Owner().SetActive(true);
                view.coinsButtonText->text = std::to_string(price.amount);
                break;
            case PriceType::Gems:
                view.gemsButton->Owner().SetActive(true);
                view.gemsButtonText->text = std::to_string(price.amount);
                break;
            case PriceType::Ad:
                view.advertisingButton->Owner().SetActive(true);
                hasAdvertPrice = true;
                break;
            case PriceType::Tickets: view.ticketsButton->Owner().SetActive(true); break;
            default:
                throw ArgumentOutOfRangeError("priceType", fmt::format("{} has a price of no known kind", _data->id));
        }
    }
    if (hasAdvertPrice) {
        // An item with an advert price but no ticket price gets 0 as its second argument, since
        // PriceIn returns 0 for a missing kind.
        _advertPrice = AdvertPrice(PriceIn(PriceType::Ad), PriceIn(PriceType::Tickets));
        // Overrides the activation done in the loop: of the advert and ticket buttons just one
        // stays visible.
        UpdateAdsItems();
    }
    RebuildLayout(*view.buttons);
}

// Redraws what is left to pay in adverts and in tickets. A player with at least one ticket sees
// the ticket button and one with none sees the advert button, so a balance going from 1 to 0 swaps
// them.
void BuyItemSlot::UpdateAdsItems() {
    BuyItemSlotView& view = View();
    const int watched = AdvertsWatched();
    view.advertisingButtonText->text = std::to_string(_advertPrice.AdvertsLeft(watched));
    view.ticketsButtonText->text = std::to_string(_advertPrice.TicketsLeft(watched));
    const bool hasTickets = _resources.GetAmount(ResourceType::Tickets) > 0;
    view.ticketsButton->Owner().SetActive(hasTickets);
    view.advertisingButton->Owner().SetActive(!hasTickets);
    RebuildLayout(*view.buttons);
}

void BuyItemSlot::ResourceChanged(const ResourcesData& change) {
    // An item without an advert price is left alone: its _advertPrice was not filled in, and
    // UpdateAdsItems would switch on a button that it does not offer.
    if (change.resourceType == ResourceType::Tickets && PriceIn(PriceType::Ad) > 0) UpdateAdsItems();
}

void BuyItemSlot::BackButton_OnClick() {
    PlaySound(SoundName::UiClickButtonBack);
    CloseWindow();
    AnalyticsManager().SendBuyWindowClosed(_data->gameName, BuyWindowCloseReason::CloseButton);
}

void BuyItemSlot::AdvertisingButton_OnClick() {
    PlaySound(SoundName::UiButtonTapOn);
    // The click itself counts for nothing; progress is made in OnAdvertWatched, which is passed
    // along as the callback.
    ShowRewardedAdvert(_advertising, Ui(), CustomAdPlacementType::BuyItem, {this, &BuyItemSlot::OnAdvertWatched});
}

void BuyItemSlot::OnAdvertWatched() {
    const ItemData& item = *_data;
    // A second advert that ends after the unlock buys nothing more.
    if (_unlocks.IsUnlocked(item.id)) return;
    _unlocks.IncrementAdsViews(item.id);
    const int watched = AdvertsWatched();
    // Watching an advert changes no ticket balance, so the label is renewed here instead of
    // through ResourceChanged.
    View().advertisingButtonText->text = std::to_string(_advertPrice.AdvertsLeft(watched));
    AnalyticsManager().SendRewardedVideoShow(CustomAdPlacementType::BuyItem, item.gameName);
    // With a price of 3 adverts, the second leaves 2 < 3 and the window stays open; the third
    // gives 3 < 3, which is false, and the item is unlocked.
    if (watched < _advertPrice.Adverts()) return;
    _unlocks.Unlock(item.id);
    PlaySound(SoundName::UiClickButtonBack);
    CloseWindow();
    ReportPurchase(PriceType::Ad, BuyWindowCloseReason::AdBuy);
}

// Turns tickets into watched adverts, as many as PayWithTickets allows for the current count and
// balance. The payment may cover just a part of the price; the item then stays locked and the
// window open.
void BuyItemSlot::TicketsButton_OnClick() {
    PlaySound(SoundName::UiButtonTapOn);
    const ItemData& item = *_data;
    if (_unlocks.IsUnlocked(item.id)) return;
    const int watched = AdvertsWatched();
    const int balance = _resources.GetAmount(ResourceType::Tickets);
    const AdvertPrice::Payment payment = _advertPrice.PayWithTickets(watched, balance);
    if (payment.tickets <= 0) return;
    // The count changes before the balance, because the balance message makes UpdateAdsItems read
    // the count again, and the labels would otherwise show the state before the payment.
    _unlocks.ChangeAdsViews(item.id, payment.adverts);
    _resources.ChangeResource(ResourceType::Tickets, -payment.tickets);
    AnalyticsManager().SendGameValuesChanged("for_tickets_buy", ResourceType::Tickets,
                                             _resources.GetAmount(ResourceType::Tickets), -payment.tickets);
    if (AdvertsWatched() < _advertPrice.Adverts()) return; // the balance message brings back the advert button
    _unlocks.Unlock(item.id);
    View().ticketsButtonText->text = "0";
    PlaySound(SoundName::UiClickButtonBack);
    CloseWindow();
    ReportPurchase(PriceType::Tickets, BuyWindowCloseReason::TicketsBuy);
}

void BuyItemSlot::CoinsButton_OnClick() {
    OnCurrencyClickInternal(ResourceType::Coins, "soft_buy", BuyWindowCloseReason::SoftBuy);
}

void BuyItemSlot::GemsButton_OnClick() {
    OnCurrencyClickInternal(ResourceType::Gems, "hard_buy", BuyWindowCloseReason::HardBuy);
}

// The common path for coins and gems, which takes the whole price at once. With a price of 300, a
// balance of 299 returns without a purchase and a balance of 300 is enough. An item that is
// already unlocked returns earlier, so a repeated click is not charged twice.
void BuyItemSlot::OnCurrencyClickInternal(ResourceType currency, std::string_view placement,
                                          BuyWindowCloseReason reason) {
    PlaySound(SoundName::UiButtonTapOn);
    const ItemData& item = *_data;
    if (_unlocks.IsUnlocked(item.id)) return;
    // Whatever is not Coins counts as Gems here; a third currency would need its own case.
    const PriceType priceType = currency == ResourceType::Coins ? PriceType::Coins : PriceType::Gems;
    const int price = PriceIn(priceType);
    if (_resources.GetAmount(currency) < price) return;
    _resources.ChangeResource(currency, -price);
    _unlocks.Unlock(item.id);
    onItemBought();
    // The balance is read again after the charge: 500 coins less a price of 300 are reported as
    // 200 with a change of -300.
    AnalyticsManager().SendGameValuesChanged(placement, currency, _resources.GetAmount(currency), -price);
    ReportPurchase(priceType, reason);
}

void BuyItemSlot::CloseWindow() {
    Ui().CloseWindow(UiWindowType::BuyItemWindow);
}

// Call it after Unlock, so that the reported number of unlocked items includes this one. It also
// reports why the window closed, so a purchase needs no separate call for that.
void BuyItemSlot::ReportPurchase(PriceType paidWith, BuyWindowCloseReason reason) {
    AnalyticsManager().SendObjectBought(_data->gameName, _unlocks.UnlockedItemsCount(), paidWith);
    AnalyticsManager().SendBuyWindowClosed(_data->gameName, reason);
}

// The count is kept by item id in the unlocks controller and not in the slot, so a new slot for
// the same item goes on from it.
int BuyItemSlot::AdvertsWatched() const {
    return _unlocks.GetAdsViews(_data->id);
}

// Takes the first entry of the kind and gives 0 if there is none. With prices of 500 coins and 20
// gems, Gems gives 20 and Ad gives 0.
int BuyItemSlot::PriceIn(PriceType type) const {
    const auto price = std::ranges::find(_data->prices, type, &ItemData::PriceData::priceType);
    return price == _data->prices.end() ? 0 : price->amount;
}

} // namespace yard

/*
 * Declares a slot that offers one item for adverts, tickets, gems or coins, and the view that
 * holds its widgets. The view carries references and no purchase logic; the slot keeps the
 * services, the item and the advert price. The item is handed over through SetData, separately
 * from the constructor, which takes the services alone.
 */
#pragma once

#include "catalogue/CatalogueEnums.h"
#include "shell/analytics/AnalyticsEnums.h"
#include "ui/framework/UiElementBase.h"
#include "ui/windows/AdvertPrice.h"

namespace yard {

// Forward declarations are enough for types used here through references, pointers and handles;
// AdvertPrice is a value member, so its header is included.
class Image;
class ItemData;
class Label;
class MessageBus;
class RectTransform;
class ResourcesController;
class UnlockItemsController;
struct ResourcesData;

/// The price buttons are hidden in the template.
class BuyItemSlotView final : public Component, public IView {
public:
    Ref<Image> backImage;
    Ref<Button> closeButton;
    Ref<Label> title;
    Ref<Image> itemImage;
    Ref<Label> text;
    Ref<RectTransform> buttons;
    Ref<Button> advertisingButton;
    Ref<Label> advertisingButtonText;
    Ref<Button> ticketsButton;
    Ref<Label> ticketsButtonText;
    Ref<Button> gemsButton;
    Ref<Image> gemsButtonIcon;
    Ref<Label> gemsButtonText;
    Ref<Button> coinsButton;
    Ref<Image> coinsButtonIcon;
    Ref<Label> coinsButtonText;

    static void Describe(TypeBuilder<BuyItemSlotView>& type);
};

/// Shows a locked item with its prices, takes the payment and unlocks it.
class BuyItemSlot final : public UiElementBase<BuyItemSlotView> {
public:
    /// After a purchase with coins or gems.
    Event<> onItemBought;

    BuyItemSlot(ResourcesController& resources, UnlockItemsController& unlocks, MessageBus& bus,
                KelpAdvertisingManager& advertising);
    static void Describe(TypeBuilder<BuyItemSlot>& type);

    /// Before it is initialised.
    void SetData(const ItemData& item) { _data = &item; }

private:
    void InitializeInternal() override;
    void DestroyInternal() override;

    void ShowItem();
    void ShowPrices();
    void UpdateAdsItems();
    void ResourceChanged(const ResourcesData& change);

    void BackButton_OnClick();
    void AdvertisingButton_OnClick();
    void TicketsButton_OnClick();
    void CoinsButton_OnClick();
    void GemsButton_OnClick();
    // The currency, placement and close reason are parameters, so the steps need not be written
    // once for each currency.
    void OnCurrencyClickInternal(ResourceType currency, std::string_view placement, BuyWindowCloseReason reason);
    void OnAdvertWatched();

    void CloseWindow();
    void ReportPurchase(PriceType paidWith, BuyWindowCloseReason reason);
    int AdvertsWatched() const;
    /// 0 if the item has no such price.
    int PriceIn(PriceType type) const;

    // References cannot be rebound, so these services must outlive the slot.
    ResourcesController& _resources;
    UnlockItemsController& _unlocks;
    MessageBus& _bus;
    KelpAdvertisingManager& _advertising;
    // Not owned: SetData stores the address, so the item must stay alive as long as the slot uses
    // it. Null until then.
    const ItemData* _data = nullptr;
    // Until it is assigned, it stands for a price of zero adverts, with one advert per ticket, so
    // its ticket division has no zero divisor.
    AdvertPrice _advertPrice;
};

} // namespace yard

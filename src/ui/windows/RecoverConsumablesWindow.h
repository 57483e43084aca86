/*
 * Declares a window that sells a consumable's refill, and the view it draws on. A frame tick
 * drives the countdown and ticket changes refresh the buttons, while the advert and ticket
 * handlers meet in RefillIfPaid.
 */
#pragma once

#include "catalogue/ItemData.h"
#include "shell/analytics/AnalyticsEnums.h"
#include "ui/framework/CanvasUiElement.h"
#include "ui/windows/AdvertPrice.h"

namespace yard {

class ConsumablesController;
class Image;
class Label;
class MessageBus;
class ModelStorage;
class ResourcesController;
struct ResourcesData;
namespace model {
struct Consumable;
}

class RecoverBuddyWindowView final : public Component, public IView {
public:
    Ref<Label> time;
    Ref<Image> objectImage;
    Ref<Button> adButton;
    Ref<Label> adCounter;
    Ref<Button> ticketButton;
    Ref<Label> ticketCounter;
    Ref<Button> closeButton;

    static void Describe(TypeBuilder<RecoverBuddyWindowView>& type);
};

/// Counts down to a consumable's refill, and offers it at once for adverts or tickets.
class RecoverConsumablesWindow final : public CanvasUiElement<RecoverBuddyWindowView> {
public:
    RecoverConsumablesWindow(LoopManager& loop, ModelStorage& modelStorage, ConsumablesController& consumables,
                             ResourcesController& resources, MessageBus& bus, KelpAdvertisingManager& advertising);
    static void Describe(TypeBuilder<RecoverConsumablesWindow>& type);

    /// Before it is initialised.
    void SetData(const ItemData& item);

private:
    void InitializeInternal() override;

    // Runs on every frame once the window is initialised.
    void Tick();
    void UpdateButtons();
    void ResourceChanged(const ResourcesData& change);

    void AdButton_OnClick();
    void TicketButton_OnClick();
    void CloseButton_OnClick();
    void OnAdvertWatched();

    // Does nothing until the viewed adverts reach the price. The arguments only tell analytics how
    // it was paid.
    void RefillIfPaid(BuddiesRestoredReason paidWith, OutOfWindowCloseReason reason);
    void CloseWindow();
    /// The window stays open after the timed refill, but has nothing left to sell.
    bool IsFull() const;

    LoopManager& _loop;
    ModelStorage& _modelStorage;
    ConsumablesController& _consumables;
    ResourcesController& _resources;
    MessageBus& _bus;
    KelpAdvertisingManager& _advertising;
    // Not owned, and null until SetData.
    const ItemData* _itemData = nullptr;
    // A copy, taken in SetData together with the pointer.
    ItemData::NewConsumableData _consumableData;
    // Not owned. It is const because changes go through the consumables controller; the window
    // only reads the result.
    const model::Consumable* _consumable = nullptr;
    // Holds the real price only after initialisation, which derives it from the item's advert and
    // ticket numbers.
    AdvertPrice _advertPrice;
};

} // namespace yard

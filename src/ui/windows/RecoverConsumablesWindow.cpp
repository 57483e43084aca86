/*
 * Runs the window that refills a consumable, by waiting, by watching adverts or by paying tickets.
 * SetData must come first; initialisation then finds the player's record and works out the price.
 * Both ways of paying raise the same count of viewed adverts through the consumables controller,
 * then refresh the buttons and let RefillIfPaid decide whether the price is met. The record is
 * read afresh each time, so the code relies on the controller's changes showing up in it.
 */
#include "ui/windows/RecoverConsumablesWindow.h"

#include "engine/inject/MessageBus.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "framework/helpers/Errors.h"
#include "shell/Messages.h"
#include "shell/ads/KelpAdvertisingManager.h"
#include "shell/analytics/KelpAnalyticsManager.h"
#include "shell/economy/ConsumablesController.h"
#include "shell/economy/ResourcesController.h"
#include "shell/economy/TimeUtil.h"
#include "shell/model/ModelStorage.h"
#include "sound/SoundName.h"
#include "ui/framework/UiManager.h"
#include "world/loop/LoopManager.h"
#include "world/utils/TimeFormatsUtil.h"

namespace yard {

void RecoverBuddyWindowView::Describe(TypeBuilder<RecoverBuddyWindowView>& type) {
    type.Field("Time", &RecoverBuddyWindowView::time);
    type.Field("ObjectImage", &RecoverBuddyWindowView::objectImage);
    type.Field("AdButton", &RecoverBuddyWindowView::adButton);
    type.Field("AdCounter", &RecoverBuddyWindowView::adCounter);
    type.Field("TicketButton", &RecoverBuddyWindowView::ticketButton);
    type.Field("TicketCounter", &RecoverBuddyWindowView::ticketCounter);
    type.Field("CloseButton", &RecoverBuddyWindowView::closeButton);
}

RecoverConsumablesWindow::RecoverConsumablesWindow(LoopManager& loop, ModelStorage& modelStorage,
                                                   ConsumablesController& consumables, ResourcesController& resources,
                                                   MessageBus& bus, KelpAdvertisingManager& advertising)
    : _loop(loop),
      _modelStorage(modelStorage),
      _consumables(consumables),
      _resources(resources),
      _bus(bus),
      _advertising(advertising) {}

void RecoverConsumablesWindow::Describe(TypeBuilder<RecoverConsumablesWindow>& type) {
    type.Base<UiElement>();
    type.Constructor<LoopManager&, ModelStorage&, ConsumablesController&, ResourcesController&, MessageBus&,
                     KelpAdvertisingManager&>();
}

// Keeps the item's address but copies its consumable data, so the item itself must outlive the
// window.
void RecoverConsumablesWindow::SetData(const ItemData& item) {
    _itemData = &item;
    _consumableData = item.consumableData;
}

void RecoverConsumablesWindow::InitializeInternal() {
    // The pointer is null until SetData has run.
    const ItemData& item = Required(_itemData);
    Keep(_bus.Subscribe<ResourcesData>({this, &RecoverConsumablesWindow::ResourceChanged}));
    EveryFrame(_loop, {this, &RecoverConsumablesWindow::Tick});
    RecoverBuddyWindowView& view = View();
    Listen(*view.adButton, {this, &RecoverConsumablesWindow::AdButton_OnClick});
    Listen(*view.ticketButton, {this, &RecoverConsumablesWindow::TicketButton_OnClick});
    Listen(*view.closeButton, {this, &RecoverConsumablesWindow::CloseButton_OnClick});
    _consumable = _consumables.GetConsumable(item.id);
    // Tick and the button handlers use the record without a null test, so a missing one has to
    // stop initialisation here.
    if (!_consumable) throw KeyNotFoundError(fmt::format("The player has no record of the consumable {}", item.id));
    view.objectImage->sprite = item.icon;
    // Must precede UpdateButtons, which asks the price how many tickets are left.
    _advertPrice = AdvertPrice(_consumableData.adToRecover, _consumableData.ticketsToRecover);
    UpdateButtons();
    WindowElement::InitializeInternal();
}

void RecoverConsumablesWindow::UpdateButtons() {
    RecoverBuddyWindowView& view = View();
    const int watched = _consumable->adsViewed;
    // With one advert watched of three needed, this reads 1/3.
    view.adCounter->text = fmt::format("{}/{}", watched, _consumableData.adToRecover);
    view.ticketCounter->text = std::to_string(_advertPrice.TicketsLeft(watched));
    // Exactly one of the two buttons is active. A single ticket is enough to swap the advert
    // button for the ticket button, even if the full price is higher.
    const bool hasTickets = _resources.GetAmount(ResourceType::Tickets) > 0;
    view.ticketButton->Owner().SetActive(hasTickets);
    view.adButton->Owner().SetActive(!hasTickets);
}

void RecoverConsumablesWindow::Tick() {
    // The configured time is multiplied by 60 to get seconds. With a recoveryTime of 30 and a
    // timeStamp of 1000, recovery ends at 2800, so at 2500 there are 300 seconds left.
    const auto recovery = static_cast<std::int64_t>(_consumableData.recoveryTime * 60);
    const std::int64_t remaining = recovery + _consumable->timeStamp - TimeUtil::GetUnixTime();
    // Zero is still shown as a time. Below zero, or once the count is full, the time label is left
    // as it is and the counters and buttons are refreshed on each frame instead.
    if (remaining < 0 || IsFull()) {
        UpdateButtons();
        return;
    }
    View().time->text = TimeFormatsUtil::OptHhMmSs(remaining, ":", ":", "");
}

void RecoverConsumablesWindow::ResourceChanged(const ResourcesData& change) {
    // The buttons depend on no other currency.
    if (change.resourceType == ResourceType::Tickets) UpdateButtons();
}

bool RecoverConsumablesWindow::IsFull() const {
    return _consumable->count >= _consumableData.maxAvailable;
}

void RecoverConsumablesWindow::AdButton_OnClick() {
    PlaySound(SoundName::UiButtonTapOn);
    // The buttons stay on screen after a timed refill, so each handler has to check for itself.
    if (IsFull()) return;
    // Nothing is counted here; the count changes only when the callback runs.
    ShowRewardedAdvert(_advertising, Ui(), CustomAdPlacementType::BuddyRecover,
                       {this, &RecoverConsumablesWindow::OnAdvertWatched});
}

void RecoverConsumablesWindow::OnAdvertWatched() {
    // The count may have refilled by itself while the advert played.
    if (IsFull()) return;
    // Comes before the refresh and the refill check, since both read the new count from the
    // record.
    _consumables.ChangeAdsViewedCount(_itemData->id, 1);
    UpdateButtons();
    AnalyticsManager().SendRewardedVideoShow(CustomAdPlacementType::BuddyRecover, _itemData->id);
    RefillIfPaid(BuddiesRestoredReason::Ad, OutOfWindowCloseReason::Ad);
}

void RecoverConsumablesWindow::TicketButton_OnClick() {
    PlaySound(SoundName::UiButtonTapOn);
    if (IsFull()) return;
    const int balance = _resources.GetAmount(ResourceType::Tickets);
    // The payment holds two separate numbers: the tickets to take and the adverts they stand for.
    const AdvertPrice::Payment payment = _advertPrice.PayWithTickets(_consumable->adsViewed, balance);
    // Leaves before anything has changed if the balance buys nothing.
    if (payment.tickets <= 0) return;
    // The adverts are credited before the tickets are taken, so a refresh through ResourceChanged
    // already finds the new count.
    _consumables.ChangeAdsViewedCount(_itemData->id, payment.adverts);
    _resources.ChangeResource(ResourceType::Tickets, -payment.tickets);
    // The balance is read after the charge, and the change is reported as a negative number.
    AnalyticsManager().SendGameValuesChanged("for_tickets_buy", ResourceType::Tickets,
                                             _resources.GetAmount(ResourceType::Tickets), -payment.tickets);
    UpdateButtons();
    RefillIfPaid(BuddiesRestoredReason::Tickets, OutOfWindowCloseReason::Tickets);
}

void RecoverConsumablesWindow::RefillIfPaid(BuddiesRestoredReason paidWith, OutOfWindowCloseReason reason) {
    // The match is exact: with adToRecover at 3, a count of 2 returns and a count of 3 refills. A
    // payment must therefore land on the number and not pass it.
    if (_consumable->adsViewed != _consumableData.adToRecover) return;
    _consumables.RestoreMaxCount(_itemData->id);
    CloseWindow();
    AnalyticsManager().SendAllBuddiesRestored(_itemData->id, paidWith);
    AnalyticsManager().SendOutOfBuddyWindowClosed(_itemData->id, reason);
}

void RecoverConsumablesWindow::CloseButton_OnClick() {
    CloseWindow();
    AnalyticsManager().SendOutOfBuddyWindowClosed(_itemData->id, OutOfWindowCloseReason::CloseButton);
}

// Shared by the close button and a completed refill; each caller reports its own reason. The
// window type differs from the class name.
void RecoverConsumablesWindow::CloseWindow() {
    PlaySound(SoundName::UiPopUpClose);
    Ui().CloseWindow(UiWindowType::RecoverBuddyWindow);
}

} // namespace yard

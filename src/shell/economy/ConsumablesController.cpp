/*
 * Changes the counts and the watched adverts of consumables in the model, within the limits that
 * the catalogue sets. Changes by a difference and refills both end in SetAmount, which checks the
 * range, writes the count, stamps the time if it is 0 and then publishes the change. Advert views
 * have a setter of their own and publish nothing. Lookups by id go through Find, which logs a
 * miss.
 */
#include "shell/economy/ConsumablesController.h"

#include "catalogue/MenuItemsConfig.h"
#include "engine/inject/MessageBus.h"
#include "engine/reflect/TypeBuilder.h"
#include "shell/Messages.h"
#include "shell/economy/TimeUtil.h"
#include "world/ports/IConfigs.h"

namespace yard {

void ConsumablesController::Describe(TypeBuilder<ConsumablesController>& type) {
    type.Constructor<const IConfigs&, MessageBus&>();
}

model::Consumable* ConsumablesController::Find(const std::string& id) const {
    model::Consumable* consumable = Model().consumablesDict.Find(id);
    if (!consumable) Log::Error("Consumable with id: {} doesn't exist", id);
    return consumable;
}

// The callers run Find first, so an id that the model lacks is turned away before the catalogue is
// asked for it.
const ItemData::NewConsumableData& ConsumablesController::LimitsOf(const std::string& id) const {
    return Required(_configs.GetMenuItemsConfig().GetConsumableData(id)).consumableData;
}

bool ConsumablesController::CheckQuantity(const std::string& id, int amount) const {
    const model::Consumable* consumable = Find(id);
    // With 3 left, -3 passes and -4 does not. Only the lower bound is tested here; SetAmount
    // refuses a result above the maximum.
    return consumable && (amount > 0 || consumable->count + amount >= 0);
}

void ConsumablesController::ChangeCount(const std::string& id, int amount) {
    if (CheckQuantity(id, amount)) SetAmount(id, Find(id)->count + amount);
}

void ConsumablesController::SetAmount(const std::string& id, int amount) {
    model::Consumable* consumable = Find(id);
    if (!consumable) return;
    if (amount < 0)
        return Log::Error("Attempt to set amount: {0} to Consumable with id: {1} less than zero.", amount, id);
    const int maximum = LimitsOf(id).maxAvailable;
    if (amount > maximum) {
        return Log::Error("Attempt to set amount: {0} to Consumable with id: {1} more than maxAvailable.", amount, id);
    }

    const int old = std::exchange(consumable->count, amount);
    // Recovery is timed from this stamp, so it is written before the message goes out and
    // listeners already find the new one.
    if (amount == 0) SetCurrentTimestamp(id);
    // A full count drops the advert progress made towards the next refill.
    if (amount == maximum) consumable->adsViewed = 0;
    _bus.Publish(ConsumableModelData{id, old, amount});
}

void ConsumablesController::RestoreMaxCount(const std::string& id) {
    if (Find(id)) SetAmount(id, LimitsOf(id).maxAvailable);
}

void ConsumablesController::SetCurrentTimestamp(const std::string& id) {
    if (model::Consumable* consumable = Find(id)) consumable->timeStamp = TimeUtil::GetUnixTime();
}

void ConsumablesController::ChangeAdsViewedCount(const std::string& id, int amount) {
    const model::Consumable* consumable = Find(id);
    if (!consumable) return;
    // Coming back to 0 views, such as 2 changed by -2, renews the same stamp that running out
    // sets.
    if (consumable->adsViewed + amount == 0) SetCurrentTimestamp(id);
    SetAdsViewedAmount(id, consumable->adsViewed + amount);
}

void ConsumablesController::SetAdsViewedAmount(const std::string& id, int amount) {
    model::Consumable* consumable = Find(id);
    if (!consumable) return;
    if (amount < 0) {
        Log::Error("Attempt to set AdsViewed: {0} to Consumable with ID: {1} less than zero.", amount, id);
    } else if (amount > LimitsOf(id).adToRecover) {
        Log::Error("Attempt to set AdsViewed: {0} to Consumable with ID: {1} more than AdToRecover.", amount, id);
    } else {
        consumable->adsViewed = amount;
    }
}

} // namespace yard

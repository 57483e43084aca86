/*
 * Refills consumables by time, in two ways. While the game loop runs, Tick looks for a waiting
 * item whose recovery time has passed and refills it. When the game regains the focus, items below
 * their maximum get a share for the time since their stamp; losing the focus or quitting stamps
 * the partly used ones, which gives that share its starting point. The list of waiting items
 * follows the controller's change messages, so refills made here come back through
 * OnConsumableCountChanged too.
 */
#include "shell/economy/ConsumablesManager.h"

#include "catalogue/MenuItemsConfig.h"
#include "engine/core/Math.h"
#include "engine/inject/MessageBus.h"
#include "engine/reflect/TypeBuilder.h"
#include "shell/Messages.h"
#include "shell/analytics/KelpAnalyticsManager.h"
#include "shell/economy/ConsumablesController.h"
#include "shell/economy/TimeUtil.h"
#include "world/loop/LoopManager.h"
#include "world/ports/IConfigs.h"

namespace yard {

namespace {

float RecoverySeconds(const ItemData& item) {
    // The recovery time is kept in minutes: 30 gives 1800 seconds.
    return item.consumableData.recoveryTime * 60.0f;
}

} // namespace

ConsumablesManager::ConsumablesManager(const IConfigs& configs, ConsumablesController& controller, MessageBus& bus,
                                       LoopManager& loopManager, KelpAnalyticsManager& analytics)
    : _configs(configs), _controller(controller), _loopManager(loopManager), _analytics(analytics) {
    _subscriptions.push_back(
        bus.Subscribe<EmptyData>(EventType::ApplicationFocusOn, [this](auto&) { OnApplicationFocusOn(); }));
    for (const EventType event : {EventType::ApplicationFocusOff, EventType::ApplicationQuit}) {
        _subscriptions.push_back(bus.Subscribe<EmptyData>(event, [this](auto&) { StampPartlyUsed(); }));
    }
    _subscriptions.push_back(bus.Subscribe<ConsumableModelData>({this, &ConsumablesManager::OnConsumableCountChanged}));
}

void ConsumablesManager::Describe(TypeBuilder<ConsumablesManager>& type) {
    type.Constructor<const IConfigs&, ConsumablesController&, MessageBus&, LoopManager&, KelpAnalyticsManager&>();
}

void ConsumablesManager::Initialize() {
    for (const auto& item : _configs.GetMenuItemsConfig().consumables) {
        if (!item->isConsumable) continue;
        _consumableDatas.push_back(item.get());
        // An item that is already at 0 when loaded publishes no change, so it has to be listed
        // here to be refilled by Tick.
        if (CountOf(*item) == 0) _emptyConsumables.push_back(item.get());
    }
    _loopManager.LoopOn({this, &ConsumablesManager::Tick}, LoopType::Tick);
}

void ConsumablesManager::Dispose() {
    _subscriptions.clear();
    _loopManager.LoopOff({this, &ConsumablesManager::Tick}, LoopType::Tick);
}

int ConsumablesManager::CountOf(const ItemData& item) const {
    return Required(_controller.GetConsumable(item.id)).count;
}

float ConsumablesManager::SecondsSinceStamp(const ItemData& item) const {
    // A clock that was set back takes nothing away.
    const std::int64_t elapsed = TimeUtil::GetUnixTime() - Required(_controller.GetConsumable(item.id)).timeStamp;
    // The difference is taken in whole seconds before the cast: floats near 1.7 billion lie 128
    // apart, too coarse for subtracting two stamps.
    return static_cast<float>(std::max<std::int64_t>(elapsed, 0));
}

void ConsumablesManager::Restore(const ItemData& item) {
    _controller.RestoreMaxCount(item.id);
    _analytics.SendAllBuddiesRestored(item.id, BuddiesRestoredReason::Time);
}

void ConsumablesManager::Tick() {
    const auto isDue = [this](const ItemData* item) { return RecoverySeconds(*item) <= SecondsSinceStamp(*item); };
    // Refills at most one item per tick, because its change message can erase it from the very
    // list being searched. Others that are due wait for the next ticks.
    if (const auto due = std::ranges::find_if(_emptyConsumables, isDue); due != _emptyConsumables.end()) Restore(**due);
}

void ConsumablesManager::OnConsumableCountChanged(const ConsumableModelData& change) {
    const ItemData& item = Required(_configs.GetMenuItemsConfig().GetConsumableData(change.name));
    // Only a full count ends the wait: an item raised from 0 to 2 of 5 stays listed and is still
    // refilled by Tick.
    if (change.newAmount == item.consumableData.maxAvailable) {
        std::erase(_emptyConsumables, &item);
    } else if (change.newAmount == 0) {
        // Setting 0 again must not list an item twice. Items are compared by address, so the
        // catalogue has to hand out the same objects that Initialize stored.
        if (std::ranges::count(_emptyConsumables, &item) == 0) _emptyConsumables.push_back(&item);
        _analytics.SendAllBuddiesDestroyed(item.id);
    }
}

void ConsumablesManager::StampPartlyUsed() {
    for (const ItemData* item : _consumableDatas) {
        const int count = CountOf(*item);
        // Empty items keep the stamp from when they ran out; renewing it here would restart their
        // wait with each loss of focus.
        if (count != 0 && count != item->consumableData.maxAvailable) _controller.SetCurrentTimestamp(item->id);
    }
}

void ConsumablesManager::OnApplicationFocusOn() {
    for (const ItemData* item : _consumableDatas) {
        const int maximum = item->consumableData.maxAvailable;
        const int missing = maximum - CountOf(*item);
        if (missing == 0) continue;

        // With a maximum of 5, a recovery of 600 seconds and 250 elapsed, 250 / 600 * 5 is 2.08,
        // so 2 are earned. If 4 are left, only 1 is missing and the smaller number is added, since
        // SetAmount would refuse a count of 6.
        const float elapsed = SecondsSinceStamp(*item);
        if (RecoverySeconds(*item) < elapsed) {
            Restore(*item);
        } else if (const int earned = FloorToInt(elapsed / RecoverySeconds(*item) * static_cast<float>(maximum))) {
            _controller.ChangeCount(item->id, std::min(earned, missing));
        }
    }
}

} // namespace yard

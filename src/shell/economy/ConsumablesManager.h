#pragma once

#include "engine/core/Object.h"
#include "engine/core/Subscription.h"
#include "engine/reflect/TypeInfo.h"

namespace yard {

class ConsumablesController;
class IConfigs;
class ItemData;
class KelpAnalyticsManager;
class LoopManager;
class MessageBus;
struct ConsumableModelData;

/// Refills consumables over time: an empty one wholly, once its recovery time has passed, and a partly used one in
/// proportion to the time that the game spent without the focus.
class ConsumablesManager final : public Object, public IDisposable {
public:
    ConsumablesManager(const IConfigs& configs, ConsumablesController& controller, MessageBus& bus,
                       LoopManager& loopManager, KelpAnalyticsManager& analytics);
    static void Describe(TypeBuilder<ConsumablesManager>& type);

    /// After the controller has been given its part of the model.
    void Initialize();
    void Dispose() override;

private:
    void Tick();
    void OnConsumableCountChanged(const ConsumableModelData& change);
    void OnApplicationFocusOn();
    void StampPartlyUsed();
    void Restore(const ItemData& item);
    int CountOf(const ItemData& item) const;
    float SecondsSinceStamp(const ItemData& item) const;

    const IConfigs& _configs;
    ConsumablesController& _controller;
    LoopManager& _loopManager;
    KelpAnalyticsManager& _analytics;
    /// The catalogue's consumables; saved ones that it no longer has are left alone.
    std::vector<const ItemData*> _consumableDatas;
    /// Those that wait for their recovery, in the order they ran out.
    std::vector<const ItemData*> _emptyConsumables;
    std::vector<Subscription> _subscriptions;
};

} // namespace yard

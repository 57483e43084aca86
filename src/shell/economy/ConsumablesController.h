#pragma once

#include "catalogue/ItemData.h"
#include "shell/model/BaseModelController.h"

namespace yard {

class IConfigs;
class MessageBus;

/// The counts of the consumable characters. Every change of a count publishes ConsumableModelData.
/// An unknown id, or a value out of range, is logged and changes nothing.
class ConsumablesController final : public BaseModelController<model::Consumables> {
public:
    ConsumablesController(const IConfigs& configs, MessageBus& bus) : _configs(configs), _bus(bus) {}
    static void Describe(TypeBuilder<ConsumablesController>& type);

    const model::Consumable* GetConsumable(const std::string& id) const { return Find(id); }
    /// Whether ChangeCount would be let through.
    bool CheckQuantity(const std::string& id, int amount) const;
    /// Taking more than there is does nothing, silently.
    void ChangeCount(const std::string& id, int amount);
    void SetAmount(const std::string& id, int amount);
    void RestoreMaxCount(const std::string& id);
    void SetCurrentTimestamp(const std::string& id);
    void ChangeAdsViewedCount(const std::string& id, int amount);
    void SetAdsViewedAmount(const std::string& id, int amount);

private:
    model::Consumable* Find(const std::string& id) const;
    const ItemData::NewConsumableData& LimitsOf(const std::string& id) const;

    const IConfigs& _configs;
    MessageBus& _bus;
};

} // namespace yard

#pragma once

#include "shell/model/BaseModelController.h"
#include "world/ports/IWallet.h"

namespace yard {

class MessageBus;

/// The balances of coins, gems and tickets. Any other resource type throws.
class ResourcesController final : public BaseModelController<model::Resources>, public IWallet {
public:
    explicit ResourcesController(MessageBus& bus) : _bus(bus) {}
    static void Describe(TypeBuilder<ResourcesController>& type);

    int GetAmount(ResourceType type) const override { return Balance(type); }
    /// Whether ChangeResource would go through.
    bool CheckResource(ResourceType type, int amount) const;
    /// Publishes ResourcesData, also for a change of 0.
    void ChangeResource(ResourceType type, int amount) override;

private:
    int& Balance(ResourceType type) const;

    MessageBus& _bus;
};

} // namespace yard

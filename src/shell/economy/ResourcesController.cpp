/*
 * Checks and applies changes to the balances in the model, then publishes the old and the new
 * value.
 */
#include "shell/economy/ResourcesController.h"

#include "engine/inject/MessageBus.h"
#include "engine/reflect/TypeBuilder.h"
#include "shell/Messages.h"

namespace yard {

void ResourcesController::Describe(TypeBuilder<ResourcesController>& type) {
    type.Constructor<MessageBus&>();
}

int& ResourcesController::Balance(ResourceType type) const {
    switch (type) {
        case ResourceType::Coins: return Model().coins;
        case ResourceType::Gems: return Model().gems;
        case ResourceType::Tickets: return Model().tickets;
        default: throw std::out_of_range("type");
    }
}

bool ResourcesController::CheckResource(ResourceType type, int amount) const {
    // With 50 coins, -50 passes and -51 does not.
    return amount >= 0 || std::int64_t{Balance(type)} + amount >= 0;
}

void ResourcesController::ChangeResource(ResourceType type, int amount) {
    if (!CheckResource(type, amount)) return;
    int& balance = Balance(type);
    const int old = balance;
    // Added in 64 bits and then capped, so that a gain cannot wrap round: 2147483000 plus 1000
    // gives 2147483647, and the message carries that capped balance.
    balance = static_cast<int>(std::min<std::int64_t>(std::int64_t{old} + amount, std::numeric_limits<int>::max()));
    _bus.Publish(ResourcesData{type, old, balance});
}

} // namespace yard

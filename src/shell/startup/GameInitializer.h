#pragma once

#include "engine/core/Subscription.h"
#include "engine/reflect/TypeInfo.h"

namespace yard {

class MessageBus;

/// Hands the entry and exit of each game state to that state's initializer.
class GameInitializer final : public IDisposable {
public:
    explicit GameInitializer(MessageBus& bus);
    static void Describe(TypeBuilder<GameInitializer>& type);

    void Dispose() override { _watchingStates.Dispose(); }

private:
    Subscription _watchingStates;
};

} // namespace yard

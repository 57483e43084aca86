/*
 * Listens on the message bus for state changes and hands each one to the initializer singleton
 * tied to that state: RootInitializer for bootstrap, InGameInitializer for the sandbox. The
 * handler runs for as long as the subscription made in the constructor lives. Each singleton has
 * to be constructed before its state is announced, because it is reached through a static
 * reference that its own constructor sets.
 */
#include "shell/startup/GameInitializer.h"

#include "engine/inject/MessageBus.h"
#include "engine/reflect/TypeRegistry.h"
#include "shell/startup/InGameInitializer.h"
#include "shell/startup/RootInitializer.h"
#include "shell/states/GameStateManager.h"

namespace yard {

namespace {

/// Null for the states that have no work of their own.
BaseInitializer* InitializerOf(const IState& state) {
    if (dynamic_cast<const BootstrapState*>(&state)) return &RootInitializer::Instance();
    if (dynamic_cast<const InGameState*>(&state)) return &InGameInitializer::Instance();
    // Both are announced on the same bus as inner states of InGameState, so they need an explicit
    // null. A state type that is missing from this function throws.
    if (dynamic_cast<const PlayState*>(&state) || dynamic_cast<const PauseState*>(&state)) return nullptr;
    throw std::invalid_argument("Wrong State type = " + DynamicTypeOf(state).fullName);
}

void MessageReceived(const StateData& data) {
    BaseInitializer* initializer = InitializerOf(data.state);
    if (!initializer) return;
    switch (data.methodType) {
        case StateMethodType::OnEnter: return initializer->Initialize();
        case StateMethodType::OnExit: return initializer->OnStateChanged();
    }
    throw std::invalid_argument("StateMethodType with wrong type.");
}

} // namespace

GameInitializer::GameInitializer(MessageBus& bus) : _watchingStates(bus.Subscribe<StateData>(&MessageReceived)) {}

void GameInitializer::Describe(TypeBuilder<GameInitializer>& type) {
    type.Constructor<MessageBus&>();
}

} // namespace yard

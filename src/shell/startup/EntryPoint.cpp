/*
 * Starts the game and passes the application's focus and quit events on to the message bus.
 * Injection through Construct has to come before OnCreate, which enters the first state and sets
 * everything else going.
 */
#include "shell/startup/EntryPoint.h"

#include "engine/core/Ref.h"
#include "engine/inject/MessageBus.h"
#include "shell/Messages.h"
#include "shell/startup/GameInitializer.h"
#include "shell/states/GameStateManager.h"

namespace yard {

void EntryPoint::Describe(TypeBuilder<EntryPoint>& type) {
    // The loader's components must be awake before the start-up talks to them.
    type.ExecutionOrder(1);
    type.Inject(&EntryPoint::Construct);
}

// The GameInitializer is not used here; naming it as a parameter makes the container supply one
// before the first state is set.
void EntryPoint::Construct(GameStateManager& gameStateManager, GameInitializer&, MessageBus& bus) {
    _gameStateManager = &gameStateManager;
    _bus = &bus;
}

void EntryPoint::OnCreate() {
    // Required states the precondition that injection has taken place.
    Required(_gameStateManager).SetState<BootstrapState>();
}

void EntryPoint::OnFocus(bool focused) {
    Required(_bus).Publish(focused ? EventType::ApplicationFocusOn : EventType::ApplicationFocusOff, EmptyData());
}

void EntryPoint::OnQuit() {
    Required(_bus).Publish(EventType::ApplicationQuit, EmptyData());
}

} // namespace yard

#pragma once

#include "engine/scene/Component.h"

namespace yard {

class GameInitializer;
class GameStateManager;
class MessageBus;

/// Starts the state machine, and turns the engine's focus and quit into the shell's keyed events.
/// Sits beside the root scope.
class EntryPoint final : public Component {
public:
    static void Describe(TypeBuilder<EntryPoint>& type);
    /// Asking for the initializer is what brings it into being, in time to hear the first state.
    void Construct(GameStateManager& gameStateManager, GameInitializer& gameInitializer, MessageBus& bus);

private:
    void OnCreate() override;
    void OnFocus(bool focused) override;
    void OnQuit() override;

    GameStateManager* _gameStateManager = nullptr;
    MessageBus* _bus = nullptr;
};

} // namespace yard

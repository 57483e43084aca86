#pragma once

#include "shell/states/BaseState.h"
#include "world/ports/IPlayState.h"

namespace yard {

/// The first scene starts the services.
class BootstrapState final : public BaseState {};

class PlayState final : public BaseState {};

class PauseState final : public BaseState {};

class InGameStateManager final : public BaseStateManager {};

/// The sandbox runs; inside, it is playing or paused. The run ends in this state.
class InGameState final : public HierarchicalBaseState {
public:
    void OnEnter() override;
};

/// The top of the state hierarchy.
class GameStateManager final : public BaseStateManager, public IPlayState {
public:
    /// Null until the sandbox has been entered.
    InGameState* InGame() const { return dynamic_cast<InGameState*>(CurrentState()); }
    bool IsPlaying() const override { return InGame() && dynamic_cast<PlayState*>(InGame()->InternalState()); }
    bool IsPaused() const override { return InGame() && dynamic_cast<PauseState*>(InGame()->InternalState()); }
};

} // namespace yard

/*
 * Announces the in-game state first, so setup precedes the inner PlayState.
 */
#include "shell/states/GameStateManager.h"

namespace yard {

void InGameState::OnEnter() {
    HierarchicalBaseState::OnEnter();
    SetInternalStateManager<InGameStateManager>();
    SetInternalState<PlayState>();
}

} // namespace yard

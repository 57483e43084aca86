/*
 * Offers the time control port, through which others such as the shooting gesture ask whether the
 * game is paused. Both modes are toggles, so a caller that wants a certain mode has to check the
 * current one first.
 */
#pragma once

#include "engine/reflect/TypeInfo.h"
#include "world/ports/ITimeControl.h"

namespace yard {

class GameStateManager;
class SoundManagerWrapper;

/// Owns the simulation's time. Entering pause or slow motion first leaves the other.
class TimeService final : public ITimeControl {
public:
    TimeService(GameStateManager& states, SoundManagerWrapper& sounds) : _states(states), _sounds(sounds) {}
    static void Describe(TypeBuilder<TimeService>& type);

    bool IsSlowMotionEnabled() const override { return _isSlowMotionEnabled; }
    bool IsGamePaused() const override { return _isGamePaused; }
    void ToggleSlowMotion() override;
    void TogglePause() override;

private:
    GameStateManager& _states;
    SoundManagerWrapper& _sounds;
    // Never true together with _isGamePaused once a toggle has returned; both false means normal
    // speed.
    bool _isSlowMotionEnabled = false;
    bool _isGamePaused = false;
};

} // namespace yard

/*
 * Switches the simulation between normal speed, slow motion and pause, keeping the engine's time
 * scale, the game sounds and the in-game state in step. Each toggle first calls the other if that
 * mode is on, which returns everything to normal speed before the new mode is applied.
 */
#include "shell/services/TimeService.h"

#include "engine/core/Time.h"
#include "interaction/legacy_ui/NotificationControllerBehaviour.h"
#include "interaction/preferences/PreferencesManager.h"
#include "shell/states/GameStateManager.h"
#include "sound/SoundManagerWrapper.h"
#include "world/World.h"

namespace yard {

void TimeService::Describe(TypeBuilder<TimeService>& type) {
    type.Constructor<GameStateManager&, SoundManagerWrapper&>();
}

void TimeService::ToggleSlowMotion() {
    // The calls cannot go round in circles: at most one flag is set, and TogglePause finds slow
    // motion off.
    if (_isGamePaused) TogglePause();
    _isSlowMotionEnabled = !_isSlowMotionEnabled;
    NotificationControllerBehaviour::Show(_isSlowMotionEnabled ? "Slow motion enabled" : "Slow motion disabled");

    // The preference is a percentage, so 25 gives a scale of 0.25. It is read only here, so a
    // change takes effect the next time slow motion is switched on.
    const float currentTimeScale = _isSlowMotionEnabled ? PreferencesManager::Current().slowMotionSpeed / 100.0f : 1.0f;
    Time::SetScale(currentTimeScale);
    _sounds.SetSoundsSpeed(SoundGroupType::Game, currentTimeScale);
}

void TimeService::TogglePause() {
    // Must come before the scale is set below, because leaving slow motion sets it to 1 and would
    // undo the pause.
    if (_isSlowMotionEnabled) ToggleSlowMotion();
    _isGamePaused = !_isGamePaused;
    Time::SetScale(_isGamePaused ? 0.0f : 1.0f);
    World::main->TogglePaused();

    // Pausing is meant for the in-game state only, whose inner state is switched along with the
    // clock.
    InGameState& inGame = Required(_states.InGame());
    if (_isGamePaused) {
        inGame.SetInternalState<PauseState>();
        _sounds.PauseAllSounds(SoundGroupType::Game);
    } else {
        inGame.SetInternalState<PlayState>();
        _sounds.UnpauseAllSounds(SoundGroupType::Game);
    }
}

} // namespace yard

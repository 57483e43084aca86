/*
 * Turns the spread of two fingers into shots of the held weapon. The loop manager calls Tick,
 * which looks for a weapon in the current tool's selection and passes it to Aim; Aim measures the
 * gesture, updates the readings others can query and fires. Without two touches and a weapon the
 * readings are reset.
 */
#include "shell/services/ShootingManager.h"

#include "devices/activation/UseSignal.h"
#include "devices/weapons/Shootingcontroller.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneObject.h"
#include "interaction/tools/ToolBase.h"
#include "interaction/tools/ToolManager.h"
#include "shell/configs/ConfigsStorage.h"
#include "shell/configs/ShootingInputConfig.h"
#include "world/loop/LoopManager.h"
#include "world/physical/PhysicalBeh.h"
#include "world/ports/ITimeControl.h"
#include "world/utils/Utils.h"

namespace yard {

ShootingManager::ShootingManager(ToolManager& toolManager, LoopManager& loopManager, const ConfigsStorage& configs,
                                 const ITimeControl& time)
    : _toolManager(toolManager), _loopManager(loopManager), _configs(configs), _time(time) {
    // The loop now holds a delegate to this object, so Dispose must run before the object goes; it
    // has to name the same method and loop type.
    _loopManager.LoopOn({this, &ShootingManager::Tick}, LoopType::Tick);
}

void ShootingManager::Describe(TypeBuilder<ShootingManager>& type) {
    type.Constructor<ToolManager&, LoopManager&, const ConfigsStorage&, const ITimeControl&>();
}

void ShootingManager::Dispose() {
    _loopManager.LoopOff({this, &ShootingManager::Tick}, LoopType::Tick);
}

float ShootingManager::FiringDistance() const {
    // The configured distance is a fraction of the screen's width, which makes the gesture scale
    // with the display: 0.2 on a screen 1000 pixels wide gives 200 pixels.
    return _configs.GetShootingInputConfig().minTouchDistance * Screen::Size().x;
}

void ShootingManager::Tick() {
    // A pause leaves the readings as the last running tick set them.
    if (_time.IsGamePaused()) return;
    // Exactly two touches count; a third finger ends the gesture as surely as lifting one.
    const ToolBase* tool = Input::TouchCount() == 2 ? _toolManager.CurrentTool() : nullptr;
    PhysicalBeh* held = tool ? tool->activeSingleSelected.Get() : nullptr;
    if (Shootingcontroller* weapon = held ? held->GetComponent<Shootingcontroller>() : nullptr)
        return Aim(*held, *weapon);

    // The direction is not reset, so IsShootingRight keeps the last aim after the gesture.
    _isActive = _isShooting = false;
    _touchDistance = 0;
}

void ShootingManager::Aim(PhysicalBeh& held, Shootingcontroller& weapon) {
    _isActive = true;
    _touchDistance = Distance(Input::TouchAt(0).position, Input::TouchAt(1).position);
    const float rightwards = weapon.GetTransform().Right().x;
    // A mirrored weapon fires against its transform's right axis, so the test is reversed: with a
    // right axis of x = -1 a mirrored weapon shoots right and an ordinary one left. Straight up or
    // down, x = 0, counts as right for both.
    _isShootingRight = held.isMirrored ? rightwards <= 0 : rightwards >= 0;

    // A spread of exactly the firing distance already fires.
    _isShooting = _touchDistance >= FiringDistance();
    if (!_isShooting) return;
    // Both calls are repeated on every tick of the spread: the held object gets a use signal as
    // from the player, then the weapon is asked to shoot.
    Utils::Activations::SendOnce(UseSignal::FromPlayer(), held);
    weapon.Shoot();
}

} // namespace yard

/*
 * Watches the body's speed each frame and plays one random sound when it passes the high
 * threshold. The flag _canPlay then blocks further sounds until the swing slows down or the reset
 * time runs out.
 */
#include "devices/melee/SwingWeaponBehaviour.h"

#include "engine/physics/Rigidbody.h"
#include "sound/SoundManagerWrapper.h"
#include "world/utils/UtilsObjects.h"

namespace yard {

void SwingWeaponBehaviour::Describe(TypeBuilder<SwingWeaponBehaviour>& type) {
    type.Field("swingThreshHigh", &SwingWeaponBehaviour::swingThreshHigh);
    type.Field("swingThreshLow", &SwingWeaponBehaviour::swingThreshLow);
    type.Field("swingDurationReset", &SwingWeaponBehaviour::swingDurationReset);
    type.Field("swingSounds", &SwingWeaponBehaviour::swingSounds);
    type.Inject(&SwingWeaponBehaviour::Construct);
}

void SwingWeaponBehaviour::OnStart() {
    _body = RequireComponent<Rigidbody>();
}

void SwingWeaponBehaviour::OnFrame() {
    const float speed = Length(_body->Velocity());
    if (_canPlay && speed > swingThreshHigh) {
        _sounds->Play(Utils::PickRandom(swingSounds));
        _lastSwingTime = Time::Now();
        _canPlay = false;
    }
    // Tested after the sound, with its time just stored. At the default settings a steady speed of
    // 5 sounds again after one second.
    if (speed < swingThreshLow || Time::Now() - _lastSwingTime > swingDurationReset) _canPlay = true;
}

} // namespace yard

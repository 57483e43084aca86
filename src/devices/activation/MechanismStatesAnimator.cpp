/*
 * Keeps two flags, on and damaged, and plays the clip that belongs to their combination.
 * Activation sets one flag and the events of the damagable component set the other; each change
 * goes through PlayCurrentLook, so neither flag overwrites the other.
 */
#include "devices/activation/MechanismStatesAnimator.h"

#include "engine/tween/Animator.h"
#include "world/destruction/DamagableMachanism.h"

namespace yard {

void MechanismStatesAnimator::Describe(TypeBuilder<MechanismStatesAnimator>& type) {
    type.Field("deactivated", &MechanismStatesAnimator::deactivated);
    type.Field("activated", &MechanismStatesAnimator::activated);
    type.Field("deactivatedDamaged", &MechanismStatesAnimator::deactivatedDamaged);
    type.Field("activatedDamaged", &MechanismStatesAnimator::activatedDamaged);
}

void MechanismStatesAnimator::OnStart() {
    _animator = RequireComponent<Animator>();
    _damagable = GetComponent<DamagableMachanism>();
    // A machine that cannot be damaged has no such component and keeps to the two undamaged clips.
    if (_damagable) {
        _damagable->onDamaged += {this, [this] { SetDamaged(true); }};
        _damagable->onRepaired += {this, [this] { SetDamaged(false); }};
    }
    PlayCurrentLook();
}

void MechanismStatesAnimator::OnDisable() {
    if (_damagable) {
        // The handlers capture this component, so they must not outlive it.
        _damagable->onDamaged.RemoveOwner(this);
        _damagable->onRepaired.RemoveOwner(this);
    }
    if (_animator) _animator->Stop();
}

void MechanismStatesAnimator::UpdateActivated(bool isActivated) {
    _isActivated = isActivated;
    PlayCurrentLook();
}

void MechanismStatesAnimator::SetDamaged(bool isDamaged) {
    _isDamaged = isDamaged;
    PlayCurrentLook();
}

void MechanismStatesAnimator::PlayCurrentLook() {
    // A switch may come before OnStart has found the animator; the flag is kept and OnStart plays
    // it.
    if (!_animator) return;
    if (_isDamaged) {
        _animator->Play(_isActivated ? activatedDamaged : deactivatedDamaged);
    } else {
        _animator->Play(_isActivated ? activated : deactivated);
    }
}

} // namespace yard

/*
 * Keeps an on/off state, shows it by a sprite and, while on, sends a continuous activation at each
 * update of the shared ContinuouslyUsing clock. OnCreate subscribes to single uses, OnStart to the
 * clock, and OnDestroy removes both. State changes go through UpdateActivated, which keeps flag
 * and sprite in step.
 */
#include "devices/activation/ActivationSwitcher.h"

#include "devices/activation/ActivationEmmiter.h"
#include "devices/activation/ContinuouslyUsing.h"
#include "devices/activation/UseSignal.h"
#include "engine/render/SpriteRenderer.h"
#include "world/physical/PhysicalBeh.h"
#include "world/utils/UtilsObjects.h"

namespace yard {

void ActivationSwitcher::Describe(TypeBuilder<ActivationSwitcher>& type) {
    type.Field("deactivatedSprite", &ActivationSwitcher::deactivatedSprite);
    type.Field("activatedSprite", &ActivationSwitcher::activatedSprite);
    type.Property("Activated", &ActivationSwitcher::Activated);
}

void ActivationSwitcher::OnCreate() {
    _phys = RequireComponent<PhysicalBeh>();
    _phys->OnSingleUse() += {this, &ActivationSwitcher::Toggle};
    _spriteRenderer = RequireComponent<SpriteRenderer>();
}

void ActivationSwitcher::OnStart() {
    UpdateActivated(false);
    Required(ContinuouslyUsing::Instance()).onContinuousUpdate += {this, &ActivationSwitcher::OnContinuousUpdate};
}

void ActivationSwitcher::OnDestroy() {
    if (_phys) _phys->OnSingleUse().RemoveOwner(this);
    // OnStart requires the clock, but here it may already be gone, so null is accepted.
    if (auto* clock = ContinuouslyUsing::Instance()) clock->onContinuousUpdate.RemoveOwner(this);
}

void ActivationSwitcher::UpdateActivated(bool isActivated) {
    _activated = isActivated;
    if (_spriteRenderer) _spriteRenderer->sprite = isActivated ? activatedSprite : deactivatedSprite;
}

void ActivationSwitcher::Toggle(const UseSignal& signal) {
    // A wire uses the emitter first, which has thrown the switch by now: throwing it again would undo that.
    const bool thrownByEmitter = !signal.Direct() && GetComponent<ActivationEmmiter>();
    // Say a wire's use finds the switch off: the emitter turns it on, and this call, seeing a
    // signal that is not direct, leaves it on. A direct use flips it here. Enabled is checked
    // because the subscription lasts until OnDestroy, so uses still arrive while the component is
    // disabled.
    if (Enabled() && !thrownByEmitter) UpdateActivated(!_activated);
}

void ActivationSwitcher::OnContinuousUpdate(float) {
    if (_activated) Utils::SendAllChannelContinuousIsolatedActivation(*this);
}

} // namespace yard

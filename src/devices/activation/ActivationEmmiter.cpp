/*
 * Turns a use, from a signal or from the player's context menu, into a flip of the on/off state.
 * Use first updates the object's own activatable components and then raises the event, so
 * listeners find the object already switched.
 */
#include "devices/activation/ActivationEmmiter.h"

#include "devices/activation/UseSignal.h"
#include "world/Messages.h"
#include "world/ports/IConfigs.h"

namespace yard {

void ActivationEmmiter::Describe(TypeBuilder<ActivationEmmiter>& type) {
    type.Property("Activated", &ActivationEmmiter::Activated);
    type.Method(Messages::kUse, &ActivationEmmiter::Use);
    type.Inject(&ActivationEmmiter::Construct);
}

void ActivationEmmiter::OnStart() {
    const auto found = GetComponents<IActivatable>();
    // Assign replaces the list, so a second run after an early Use adds no duplicates.
    _activatableComponents.assign(found.begin(), found.end());
}

void ActivationEmmiter::Use(const UseSignal& signal) {
    if (!Enabled()) return;
    // A signal can arrive in the frame the object was made, before it has started.
    if (_activatableComponents.empty()) OnStart();
    _activated = !_activated;
    for (IActivatable* component : _activatableComponents) {
        if (component) component->UpdateActivated(_activated);
    }
    if (!_onActivate.Empty()) _onActivate(signal.Branch(Owner()));
}

std::vector<ContextCommand> ActivationEmmiter::GetCommands(bool isMultiSelect) {
    if (isMultiSelect) return {};
    const Action activate(this, &ActivationEmmiter::UseByPlayer);
    // Single makes this throw if the menu data lacks an "Activate" entry or has two.
    return {ContextCommand{_configs->GetContextMenuData().Single("Activate"), activate}};
}

void ActivationEmmiter::UseByPlayer() {
    Use(UseSignal::FromPlayer());
}

} // namespace yard

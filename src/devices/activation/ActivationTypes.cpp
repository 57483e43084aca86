/*
 * Registers the component types of the activation devices with the type registry in one call. A
 * new component needs its header included above and its type added to the list.
 */
#include "devices/activation/ActivationTypes.h"

#include "devices/activation/ActivationEmmiter.h"
#include "devices/activation/ActivationSwitcher.h"
#include "devices/activation/Flashlight.h"
#include "devices/activation/MechanismStatesAnimator.h"
#include "devices/activation/TriggerEventBehaviour.h"
#include "devices/activation/UseEventTrigger.h"
#include "engine/reflect/TypeRegistry.h"

namespace yard {

void RegisterActivationTypes(TypeRegistry& registry) {
    registry.Add<ActivationEmmiter, ActivationSwitcher, Flashlight, MechanismStatesAnimator, TriggerEventBehaviour,
                 UseEventTrigger>();
}

} // namespace yard

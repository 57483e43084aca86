/*
 * Adds the melee component types to the registry it is given, in one call, and needs their full
 * definitions for that.
 */
#include "devices/melee/MeleeTypes.h"

#include "devices/melee/Chainsaw.h"
#include "devices/melee/GripBehaviour.h"
#include "devices/melee/Mjolnir.h"
#include "devices/melee/Sharp.h"
#include "devices/melee/SwingWeaponBehaviour.h"
#include "engine/reflect/TypeRegistry.h"

namespace yard {

void RegisterMeleeTypes(TypeRegistry& registry) {
    registry.Add<BaseballBatBehaviour, Chainsaw, GripBehaviour, Mjolnir, Sharp, SwingWeaponBehaviour>();
}

} // namespace yard

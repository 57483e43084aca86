/*
 * Enters the weapon types in the registry with one call; the Describe of a type such as
 * Flamethrower only lists its members, so the type is also named here.
 */
#include "devices/weapons/WeaponTypes.h"

#include "devices/weapons/BulletsPool.h"
#include "devices/weapons/Cartridge.h"
#include "devices/weapons/Firearm.h"
#include "devices/weapons/Flamethrower.h"
#include "devices/weapons/ProjectileBehaviour.h"
#include "devices/weapons/ProjectileEmmiter.h"
#include "devices/weapons/Shootingcontroller.h"
#include "engine/reflect/TypeRegistry.h"

namespace yard {

void RegisterWeaponTypes(TypeRegistry& registry) {
    registry.Add<Shootingcontroller, Cartridge, BulletsPool, Firearm, ProjectileEmmiter, ProjectileBehaviour,
                 BallisticTorque, Flamethrower>();
}

} // namespace yard

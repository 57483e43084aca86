/*
 * Adds the bomb, the shared shrapnel emitter and the land mine to the type registry in one call.
 */
#include "devices/explosives/ExplosiveTypes.h"

#include "devices/explosives/Explosive.h"
#include "devices/explosives/GlobalShrapnelEmitter.h"
#include "devices/explosives/LandMine.h"
#include "engine/reflect/TypeRegistry.h"

namespace yard {

void RegisterExplosiveTypes(TypeRegistry& registry) {
    registry.Add<Explosive, GlobalShrapnelEmitter, LandMine>();
}

} // namespace yard

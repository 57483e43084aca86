/*
 * Enters the world, its grid offset and the types around its physical objects in the given
 * registry, keeping no state itself.
 */
#include "world/WorldTypes.h"

#include "engine/reflect/TypeRegistry.h"
#include "world/World.h"
#include "world/physical/HingeJointLimitAutofixBehaviour.h"
#include "world/physical/PhysicalBeh.h"
#include "world/physical/PhysicalProperties.h"

namespace yard {

void RegisterWorldTypes(TypeRegistry& registry) {
    registry.Add<World, WorldGridOffset, PhysicalBeh, PhysicalProperties, HingeJointLimitAutofixBehaviour>();
}

} // namespace yard

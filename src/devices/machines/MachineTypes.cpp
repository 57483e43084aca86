/*
 * Adds the generator, the jet engine, the vehicle and the two sentry turret components to the type
 * registry in one call.
 */
#include "devices/machines/MachineTypes.h"

#include "devices/machines/EnergyGenerator.h"
#include "devices/machines/JetEngine.h"
#include "devices/machines/SentryTurretBehaviour.h"
#include "devices/machines/SentryTurretGunBehaviour.h"
#include "devices/machines/Vehicle.h"
#include "engine/reflect/TypeRegistry.h"

namespace yard {

void RegisterMachineTypes(TypeRegistry& registry) {
    registry.Add<EnergyGenerator, JetEngine, Vehicle, SentryTurretBehaviour, SentryTurretGunBehaviour>();
}

} // namespace yard

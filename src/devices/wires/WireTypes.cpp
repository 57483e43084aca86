/*
 * Adds the wire components and the tools that lay them to the type registry, in two calls.
 */
#include "devices/wires/WireTypes.h"

#include "devices/wires/ActivatableWire.h"
#include "devices/wires/Nail.h"
#include "devices/wires/NailController.h"
#include "devices/wires/SpringCableBehaviour.h"
#include "devices/wires/WireTools.h"
#include "devices/wires/Wires.h"
#include "engine/reflect/TypeRegistry.h"

namespace yard {

void RegisterWireTypes(TypeRegistry& registry) {
    registry.Add<ActivatableWire, ElasticWire, FixedWire, NailController, PowerElectroWire, SpringCableBehaviour,
                 ToughWire>();
    // Bases such as WireToolBase are left out: they have pure virtual methods, and the tools name
    // them in Describe.
    registry.Add<ActivatableWireTool, DestructibleActivatableWireTool, ElasticWireTool, Nail, PowerElectroWireTool,
                 SpringJointWireTool, SpringWireTool, ToughBindingWireTool, ToughWireTool>();
}

} // namespace yard

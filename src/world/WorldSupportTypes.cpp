#include "world/WorldSupportTypes.h"

#include "engine/reflect/TypeRegistry.h"
#include "world/physical/Freezer.h"
#include "world/physical/HingeJointLimitAutofixBehaviour.h"
#include "world/physical/ImpactProperties.h"
#include "world/pools/ObjectPoolBehaviour.h"
#include "world/pools/PoolGenerator.h"
#include "world/pools/PoolRiders.h"
#include "world/utils/UiCanvasManager.h"

namespace yard {

void RegisterWorldSupportTypes(TypeRegistry& registry) {
    registry
        .Add<ObjectPoolBehaviour, PoolGenerator, KelpPoolableBehaviour, PoolableSizeHelper, ReturnToPoolAfterTime>();
    registry.Add<MaterialImpactProperties, ObjectImpactProperties>();
    registry.Add<FrozenObject, HingeJointLimitAutofixBehaviour>();
    registry.Add<UiCanvasManager>();
}

} // namespace yard

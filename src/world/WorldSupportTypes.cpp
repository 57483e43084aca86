/*
 * Enters the sandbox's supporting types in the type registry, with one Add call for each group of
 * related types. The types are template arguments, so a new one needs its header included above as
 * well as its name in a list. The function keeps no state and works only on the registry that it
 * is given.
 */
#include "world/WorldSupportTypes.h"

#include "engine/reflect/TypeRegistry.h"
#include "world/behaviours/Markers.h"
#include "world/behaviours/SmallBehaviours.h"
#include "world/behaviours/SpawnableAsset.h"
#include "world/decals/DecalController.h"
#include "world/decals/DecalData.h"
#include "world/decals/PresentationForDecal.h"
#include "world/destruction/DamagableMachanism.h"
#include "world/destruction/Destructible.h"
#include "world/destruction/DisintegrationCounterBehaviour.h"
#include "world/effects/FrostedLook.h"
#include "world/effects/InflammableVisual.h"
#include "world/effects/VfxWrappers.h"
#include "world/environment/Bounds.h"
#include "world/environment/LevelSettings.h"
#include "world/environment/MapBoundsBehaviour.h"
#include "world/environment/MapLightBehaviour.h"
#include "world/environment/Scenery.h"
#include "world/environment/WeatherLightningBehaviour.h"
#include "world/environment/WorldTemperature.h"
#include "world/physical/Freezer.h"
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
    registry.Add<FrozenObject>();
    registry.Add<UiCanvasManager>();
    // AudioSourceSlowdownBeh, ItemIdProvider and GlowingHotMetalBehaviour list their fields in the
    // Describe methods in Markers.cpp.
    registry.Add<AudioSourceSlowdownBeh, Undraggable, ItemIdProvider, GlowingHotMetalBehaviour, DestroyByTime,
                 CollisionSoundBehaviour, GForceMeasureBehaviour, IgnoreParentSize, Follower>();
    // ObjectCategory belongs to the sandbox namespace and must be qualified here.
    registry.Add<SpawnableAsset, sandbox::ObjectCategory>();
    registry.Add<DecalData, DecalController, PresentationForDecal, PresentationForDecalController>();
    registry.Add<FireVfxWrapper, ChargedVfxWrapper, InflammableVisual, FrostedLook>();
    // Debris is a type here, not the scene object named "Debris" that World looks up.
    registry.Add<Debris, Destructible, DamagableMachanism, DisintegrationCounterBehaviour>();
    // World::OnCreate resets the static startEnabled of MapLightBehaviour for each new world.
    registry.Add<LevelSettings, MapLightBehaviour, WeatherLightningBehaviour, WorldTemperature>();
    registry.Add<Bounds, MapBoundsBehaviour, StaticBackgroundBehaviour, AnimationLoopRandomizer, PlayAudioAtRandom>();
}

} // namespace yard

/*
 * Fills a TypeRegistry by passing the same one through the registration function of each part of
 * the program in turn: engine and framework first, then platform, sound and world, then bodies and
 * devices, and last the shell and the developer menu. It keeps no state of its own, so the outcome
 * lies wholly in the registry that the caller owns.
 */
#include "app/GameTypes.h"

#include "ads_analytics/AdsAnalytics.h"
#include "bodies/BodiesTypes.h"
#include "devices/activation/ActivationTypes.h"
#include "devices/explosives/ExplosiveTypes.h"
#include "devices/machines/MachineTypes.h"
#include "devices/melee/MeleeTypes.h"
#include "devices/weapons/WeaponTypes.h"
#include "devices/wires/WireTypes.h"
#include "devmenu/DevMenuTypes.h"
#include "engine/EngineTypes.h"
#include "framework/Framework.h"
#include "interaction/InteractionTypes.h"
#include "platform/Platform.h"
#include "shell/ShellTypes.h"
#include "sound/SoundTypes.h"
#include "world/WorldSupportTypes.h"
#include "world/WorldTypes.h"

namespace yard {

// A part that gains a registration function of its own needs a call here too, or this function
// leaves its types out.
void RegisterGameTypes(TypeRegistry& registry) {
    RegisterEngineTypes(registry);
    RegisterFrameworkTypes(registry);
    RegisterPlatformTypes(registry);
    RegisterSoundTypes(registry);
    RegisterWorldTypes(registry);
    RegisterWorldSupportTypes(registry);
    RegisterBodiesTypes(registry);
    RegisterAdsAnalyticsTypes(registry);
    RegisterActivationTypes(registry);
    RegisterMeleeTypes(registry);
    RegisterWireTypes(registry);
    RegisterWeaponTypes(registry);
    RegisterExplosiveTypes(registry);
    RegisterMachineTypes(registry);
    RegisterInteractionTypes(registry);
    RegisterShellTypes(registry);
    RegisterDevMenuTypes(registry);
}

} // namespace yard

/*
 * Enters the components of bodies, wounds, blood and liquids into the registry, together with the
 * water and lava that act on them. They go in through a single variadic call that takes them as
 * template arguments and needs no instances. Some headers bring in several of the listed types:
 * the spray and touch effects, for example, come with BloodParticles.h.
 */
#include "bodies/BodiesTypes.h"

#include "bodies/blood/BloodParticles.h"
#include "bodies/blood/BloodSpalshParticles.h"
#include "bodies/blood/HeartMonitorBehaviour.h"
#include "bodies/blood/LiquidFlowBehaviour.h"
#include "bodies/character/Character.h"
#include "bodies/character/FaceController.h"
#include "bodies/limbs/BodyPartBehaviour.h"
#include "bodies/limbs/BodyPartStatusBehaviour.h"
#include "bodies/limbs/BreakStuckedAnchoredJoint.h"
#include "bodies/limbs/ConnectedNode.h"
#include "bodies/liquids/LiquidContainer.h"
#include "bodies/liquids/LiquidContainerController.h"
#include "bodies/liquids/LiquidTankBehaviour.h"
#include "bodies/liquids/PoisonSpreadBehaviour.h"
#include "bodies/liquids/SyringeBehaviour.h"
#include "bodies/volumes/LavaBehaviour.h"
#include "bodies/volumes/Water.h"
#include "bodies/volumes/WaterEffects.h"
#include "bodies/wounds/BodyPartVisualBeh.h"
#include "bodies/wounds/DamageTexture.h"
#include "bodies/wounds/DamageablePerson.h"
#include "engine/reflect/TypeRegistry.h"

namespace yard {

// A new component of this part needs its header above and its name in this list; declaring and
// describing it doesn't enter it here.
void RegisterBodiesTypes(TypeRegistry& registry) {
    registry.Add<Character, BodyPartBehaviour, BodyPartStatusBehaviour, ConnectedNode, LiquidContainer,
                 LiquidFlowBehaviour, BodyPartVisualBeh, DamageablePerson, DamageTexture, FaceController, BlindZone,
                 BreakStuckedAnchoredJoint, Water, BloodParticles, BloodSprayParticles, BloodTouchParticles,
                 BloodSpalshParticles, HeartMonitorBehaviour, LavaBehaviour, WaterImpactBehaviour, WaterSoundBehaviour,
                 UnderwaterExplosionBehaviour, LiquidTankBehaviour, SyringeBehaviour, SyringeExplosionBehaviour,
                 LiquidContainerController, LifePoison, UltraStrengthPoison>();
}

} // namespace yard

/*
 * Registers the fields of a material with the reflection builder, each under a name given as text,
 * on top of what the Asset base brings. It also includes the full definitions of the types that
 * the header only declares.
 */
#include "world/physical/PhysicalProperties.h"

#include "engine/audio/AudioClip.h"
#include "engine/physics/PhysicsMaterial.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "world/physical/ImpactProperties.h"

namespace yard {

// The names are plain strings, tied to the members only by these lines. Renaming a member leaves
// its registered name as it was, and a new member stays unknown to the builder until it gets a
// line here. All data members of the class are registered at present.
void PhysicalProperties::Describe(TypeBuilder<PhysicalProperties>& type) {
    type.Base<Asset>();
    type.Field("physicMaterial", &PhysicalProperties::physicMaterial);
    type.Field("sharp", &PhysicalProperties::sharp);
    type.Field("sharpForceThresholdMultiplier", &PhysicalProperties::sharpForceThresholdMultiplier);
    type.Field("lodgeStrengthMultiplier", &PhysicalProperties::lodgeStrengthMultiplier);
    type.Field("sharpMinSpeedMultiplier", &PhysicalProperties::sharpMinSpeedMultiplier);
    type.Field("sharpConnectionStrengthMultiplier", &PhysicalProperties::sharpConnectionStrengthMultiplier);
    type.Field("softness", &PhysicalProperties::softness);
    type.Field("bulletSpeedAbsorptionPower", &PhysicalProperties::bulletSpeedAbsorptionPower);
    type.Field("brittleness", &PhysicalProperties::brittleness);
    type.Field("buoyancy", &PhysicalProperties::buoyancy);
    type.Field("magneticAttractionIntensity", &PhysicalProperties::magneticAttractionIntensity);
    type.Field("conducting", &PhysicalProperties::conducting);
    type.Field("flammability", &PhysicalProperties::flammability);
    type.Field("burnrate", &PhysicalProperties::burnrate);
    type.Field("burningTemperatureThreshold", &PhysicalProperties::burningTemperatureThreshold);
    type.Field("burnIntensityRate", &PhysicalProperties::burnIntensityRate);
    type.Field("heatTransferSpeedMultiplier", &PhysicalProperties::heatTransferSpeedMultiplier);
    // This and "stabSound" are lists of clips, whereas "slidingLoop" is a single clip that may be
    // null.
    type.Field("sizzleSounds", &PhysicalProperties::sizzleSounds);
    type.Field("impactIntensityMutliplier", &PhysicalProperties::impactIntensityMutliplier);
    type.Field("hitVolumeMultiplier", &PhysicalProperties::hitVolumeMultiplier);
    type.Field("slidingLoop", &PhysicalProperties::slidingLoop);
    type.Field("stabSound", &PhysicalProperties::stabSound);
    // Held by a Ref to a scene object, unlike the assets around it, which are shared pointers.
    type.Field("shotImpact", &PhysicalProperties::shotImpact);
    type.Field("impactProperties", &PhysicalProperties::impactProperties);
    type.Field("isPoolable", &PhysicalProperties::isPoolable);
}

} // namespace yard

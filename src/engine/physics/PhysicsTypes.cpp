/*
 * Describes the fields of the physics assets to the reflection system and adds the module's types
 * to the registry. RegisterPhysicsTypes is the single entry point; the Describe functions only
 * list names and member pointers.
 */
#include "engine/physics/PhysicsTypes.h"

#include "engine/physics/Colliders.h"
#include "engine/physics/Joints.h"
#include "engine/physics/PhysicsMaterial.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/physics/Rigidbody.h"
#include "engine/reflect/TypeRegistry.h"

namespace yard {

void PhysicsMaterial::Describe(TypeBuilder<PhysicsMaterial>& type) {
    type.Base<Asset>();
    // The string is the field's described name, so renaming the member alone does not change it.
    type.Field("friction", &PhysicsMaterial::friction);
    type.Field("bounciness", &PhysicsMaterial::bounciness);
}

void PhysicsSettings::LayerRule::Describe(TypeBuilder<LayerRule>& type) {
    type.Field("layers", &LayerRule::layers);
    type.Field("passThrough", &LayerRule::passThrough);
}

void PhysicsSettings::Describe(TypeBuilder<PhysicsSettings>& type) {
    type.Base<Asset>();
    type.Field("gravity", &PhysicsSettings::gravity);
    type.Field("velocityIterations", &PhysicsSettings::velocityIterations);
    type.Field("positionIterations", &PhysicsSettings::positionIterations);
    // The elements are LayerRule values, whose two masks have their own Describe above.
    type.Field("layerRules", &PhysicsSettings::layerRules);
}

void RegisterPhysicsTypes(TypeRegistry& registry) {
    // A new asset, collider or joint class has to be added to one of these lists as well; having a
    // Describe does not register it here.
    registry.Add<PhysicsMaterial, PhysicsSettings, Rigidbody>();
    registry.Add<Collider, BoxCollider, CircleCollider, CapsuleCollider, PolygonCollider, EdgeCollider>();
    registry.Add<Joint, DistanceJoint, SpringJoint, FixedJoint, FrictionJoint, HingeJoint, SliderJoint, WheelJoint>();
}

} // namespace yard

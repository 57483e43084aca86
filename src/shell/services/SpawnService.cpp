/*
 * Makes catalogue objects facing the chosen way, and switches their physics off and on while they
 * are carried. Create reads the mirror setting at the moment of the call, so changing it leaves
 * existing objects alone. Suspend and Release share SetSimulated, which reaches the whole object
 * tree.
 */
#include "shell/services/SpawnService.h"

#include "bodies/character/Character.h"
#include "devices/weapons/Shootingcontroller.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "shell/scene/SceneObjectFactory.h"
#include "world/physical/PhysicalBeh.h"

namespace yard {

void SpawnService::Describe(TypeBuilder<SpawnService>& type) {
    type.Constructor<const SceneObjectFactory&>();
}

SceneObject& SpawnService::Create(const SceneObject& original, Transform& parent) const {
    // worldPositionStays is left at false, so the original's world position is not passed on.
    SceneObject& object = _factory.Instantiate(original, &parent);
    // Multiplies the scale instead of setting it, to keep the template's size: (2, 3, 1) becomes
    // (-2, 3, 1). Children are flipped along with the root.
    if (_isMirrored) object.GetTransform().SetLocalScale(object.GetTransform().LocalScale() * Vec3(-1, 1, 1));

    // The flag has to agree with the scale, as code such as the aiming reads isMirrored and not
    // the transform. The first kind found on the root decides: a PhysicalBeh, then a Character,
    // and only failing both the parts below.
    if (auto* physical = object.GetComponent<PhysicalBeh>()) {
        physical->isMirrored = _isMirrored;
    } else if (auto* character = object.GetComponent<Character>()) {
        character->isMirrored = _isMirrored;
    } else {
        // An item of several parts, such as a turret on its base: each part is mirrored with it.
        for (PhysicalBeh* part : object.GetComponentsInChildren<PhysicalBeh>()) part->isMirrored = _isMirrored;
    }
    // A turret's gun is a part of it, not the item itself.
    for (Shootingcontroller* weapon : object.GetComponentsInChildren<Shootingcontroller>()) weapon->ObjectMirrored();
    return object;
}

void SpawnService::SetSimulated(SceneObject& object, bool simulated) {
    // Covers bodies, colliders and heat alike, so that no part of a carried object goes on
    // interacting. The values are set outright, not restored: releasing enables every collider
    // found, also one that was disabled before.
    for (Rigidbody* body : object.GetComponentsInChildren<Rigidbody>()) body->SetSimulated(simulated);
    for (Collider* collider : object.GetComponentsInChildren<Collider>()) collider->SetEnabled(simulated);
    for (PhysicalBeh* physical : object.GetComponentsInChildren<PhysicalBeh>())
        physical->simulateTemperature = simulated;
}

void SpawnService::Release(SceneObject& object) {
    SetSimulated(object, true);
    // Done only after physics is back on. Suspend has no counterpart, so it does not put an active
    // character to sleep.
    if (auto* character = object.GetComponent<Character>()) character->isActivated = true;
}

} // namespace yard

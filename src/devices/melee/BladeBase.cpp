/*
 * Makes, moves, ends and restores the friction holds between a blade and the soft things it has
 * sunk into. A derived class supplies Edge and decides when to call SoftConnect, FollowEdge and
 * Release, while the list _softConnections is shared with it. Each hold pairs a joint on the
 * victim with an ignored collision between the victim's collider and the edge. Saving reduces the
 * holds to victim identities, and loading builds new holds from them.
 */
#include "devices/melee/BladeBase.h"

#include "devices/melee/GripBehaviour.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Joints.h"
#include "interaction/legacy_ui/Serialisation.h"
#include "sound/SoundManagerWrapper.h"
#include "world/ItemRoot.h"
#include "world/World.h"
#include "world/physical/IgnoreCollisionStackController.h"
#include "world/physical/PhysicalBeh.h"

namespace yard {

namespace {

constexpr float kRestoredStrength = 2;

const SerialisableIdentity* FindIdentity(const Messages::RestoredObjects& objects, const std::string& identity) {
    // Searches the restored objects and their children, skipping null entries, and the first match
    // wins.
    for (const SceneObject* object : objects) {
        if (!object) continue;
        for (const auto* candidate : object->GetComponentsInChildren<SerialisableIdentity>()) {
            if (candidate->uniqueIdentity == identity) return candidate;
        }
    }
    return nullptr;
}

} // namespace

void BladeBase::Describe(TypeBuilder<BladeBase>& type) {
    type.Field("physicalBeh", &BladeBase::physicalBeh);
    type.Field("layerMask", &BladeBase::layerMask);
    type.Field("minSoftness", &BladeBase::minSoftness);
    type.Field("serialisableVictims", &BladeBase::serialisableVictims);
    type.Property("ConnectionCount", &BladeBase::ConnectionCount);
    type.Method(Messages::kOnBeforeSerialise, &BladeBase::OnBeforeSerialise);
    type.Method(Messages::kOnAfterDeserialise, &BladeBase::OnAfterDeserialise);
    type.Inject(&BladeBase::Construct);
}

PhysicalBeh* BladeBase::FindVictim(const Collider& collider) const {
    // The blade's own item and its wielder are ruled out before the lookup, so neither can become
    // a victim.
    if (collider.GetTransform().IsChildOf(ItemRoot(GetTransform()))) return nullptr;
    if (GripBehaviour::IsWielder(collider.Owner(), *physicalBeh)) return nullptr;
    return World::FindPhysical(&collider.GetTransform());
}

Vec2 BladeBase::GetHitPoint(const Collider& collider) const {
    // Works in two steps. For an edge from (0,0) to (2,0), a blade at (0,0) and a box whose
    // nearest corner is (1,1), the collider yields (1,1) and the edge then yields (1,0).
    return Edge().ClosestPoint(collider.ClosestPoint(GetTransform().Position()));
}

void BladeBase::SoftConnect(PhysicalBeh& victim, Collider& collider, float strength, float torque) {
    auto& joint = victim.Owner().AddComponent<FrictionJoint>();
    // Joined bodies would otherwise stop colliding altogether; only the pair of this collider and
    // the edge is meant to pass through, which the last line of this method arranges.
    joint.SetCollideConnected(true);
    joint.SetMaxForce(strength);
    joint.SetMaxTorque(torque);
    joint.SetConnectedBody(physicalBeh->rigidbody);
    FollowEdge(_softConnections.emplace_back(SoftConnection{joint, victim, collider}));
    IgnoreCollisionStackController::IgnoreCollisionSubstituteMethod(&collider, &Edge(), true);
}

void BladeBase::FollowEdge(const SoftConnection& connection) const {
    // The joint sits on the victim, so its anchor has to be in the victim's local space.
    connection.joint->SetAnchor(connection.phys->GetTransform().InverseTransformPoint(GetHitPoint(*connection.coll)));
}

void BladeBase::Release(const SoftConnection& connection) const {
    IgnoreCollisionStackController::IgnoreCollisionSubstituteMethod(connection.coll, &Edge(), false);
    Destroy(connection.joint.Get());
}

void BladeBase::DropConnections() {
    // The joints belong to the victims' objects, so clearing the list alone would leave them
    // dragging on the blade.
    for (const SoftConnection& connection : _softConnections) Destroy(connection.joint.Get());
    _softConnections.clear();
}

void BladeBase::OnBeforeSerialise() {
    // Without this, a second save would add to the victims of the first.
    serialisableVictims.clear();
    for (const SoftConnection& connection : _softConnections) {
        if (connection.shouldBeDeleted || !connection.IsWhole()) continue;
        const auto* identity = connection.phys->GetComponent<SerialisableIdentity>();
        if (!identity) Log::Warning("{} victim with invalid or non-existent ID", GetType().name);
        serialisableVictims.push_back(identity ? identity->uniqueIdentity : std::string());
    }
}

void BladeBase::OnAfterDeserialise(const Messages::RestoredObjects& objects) {
    for (const std::string& saved : serialisableVictims) {
        const SerialisableIdentity* identity = FindIdentity(objects, saved);
        auto* victim = identity ? identity->GetComponent<PhysicalBeh>() : nullptr;
        if (!identity) {
            Log::Warning("{} victim with ID {} does not exist", GetType().name, saved);
        } else if (!victim || victim->colliders.empty()) {
            Log::Warning("Stab victim is null");
        } else {
            // The save holds neither the collider nor the strength of a hold, so the victim's
            // first collider and a fixed strength stand in for them.
            SoftConnect(*victim, *victim->colliders.front(), kRestoredStrength, kRestoredStrength);
        }
    }
}

} // namespace yard

/*
 * Moves an item into a character's hand, ties it there with a joint and undoes that on dropping. A
 * use signal leads to the pick-up: a fixed hand attaches the item at once, while a hinge hand only
 * remembers it and attaches in a later frame. From then on the frame hook watches how far the grip
 * has slipped and the step hook shares heat. Both hooks rest when they have nothing to do, so
 * whatever gives the hand work must resume them. The two hands of a character meet through its
 * isSubjectGriped flag, which the fixed hand sets and clears.
 */
#include "devices/melee/GripBehaviour.h"

#include "bodies/character/Character.h"
#include "bodies/limbs/BodyPartBehaviour.h"
#include "devices/activation/UseSignal.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Joints.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "world/ItemRoot.h"
#include "world/World.h"
#include "world/physical/IgnoreCollisionStackController.h"
#include "world/physical/PhysicalBeh.h"
#include "world/utils/UtilsExchange.h"

namespace yard {

namespace {

/// Squared units: an item that has slipped further is lost.
constexpr float kDropDistanceSquared = 0.035f;
constexpr float kHeatTransferFactor = 0.02f;
/// The pose rigidity modifier of an arm that only follows the item.
constexpr float kLimpArm = -1;

/// By the simulation's pose. Between steps a transform may trail that by more than the reach of a grip.
Vec2 SimulatedPoint(const PhysicalBeh& object, Vec2 local) {
    return object.rigidbody->LocalToWorld().MapPoint(local);
}

// Exactly two grip points: an item with one or with three gets no hinge hand.
bool IsTwoHanded(const PhysicalBeh& item) {
    return item.gripDatas.size() == 2;
}

} // namespace

// The names stand in the order of the enumerators.
void Describe(EnumBuilder<GripBehaviour::JointType>& type) {
    type.Names({"Fixed", "Hinge"});
}

void GripBehaviour::Describe(TypeBuilder<GripBehaviour>& type) {
    type.Field("gripPosition", &GripBehaviour::gripPosition);
    type.Field("gripJointType", &GripBehaviour::gripJointType);
    type.Field("character", &GripBehaviour::character);
    type.Property("IsHolding", &GripBehaviour::IsHolding);
    type.Method(Messages::kUse, &GripBehaviour::Use);
}

// An item that no fixed hand has marked as held ends the search at once, as the owner then stays
// null. A hinge hand that still waits for the item does not count, since Holds also asks for
// _isHolding.
bool GripBehaviour::IsWielder(const SceneObject& part, const PhysicalBeh& item) {
    const auto* owner = item.beingHeldByGripper ? part.GetComponentInParent<Character>() : nullptr;
    return owner && std::ranges::any_of(owner->GetComponentsInChildren<GripBehaviour>(),
                                        [&item](const GripBehaviour* hand) { return hand->Holds(item); });
}

void GripBehaviour::OnCreate() {
    _physicalBeh = RequireComponent<PhysicalBeh>();
    if (!character) character = GetComponentInParent<Character>();
}

// The colliders are gathered once, from the whole item root, and serve each later grip. The
// forearm is the first part connected to the arm and stays null if there is none.
void GripBehaviour::OnStart() {
    const auto colliders = ItemRoot(Owner()).GetComponentsInChildren<Collider>();
    _noCollide.assign(colliders.begin(), colliders.end());
    _arm = RequireComponent<BodyPartBehaviour>();
    if (!_arm->connectedParts.empty()) _forearm = _arm->connectedParts.front();
}

bool GripBehaviour::HasCharacter() {
    if (!character) Log::WarningOnce(_toldNoCharacter, "{} grips for no character", Owner().Path());
    return character;
}

void GripBehaviour::Use(const UseSignal& signal) {
    // The path must hold one object and no more, so a signal that has passed through several
    // objects picks up nothing.
    if (_isHolding || signal.Path().size() != 1 || !HasCharacter()) return;
    if (auto* object = dynamic_cast<SceneObject*>(signal.Path().begin()->Get())) PickUpNearestObject(*object);
}

void GripBehaviour::PickUpNearestObject(SceneObject& object) {
    auto* item = object.GetComponent<PhysicalBeh>();
    if (!item || item->gripDatas.empty()) return;

    if (gripJointType == JointType::Hinge) {
        if (!IsTwoHanded(*item)) return;
        // Only a note of what to wait for: _isHolding stays false until TryAttachHingeGrip finds
        // the second grip point in reach, and the frame hook must run for that.
        _currentlyHolding = item;
        ResumeHook(Hook::Frame);
        return;
    }
    // Attaching comes before the pose, because taking the item from another hand of this character
    // resets a pose that hand had overridden.
    AttachPrimaryGrip(*item, item->gripDatas.front());
    if (item->poseForGrip != PoseState::Rest) {
        character->overridePoseIndex = static_cast<int>(item->poseForGrip);
        _overridesPose = true;
    }
}

void GripBehaviour::AttachPrimaryGrip(PhysicalBeh& item, const GripData& grip) {
    // Must come first. The other hand's DropObject gives the item its own mass and sorting order
    // back, and these are what this hand then saves. Later, it would save the values of a held
    // item and restore those on dropping.
    if (item.beingHeldByGripper) TakeFromOtherHands(item);

    _isHolding = true;
    ResumeHook(Hook::Step);
    ResumeHook(Hook::Frame);
    _currentlyHolding = item;
    item.beingHeldByGripper = true;
    // An item destroyed in the hand thus still goes through DropObject, which frees the character.
    // RestoreItem removes the handler again.
    item.onDestroyBehaviour += {this, &GripBehaviour::DropObject};
    character->isSubjectGriped = true;
    character->isSingleGrip = item.gripDatas.size() == 1;

    DrawBehindHand(item);
    // The item has to be in its final place before Join ties it to the hand.
    PlaceInHand(item, grip);

    Rigidbody& body = *item.rigidbody;
    _initialSubjectMass = body.Mass();
    body.SetMass(kGrippedSubjectMass);
    // Ends the contacts that it had where it was.
    body.SetSimulated(false);
    body.SetSimulated(true);

    Join(Owner().AddComponent<FixedJoint>(), item);
    SetIgnoresBody(item, true);
    item.Owner().Send(Messages::kOnGripped, Ref<GripBehaviour>(this));
}

// Looks through all physical objects of the world, as the holder may belong to another character.
// Hinge hands that have attached let go too.
void GripBehaviour::TakeFromOtherHands(const PhysicalBeh& item) {
    for (const PhysicalBeh* object : World::main->PhysicalObjectsInWorld()) {
        auto* hand = object ? object->GetComponent<GripBehaviour>() : nullptr;
        if (hand && hand->Holds(item)) hand->DropObject();
    }
}

void GripBehaviour::DrawBehindHand(PhysicalBeh& item) {
    // One below the hand's own order. With the hand at 3 and the item at 5, the item goes to 2 and
    // its groups shift by the same -3, so a group at 6 lands on 3 and the layers keep their
    // distances.
    const int order = _physicalBeh->spriteRenderer->sortingOrder - 1;
    _oldSortingOrder = std::exchange(item.spriteRenderer->sortingOrder, order);
    for (auto* group : item.GetComponentsInChildren<SortingGroup>(true))
        group->sortingOrder += order - _oldSortingOrder;
}

void GripBehaviour::PlaceInHand(PhysicalBeh& item, const GripData& grip) {
    Transform& transform = item.GetTransform();
    // Mirroring, turning and moving depend on each other in this order: the grip point's world
    // position, from which the last move is worked out, changes with both scale and angle.
    if (item.isMirrored != character->isMirrored) {
        transform.SetLocalScale(transform.LocalScale() * Vec3(-1, 1, 1));
        item.isMirrored = !item.isMirrored;
        item.Owner().Broadcast(Messages::kObjectMirrored);
    }
    // A mirrored item turns the other way: with the hand at 30 degrees and a grip angle of 20, it
    // stands at 10 instead of 50.
    transform.SetAngle(_physicalBeh->rigidbody->Angle() + (item.isMirrored ? -grip.gripAngle : grip.gripAngle));
    transform.Translate(WorldGripPoint() - transform.TransformPoint(grip.gripPoint));
}

void GripBehaviour::Join(Joint& joint, const PhysicalBeh& item) {
    joint.SetConnectedBody(item.rigidbody);
    joint.SetAnchor(gripPosition);
    _joint = joint;
}

// Works on each pair of an item collider and a limb collider, so 3 against 10 make 30 calls.
// AttachPrimaryGrip passes true and RestoreItem false.
void GripBehaviour::SetIgnoresBody(PhysicalBeh& item, bool ignore) const {
    for (Collider* itemCollider : item.GetComponentsInChildren<Collider>(true)) {
        for (Collider* limbCollider : _noCollide) {
            IgnoreCollisionStackController::IgnoreCollisionSubstituteMethod(itemCollider, limbCollider, ignore);
        }
    }
}

Vec2 GripBehaviour::WorldGripPoint() const {
    return SimulatedPoint(*_physicalBeh, gripPosition);
}

void GripBehaviour::OnFrame() {
    // A hand holds only for a character, whose pose it bends.
    if (HasCharacter()) {
        // Runs for an empty hand as well, since this is what sets an arm left limp by a lost grip
        // back to stiffness 0.
        KeepHold();
    } else {
        DropObject();
    }
    // An empty hand that waits for no second grip point would only write back the stiffness its arm already has.
    if (!_isHolding && !_currentlyHolding && ArmIsStiffInEveryPose()) RestHook(Hook::Frame);
}

// The modifier is written to the active pose alone, so a pose that was left while the arm was limp
// still holds the limp value. The frame hook goes on until that pose has been active again and was
// reset.
bool GripBehaviour::ArmIsStiffInEveryPose() {
    if (!character) return true;
    for (RagdollPose& pose : character->poses) {
        for (const Ref<BodyPartBehaviour>& limb : {_arm, _forearm}) {
            const RagdollPose::LimbPose* entry = pose.Find(limb);
            if (entry && entry->PoseRigidityModifier() != 0) return false;
        }
    }
    return true;
}

// Slipping has three stages. Below 0.1 units the arm is stiff. Up to about 0.187, the root of
// 0.035, it goes limp and is drawn along: a slip of 0.15 squares to 0.0225 and is still held. At
// 0.2 the square is 0.04 and the item drops.
void GripBehaviour::KeepHold() {
    const bool isHingeHand = gripJointType == JointType::Hinge;
    if (isHingeHand && !_isHolding) TryAttachHingeGrip();

    Vec2 offset;
    if (CheckGripIntegrity(offset)) {
        SetArmRigidityModifier(0);
    } else if (LengthSquared(offset) > kDropDistanceSquared) {
        DropObject();
    } else {
        SetArmRigidityModifier(kLimpArm);
        // The offset runs from the hand to the item's grip point, so the force pulls the hand
        // after the item and grows with the slip.
        _physicalBeh->rigidbody->ApplyForceAt(offset, WorldGripPoint());
    }

    // When the fixed hand has let go, the hinge hand follows. For one that is still waiting
    // DropObject returns early, so it keeps its item in mind and can attach after the next
    // pick-up.
    if (isHingeHand && !character->isSubjectGriped) DropObject();
}

void GripBehaviour::TryAttachHingeGrip() {
    const PhysicalBeh* item = _currentlyHolding;
    // The fixed hand of the same character must have the item first; the hinge hand never lifts
    // one by itself.
    if (!item || !character->isSubjectGriped || !IsTwoHanded(*item) || !IsWielder(Owner(), *item)) return;
    const Vec2 secondPoint = item->gripDatas[1].gripPoint;
    if (Distance(SimulatedPoint(*item, secondPoint), WorldGripPoint()) > kMinHingeGripDistance) return;

    _isHolding = true;
    ResumeHook(Hook::Step);
    Join(Owner().AddComponent<HingeJoint>(), *item);
    // Automatic anchoring is turned off so that the item turns about its second grip point, even
    // if that was up to 0.1 units away from the hand.
    _joint->SetAutoConnectedAnchor(false);
    _joint->SetConnectedAnchor(secondPoint);
}

bool GripBehaviour::CheckGripIntegrity(Vec2& offset) const {
    offset = {};
    // An empty or hinge hand counts as intact with a zero offset, which makes KeepHold stiffen the
    // arm and apply no force.
    if (!_isHolding || !_currentlyHolding || gripJointType == JointType::Hinge) return true;
    offset = SimulatedPoint(*_currentlyHolding, _currentlyHolding->gripDatas.front().gripPoint) - WorldGripPoint();
    return Length(offset) < kMaxGripIntegrityDistance;
}

void GripBehaviour::SetArmRigidityModifier(float modifier) {
    RagdollPose* pose = character->ActivePose();
    if (!pose) return;
    // A limb without an entry in the pose is left out.
    if (RagdollPose::LimbPose* entry = pose->Find(_arm, _armEntryHint)) pose->SetPoseRigidityModifier(*entry, modifier);
    if (RagdollPose::LimbPose* entry = pose->Find(_forearm, _forearmEntryHint)) {
        pose->SetPoseRigidityModifier(*entry, modifier);
    }
}

void GripBehaviour::OnStep() {
    // An empty hand has no heat to share until it takes hold again.
    if (!_isHolding) return RestHook(Hook::Step);
    if (_currentlyHolding && _physicalBeh->simulateTemperature && _currentlyHolding->simulateTemperature) {
        Utils::AverageTemperature(_physicalBeh, _currentlyHolding, kHeatTransferFactor);
    }
}

void GripBehaviour::DropObject() {
    // Clearing the flag first lets a second call, also one made by a receiver of the drop message
    // below, return without restoring anything twice.
    if (!std::exchange(_isHolding, false)) return;
    if (_joint) {
        // It is destroyed only at the end of the frame, and must not hold until then.
        _joint->SetEnabled(false);
        Destroy(*_joint);
    }

    // Only a fixed hand changed the item and the character, so a hinge hand has nothing to give
    // back.
    if (gripJointType == JointType::Fixed) {
        const bool overrodePose = std::exchange(_overridesPose, false);
        if (character) {
            character->isSubjectGriped = false;
            if (overrodePose) character->overridePoseIndex = static_cast<int>(PoseState::Rest);
        }
        if (_currentlyHolding) RestoreItem(*_currentlyHolding);
    }
    _currentlyHolding = nullptr;
}

// Also runs while the item is being destroyed, hence the checks for a body and a sprite that may
// already be gone.
void GripBehaviour::RestoreItem(PhysicalBeh& item) {
    item.onDestroyBehaviour.RemoveOwner(this);
    item.beingHeldByGripper = false;
    if (item.rigidbody) item.rigidbody->SetMass(_initialSubjectMass);
    SetIgnoresBody(item, false);
    if (item.spriteRenderer) item.spriteRenderer->sortingOrder = _oldSortingOrder;
    for (auto* group : item.GetComponentsInChildren<SortingGroup>(true)) group->sortingOrder = _oldSortingOrder + 1;
    item.Owner().Send(Messages::kOnDrop, Ref<GripBehaviour>(this));
}

} // namespace yard

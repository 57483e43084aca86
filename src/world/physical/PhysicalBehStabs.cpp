/*
 * Carries a stab from the first contact to its end, and through saving and loading. HandleStabbing
 * tests a contact and passes a Penetration to DoStab, which joins the bodies with a slider joint
 * and shares the record between the stabber's and the victim's lists. AgePenetrations and
 * StepPenetrations then look after it while _stabbing is set. A release clears the record's active
 * flag and sets the joint to break; OnJointBreak then removes the stab from the victim, and
 * AgePenetrations later drops it from the stabber. Loading goes through DoStab again, so the joint
 * is rebuilt and not saved.
 */
#include <cmath>
#include <limits>

#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Joints.h"
#include "engine/physics/Rigidbody.h"
#include "interaction/legacy_ui/Serialisation.h"
#include "world/ItemRoot.h"
#include "world/World.h"
#include "world/physical/IgnoreCollisionStackController.h"
#include "world/physical/PhysicalBeh.h"
#include "world/physical/Stabbing.h"
#include "world/utils/UtilsExchange.h"

namespace yard {

namespace {

// A victim whose softness is at or below this cannot be stabbed.
constexpr float kMinStabbableSoftness = 0.01f;
/// The speed of a stab into the least soft victim; softness 1 needs a quarter of it.
constexpr float kStabSpeed = 5;
// The three limits are cosines, compared with dot products. This one matches directions within
// about 11 degrees of straight against the contact normal.
constexpr float kHeadOnLimit = -0.98f;
// For an axis of unit length, the approach has to lie within about 23 degrees of the axis's
// opposite.
constexpr float kAxisAlignment = -0.92f;
// For an axis of unit length, it may lean up to about 72 degrees from the reversed normal.
constexpr float kAxisAgainstNormal = -0.3f;
/// Holds the stab until it reaches a limit; then the joint stops being breakable by force at all.
constexpr float kLodgedBreakForce = 9999999;
constexpr float kStabHeatShare = 0.3f;

Vec2 NormalizedOrZero(Vec2 v) {
    // Both sides are squares, so vectors shorter than 0.00001 become zero without taking a root. A
    // zero direction gives dot products of 0, which FindStabbingAxis turns down.
    return LengthSquared(v) < 0.00001f * 0.00001f ? Vec2() : Normalized(v);
}

// The result runs from 0 to 180 degrees and does not tell the side: from (1, 0), both (0, 1) and
// (0, -1) are at 90.
float UnsignedAngle(Vec2 from, Vec2 to) {
    const double lengths = std::sqrt(static_cast<double>(LengthSquared(from)) * LengthSquared(to));
    if (lengths < 1e-15) return 0;
    // Rounding can push the quotient just past 1, where acos would return NaN.
    const double cosine = std::clamp(static_cast<double>(Dot(from, to)) / lengths, -1.0, 1.0);
    return static_cast<float>(std::acos(cosine) * 180.0 / 3.14159265358979323846);
}

} // namespace

void SharpAxis::Describe(TypeBuilder<SharpAxis>& type) {
    type.Field("axis", &SharpAxis::axis);
    type.Field("offset", &SharpAxis::offset);
    type.Field("lowerLimit", &SharpAxis::lowerLimit);
    type.Field("upperLimit", &SharpAxis::upperLimit);
    // The loose flags are stored with the limits because a restored stab still needs them to
    // decide at which end it may slide out.
    type.Field("looseUpperLimit", &SharpAxis::looseUpperLimit);
    type.Field("looseLowerLimit", &SharpAxis::looseLowerLimit);
}

void PhysicalBeh::SavedPenetration::Describe(TypeBuilder<SavedPenetration>& type) {
    // An identity, not a pointer: OnAfterDeserialise looks for the restored object that carries
    // it.
    type.Field("victim", &SavedPenetration::victim);
    type.Field("duration", &SavedPenetration::duration);
    type.Field("axis", &SavedPenetration::axis);
    type.Field("anchor", &SavedPenetration::anchor);
    type.Field("active", &SavedPenetration::active);
}

// Queries

Vec2 PhysicalBeh::GetSharpEnd(const SharpAxis& axis) const {
    const std::optional<float> loose = axis.LooseLimit();
    if (!loose) {
        Log::Error("Attempt to get sharp end on an object with no sharp ends...");
        return {};
    }
    const Transform& transform = GetTransform();
    // The limit is a distance along the axis: an item at (2, 3) with axis (0, 1), no rotation,
    // scale 1 and a loose limit of 0.5 has its sharp end at (2, 3.5).
    return Vec2(transform.Position()) + *loose * transform.TransformVector(axis.axis);
}

bool PhysicalBeh::IsPointNearLooseSharpEnd(Vec2 worldPoint) const {
    const Transform& transform = GetTransform();
    const Vec2 position(transform.Position());
    // Squared once here so that the comparisons below need no roots. A point exactly looseEndSize
    // away does not count as near.
    const float reach = looseEndSize * looseEndSize;
    for (const SharpAxis& axis : sharpAxes) {
        const Vec2 direction = transform.TransformVector(axis.axis);
        // Only loose ends are tested, so hitting something with the closed end of an axis starts
        // no stab.
        if (axis.looseLowerLimit && LengthSquared(position + axis.lowerLimit * direction - worldPoint) < reach)
            return true;
        if (axis.looseUpperLimit && LengthSquared(position + axis.upperLimit * direction - worldPoint) < reach)
            return true;
    }
    return false;
}

const Penetration* PhysicalBeh::FindPenetrationInto(const PhysicalBeh& victim) const {
    for (const auto& penetration : penetrations) {
        // An ended stab is still found here until AgePenetrations drops it. The list owns the
        // record, so the returned pointer must not be kept beyond that.
        if (penetration->victim == &victim) return penetration.get();
    }
    return nullptr;
}

float PhysicalBeh::GetRelativeStabSpeed(const PhysicalBeh& victim) const {
    const Penetration* penetration = FindPenetrationInto(victim);
    const SliderJoint* joint = penetration ? penetration->joint.Get() : nullptr;
    // The sign, which tells the direction along the axis, is dropped. A stab at rest and no stab
    // at all both give 0.
    return joint ? std::abs(joint->JointSpeed()) : 0;
}

Vec2 PhysicalBeh::GetGlobalStabPoint(const PhysicalBeh& victim) const {
    const Penetration* penetration = FindPenetrationInto(victim);
    return penetration ? penetration->GetPoint() : Vec2();
}

// Starting a stab

void PhysicalBeh::HandleStabbing(const Collision& collision, const ContactPoint& contact) {
    if (!properties->sharp) return;
    const Collider* otherCollider = collision.otherCollider.Get();
    PhysicalBeh* victim = otherCollider ? World::FindPhysical(&otherCollider->GetTransform()) : nullptr;
    if (!victim || !victim->properties || victim->properties->softness <= kMinStabbableSoftness) return;
    const float softness = victim->properties->softness;

    const Vec2 relativeVelocity = contact.relativeVelocity;
    // The speed needed falls with softness: 5 at softness 0, 5 / 2.5 = 2 at softness 0.5. A
    // threshold multiplier of 2 doubles it, so the second case then needs 4.
    if (Length(relativeVelocity) / properties->sharpForceThresholdMultiplier < kStabSpeed / (softness * 3 + 1)) return;
    if (!IsPointNearLooseSharpEnd(contact.point)) return;

    const Vec2 direction = NormalizedOrZero(relativeVelocity);
    if (Dot(direction, contact.normal) < kHeadOnLimit) return;
    // The pointer leads into sharpAxes, so the record below takes a copy of the axis.
    const SharpAxis* axis = FindStabbingAxis(direction, contact.normal);
    if (!axis) return;

    auto penetration = std::make_shared<Penetration>();
    penetration->active = true;
    penetration->duration = 0;
    penetration->axis = *axis;
    penetration->stabber = this;
    // The impact would bounce them apart before the joint holds.
    if (rigidbody) rigidbody->SetVelocity(_previousVelocity);
    if (victim->rigidbody && victim->rigidbody->IsDynamic()) victim->rigidbody->SetVelocity(victim->_previousVelocity);

    // The contact point is moved onto the victim's collider, and both the messages and the joint's
    // anchor use the result.
    const Vec2 point = otherCollider->ClosestPoint(contact.point);
    const Stabbing stabbing{this, victim, contact.normal, point};
    victim->Owner().Send(Messages::kStabbed, stabbing);
    Owner().Send(Messages::kLodged, stabbing);
    // The joint needs a body to connect to, so a victim without one gets the message but no
    // lasting stab.
    if (!victim->rigidbody) return;

    // Kept in the victim's local space, so the wound moves and turns with the victim.
    penetration->currentConnectedAnchor = victim->rigidbody->GetTransform().InverseTransformPoint(point);
    DoStab(*victim, penetration);
}

const SharpAxis* PhysicalBeh::FindStabbingAxis(Vec2 approach, Vec2 normal) const {
    const Transform& transform = GetTransform();
    for (const SharpAxis& axis : sharpAxes) {
        const Vec2 world = transform.TransformVector(axis.axis);
        // The axis has to point against both the approach and the normal. With approach (0, 1) and
        // normal (0, 1), an axis of (0, -1) gives -1 twice and passes, while (1, 0) gives 0 twice
        // and fails. The first axis that passes is taken.
        if (Dot(approach, world) < kAxisAlignment && Dot(world, normal) < kAxisAgainstNormal) return &axis;
    }
    return nullptr;
}

// Used for new stabs and for restored ones. The caller must have filled in the axis and the
// connected anchor, and the victim must have a rigidbody.
void PhysicalBeh::DoStab(PhysicalBeh& victim, const std::shared_ptr<Penetration>& penetration) {
    penetration->active = true;
    penetration->victim = &victim;
    penetration->stabber = this;
    // One entry is added per stab, so a stabber with two stabs in the same victim is listed twice.
    // ForgetStabInVictim removes them one at a time.
    victim.beingStabbedBy.emplace_back(this);
    victim.victimPenetrations.push_back(penetration);

    const SharpAxis& axis = penetration->axis;
    const float softness = victim.properties ? victim.properties->softness : 0;
    // Becomes the motor strength that resists sliding. The softness term runs from 10 for softness
    // 0 to 5 for softness 1, so soft victims hold the blade less firmly.
    const float holdingForce =
        properties->lodgeStrengthMultiplier * properties->sharpForceThresholdMultiplier * ((1 - softness) * 5 + 5);
    // A mirrored item turns its axis about the item as a whole, not about a container of the scene.
    const float rootScaleX = ItemRoot(GetTransform()).LocalScale().x;
    // With a positive root scale, axis (1, 0) gives 0 degrees; with a negative one it gives 180.
    const float angle = UnsignedAngle(Vec2(rootScaleX, 0), axis.axis);

    SliderJoint& joint = Owner().AddComponent<SliderJoint>([&](SliderJoint& slider) {
        slider.SetAnchor(axis.offset);
        // The anchor is the recorded point of impact, so the joint must not work out one of its
        // own.
        slider.SetAutoConnectedAnchor(false);
        slider.SetConnectedAnchor(penetration->currentConnectedAnchor);
        slider.SetConnectedBody(victim.rigidbody);
        slider.SetCollideConnected(false);
        slider.SetBreakForce(kLodgedBreakForce);
        slider.SetBreakTorque(kLodgedBreakForce);
        slider.SetUseMotor(true);
        slider.SetMotorStrength(holdingForce);
        slider.SetAxisAngle(angle);
        slider.SetUseLimits(true);
        // Keeps the blade within the range of its axis; GetCustomLimitState compares the joint's
        // travel with these same limits.
        slider.SetLimits({axis.lowerLimit, axis.upperLimit});
    });
    penetration->joint = &joint;

    Collider* blade = colliders.empty() ? nullptr : colliders.front().Get();
    penetration->relevantColliders.clear();
    // Covers the victim's whole item and not just the collider that was hit, so the blade does not
    // catch on neighbouring parts. The list records which requests RestoreStabCollisions has to
    // give back.
    for (Collider* collider : ItemRoot(victim.Owner()).GetComponentsInChildren<Collider>()) {
        IgnoreCollisionStackController::IgnoreCollisionSubstituteMethod(blade, collider, true);
        penetration->relevantColliders.emplace_back(collider);
    }
    penetrations.push_back(penetration);
    // Without this flag AgePenetrations and StepPenetrations return at once.
    _stabbing = true;
}

// Holding and letting go

void PhysicalBeh::AgePenetrations(float seconds) {
    if (!_stabbing) return;
    // Walking from the back keeps the indices still to be visited valid after an erase.
    for (std::size_t i = penetrations.size(); i-- > 0;) {
        if (!penetrations[i]->active) penetrations.erase(penetrations.begin() + static_cast<std::ptrdiff_t>(i));
    }
    for (const auto& penetration : penetrations) penetration->duration += seconds;
    // Once the last stab is gone, the stepping functions cost nothing until DoStab sets the flag
    // again.
    _stabbing = !penetrations.empty();
}

void PhysicalBeh::StepPenetrations() {
    if (!_stabbing) return;
    // Release may end a stab, but never takes one out of the list during the step.
    for (std::size_t i = 0; i < penetrations.size(); ++i) {
        // A reference of its own keeps the record alive while the release sends messages.
        const std::shared_ptr<Penetration> penetration = penetrations[i];
        // A new stab starts at duration 0 and is not tested until it has lasted longer than one
        // maximal frame, so it cannot slip out in the moment it begins.
        if (penetration->duration > Time::kMaxFrame) HandleStabRelease(*penetration);

        PhysicalBeh* victim = penetration->victim.Get();
        if (!victim) continue;
        const bool bothWarm = simulateTemperature && victim->simulateTemperature;
        if (bothWarm) {
            if (!penetration->active) continue;
            Utils::AverageTemperature(victim, this, kStabHeatShare);
        }
        ShareChargeThroughStab(*victim);
    }
}

PhysicalBeh::LimitState PhysicalBeh::GetCustomLimitState(const Penetration& penetration) const {
    const SliderJoint* joint = penetration.joint.Get();
    if (!penetration.active || !joint) return LimitState::Inactive;
    const double speed = static_cast<double>(joint->JointSpeed()) / 1000.0 * stabReleaseSpeedModifier;
    // The eighth power makes slow movement count for almost nothing: with a modifier of 1, a joint
    // speed of 500 gives 0.5^8 * 100 = 0.39, 1000 gives 100 and 2000 gives 25600.
    double momentum = 100.0 * std::pow(speed, 8);
    // An even power loses the sign, which is needed to tell the lower limit from the upper one.
    if (speed < 0) momentum = -momentum;
    // The travel is taken 5 percent too far, so a limit counts as reached slightly early: with a
    // modifier of 1 and the joint at rest, 0.96 becomes 1.008 and passes an upper limit of 1.
    const double predicted =
        static_cast<double>(joint->Translation()) * stabReleaseSpeedModifier * 1.05 + momentum * Time::kStep;
    const SharpAxis& axis = penetration.axis;
    if (axis.upperLimit < predicted) return LimitState::UpperLimit;
    if (predicted < axis.lowerLimit) return LimitState::LowerLimit;
    // Reached only when the prediction lies exactly on the shared limit, since anything beside it
    // has returned above.
    if (axis.lowerLimit == axis.upperLimit) return LimitState::EqualLimits;
    return LimitState::Inactive;
}

void PhysicalBeh::HandleStabRelease(Penetration& penetration) {
    if (!penetration.active) return;
    if (!penetration.victim) {
        // With the victim gone there is no one to tell, but the joint and the record still have to
        // be ended.
        DestroyStabJoint(penetration);
        return;
    }
    switch (GetCustomLimitState(penetration)) {
        case LimitState::Inactive:
            if (SliderJoint* joint = penetration.joint.Get()) {
                // Between the limits no force may tear the stab loose. It ends by sliding out at a
                // loose end, where DestroyStabJoint lowers both values to 0.
                joint->SetBreakForce(std::numeric_limits<float>::max());
                joint->SetBreakTorque(std::numeric_limits<float>::max());
            }
            break;
        case LimitState::LowerLimit:
            // A limit that is not loose keeps the stab: the blade stops there and cannot leave on
            // that side.
            if (penetration.axis.looseLowerLimit) DestroyStabJoint(penetration);
            break;
        case LimitState::UpperLimit:
            if (penetration.axis.looseUpperLimit) DestroyStabJoint(penetration);
            break;
        case LimitState::EqualLimits:
            Log::Warning("{} has a sharp axis with identical limits", properties->AssetName());
            break;
    }
}

void PhysicalBeh::DestroyStabJoint(Penetration& penetration) {
    // Both messages go out before anything changes, so their receivers still see an active stab
    // with its joint in place.
    Owner().Send(Messages::kDislodged, penetration);
    if (PhysicalBeh* victim = penetration.victim.Get()) {
        const Stabbing stabbing{this, victim, penetration.GetDirection(), penetration.GetPoint()};
        victim->Owner().Send(Messages::kUnstabbed, stabbing);
    }
    // The record only becomes inactive here and stays in the list, so loops over penetrations can
    // call this safely. AgePenetrations removes it later.
    penetration.active = false;
    if (SliderJoint* joint = penetration.joint.Get()) {
        // Broken by the solver in its next step, which tells the victim.
        joint->SetBreakForce(0);
        joint->SetBreakTorque(0);
        // Without limits and motor, the joint no longer holds the blade back along the axis while
        // it waits to break.
        joint->SetUseLimits(false);
        joint->SetUseMotor(false);
    }
    RestoreStabCollisions(penetration);
}

void PhysicalBeh::RestoreStabCollisions(Penetration& penetration) const {
    // Each stab gives its requests back once, so that another stab into the same body keeps its own.
    Collider* blade = colliders.empty() ? nullptr : colliders.front().Get();
    for (const Ref<Collider>& collider : penetration.relevantColliders) {
        // Colliders destroyed since the stab began are skipped.
        if (collider) IgnoreCollisionStackController::IgnoreCollisionSubstituteMethod(blade, collider.Get(), false);
    }
    // An empty list makes a second call do nothing, which happens when DestroyStabJoint is
    // followed by OnJointBreak.
    penetration.relevantColliders.clear();
}

void PhysicalBeh::ForgetStabInVictim(const Penetration& penetration) {
    PhysicalBeh* victim = penetration.victim.Get();
    if (!victim) return;
    auto& list = victim->victimPenetrations;
    const auto entry = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == &penetration; });
    // Only the first of joint break, disintegration and destruction tells the victim.
    if (entry == list.end()) return;
    list.erase(entry);
    // Removes a single entry, so other stabs by this stabber into the same victim stay listed.
    const auto stabber =
        std::find(victim->beingStabbedBy.begin(), victim->beingStabbedBy.end(), Ref<PhysicalBeh>(this));
    if (stabber != victim->beingStabbedBy.end()) victim->beingStabbedBy.erase(stabber);
}

void PhysicalBeh::OnJointBreak(Joint& joint) {
    for (const auto& penetration : penetrations) {
        if (penetration->joint != &joint) continue;
        ForgetStabInVictim(*penetration);
        // For a stab ended by DestroyStabJoint these two steps change nothing more; for a joint
        // torn by force they are what ends it.
        penetration->active = false;
        RestoreStabCollisions(*penetration);
    }
}

void PhysicalBeh::WithdrawFromVictims() {
    // A stabber that goes never sees its joints break, so the victims hear of it now.
    for (const auto& penetration : penetrations) {
        if (penetration->active) DestroyStabJoint(*penetration);
        // Also needed for stabs that had ended already but whose joint has not broken yet, since
        // the victim still lists those.
        ForgetStabInVictim(*penetration);
    }
}

void PhysicalBeh::ShedStabbers() {
    // The copy keeps each record alive after the stabber's list lets go of it, and the loop does
    // not depend on the member list.
    const Penetrations stabs = victimPenetrations;
    for (const auto& penetration : stabs) {
        penetration->active = false;
        if (PhysicalBeh* stabber = penetration->stabber.Get()) {
            // Taken out at once and not left to AgePenetrations, so the stabber no longer finds a
            // stab in a victim that has shed it.
            std::erase(stabber->penetrations, penetration);
            stabber->RestoreStabCollisions(*penetration);
        }
    }
    victimPenetrations.clear();
    beingStabbedBy.clear();
}

// Saving

void PhysicalBeh::OnBeforeSerialise() {
    // Rebuilt from the live stabs on every save, so entries of an earlier save or load do not pile
    // up.
    _savedPenetrations.clear();
    for (const auto& penetration : penetrations) {
        SavedPenetration saved;
        const PhysicalBeh* victim = penetration->victim.Get();
        const SerialisableIdentity* identity = victim ? victim->GetComponent<SerialisableIdentity>() : nullptr;
        // A victim without an identity costs only a warning; the stab is still written, with the
        // victim field left at its default.
        if (identity) {
            saved.victim = identity->uniqueIdentity;
        } else {
            Log::Warning("Stab victim with invalid or non-existent ID");
        }
        saved.duration = penetration->duration;
        saved.axis = penetration->axis;
        saved.anchor = penetration->currentConnectedAnchor;
        saved.active = penetration->active;
        _savedPenetrations.push_back(std::move(saved));
    }
}

void PhysicalBeh::OnAfterDeserialise(const Messages::RestoredObjects& objects) {
    for (const SavedPenetration& saved : _savedPenetrations) {
        const SerialisableIdentity* found = nullptr;
        for (const Ref<SceneObject>& restored : objects) {
            if (!restored) continue;
            for (const SerialisableIdentity* identity : restored->GetComponentsInChildren<SerialisableIdentity>(true)) {
                if (identity->uniqueIdentity == saved.victim) {
                    found = identity;
                    break;
                }
            }
            // The inner break leaves only the loop over one object's identities; this one ends the
            // whole search at the first match.
            if (found) break;
        }
        PhysicalBeh* victim = found ? found->GetComponent<PhysicalBeh>() : nullptr;
        if (!victim) {
            Log::Warning("Stab victim with ID {} does not exist", saved.victim);
            continue;
        }
        // DoStab connects the joint to the victim's body, so a victim that has none or is about to
        // be destroyed is passed over.
        if (victim->IsPendingDestroy() || !victim->rigidbody) {
            Log::Warning("Stab victim is null");
            continue;
        }
        auto penetration = std::make_shared<Penetration>();
        penetration->active = saved.active;
        penetration->currentConnectedAnchor = saved.anchor;
        penetration->axis = saved.axis;
        // The age is carried over, so a stab that was past its first frames when saved can be
        // released straight after loading.
        penetration->duration = saved.duration;
        penetration->stabber = this;
        DoStab(*victim, penetration);
    }
}

} // namespace yard

/*
 * Counts, for each collider that touches the object, how long it has lain across the line between
 * the joint's two anchors, and breaks the limb's joint once that time passes the limit. The
 * collision callbacks add and drop entries; the step adds time to entries already there. The step
 * hook runs only while the list has entries, so code that fills or empties the list must also
 * resume or rest the hook.
 */
#include "bodies/limbs/BreakStuckedAnchoredJoint.h"

#include <algorithm>
#include <array>

#include "bodies/limbs/BodyPartBehaviour.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Joint.h"
#include "engine/physics/Physics.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Layers.h"
#include "engine/scene/SceneObject.h"
#include "world/GameLayers.h"

namespace yard {

void BreakStuckedAnchoredJoint::Describe(TypeBuilder<BreakStuckedAnchoredJoint>& type) {
    type.Field("destroyIfStuckLongerThan", &BreakStuckedAnchoredJoint::destroyIfStuckLongerThan);
}

void BreakStuckedAnchoredJoint::OnStart() {
    _joint = GetComponent<Joint>();
    _bodyPart = GetComponent<BodyPartBehaviour>();
    _stuckTimes.clear();
    RestHook(Hook::Step);
}

// The pointer goes into the vector's own storage, so it holds only until an entry is added or
// erased.
std::pair<Ref<Collider>, float>* BreakStuckedAnchoredJoint::FindStuck(const Ref<Collider>& collider) {
    const auto found = std::ranges::find(_stuckTimes, collider, &std::pair<Ref<Collider>, float>::first);
    return found == _stuckTimes.end() ? nullptr : &*found;
}

void BreakStuckedAnchoredJoint::OnCollisionEnter(const Collision& collision) {
    if (_joint && collision.otherCollider && !FindStuck(collision.otherCollider)) {
        // Has to come before the entry is added: the empty list is the sign that the step is at
        // rest.
        if (_stuckTimes.empty()) ResumeHook(Hook::Step);
        _stuckTimes.emplace_back(collision.otherCollider, 0.0f);
    }
}

void BreakStuckedAnchoredJoint::OnCollisionExit(const Collision& collision) {
    if (!collision.otherCollider) return;
    if (auto* stuck = FindStuck(collision.otherCollider)) {
        _stuckTimes.erase(_stuckTimes.begin() + (stuck - _stuckTimes.data()));
        if (_stuckTimes.empty()) RestHook(Hook::Step);
    }
}

void BreakStuckedAnchoredJoint::OnStep() {
    if (!_joint || _stuckTimes.empty()) return;
    const Vec2 from = _joint->WorldAnchor();
    const Vec2 to = _joint->WorldConnectedAnchor();
    // A line of no length hits nothing, and the physics would refuse it.
    if (LengthSquared(to - from) < 1e-12f) return;
    // Most of the time nothing it touches comes near the line, and the cast could only come back empty-handed.
    const bool mayBeWedged = std::ranges::any_of(_stuckTimes, [&](const auto& touched) {
        const Collider* collider = touched.first.Get();
        return collider && collider->MayMeetLine(from, to);
    });
    if (!mayBeWedged) return;
    static const LayerMask kWedges = LayerMask::Of(GameLayers::kObjects) | LayerMask::Of(GameLayers::kBounds);
    std::array<RayHit, 8> hits;
    const int count = Physics::CastLineAll(from, to, {.layers = kWedges}, hits);
    for (int i = 0; i < count; ++i) {
        auto* stuck = FindStuck(hits[static_cast<std::size_t>(i)].collider);
        if (!stuck) continue;
        // A step without a hit adds nothing but does not reset the time either; only the end of
        // the contact does. With steps of 0.02 s and a limit of 0.15, seven hits give 0.14, and
        // the eighth, at 0.16, breaks the joint.
        stuck->second += Time::Delta();
        if (stuck->second > destroyIfStuckLongerThan) {
            if (_bodyPart) _bodyPart->BreakJoint();
            _stuckTimes.clear();
            RestHook(Hook::Step);
            return;
        }
    }
}

} // namespace yard

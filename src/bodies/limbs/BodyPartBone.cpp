/*
 * Breaks and heals a limb's bone, sets the load its joint bears and tears the limb off. Bending
 * past the original limits gathers stress until the bone breaks, which loosens the joint. A tear
 * is noticed from the engine's break report or from drifted anchors, and both lead to
 * DisconnectLimb(), which needs the joint still there; SynchroniseDismemberment() then destroys it
 * and unlinks the neighbours. Disintegration instead sets break forces to 0 and leaves the tearing
 * to the joints.
 */
#include <limits>

#include "bodies/blood/LiquidFlowBehaviour.h"
#include "bodies/character/Character.h"
#include "bodies/limbs/BodyPartBehaviour.h"
#include "bodies/limbs/ConnectedNode.h"
#include "bodies/wounds/BodyPartVisualBeh.h"
#include "engine/core/Random.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/SceneObject.h"
#include "world/physical/IgnoreCollisionStackController.h"
#include "world/physical/PhysicalBeh.h"

namespace yard {

namespace {

constexpr float kOverExtension = 5;
constexpr float kStressPerStep = 0.25f;
constexpr float kStressKept = 0.982f;
constexpr float kJointStrength = 50;
constexpr float kBreakForceShare = 2.5f;
constexpr float kBreakTorqueShare = 5000;
constexpr float kRotKeeps = 0.1f;
constexpr float kTearPain = 15;

} // namespace

void BodyPartBehaviour::BreakBone() {
    if (!broken) BreakBoneInternal();
}

void BodyPartBehaviour::BreakBoneInternal() {
    broken = true;
    // A limb without a joint is just marked broken: no shock, bleeding, sound or death follows.
    if (!joint) return;
    if (isLethalToBreak) health = 0;
    if (IsAttached() && character) {
        character->shockLevel += Random::Value() * 5;
        character->Wince(Random::Value() * 150);
    }
    if (Random::Value() > 0.9f && liquidFlowBehaviour)
        liquidFlowBehaviour->internalBleedingIntensity += Random::Value();
    if (character) PlayOneOf(character->boneBreakClips);
    if (joint->UseLimits()) {
        const JointLimits limits = joint->Limits();
        // Each limit moves halfway to a full half turn: -10 and 50 become -95 and 115, so the limb
        // flops but is still bounded.
        joint->SetLimits({limits.lower + (-180 - limits.lower) * 0.5f, limits.upper + (180 - limits.upper) * 0.5f});
    }
}

void BodyPartBehaviour::HealBone() {
    broken = false;
    if (!joint || !joint->UseLimits()) return;
    // Without this reset, stress left from before could break the healed bone again at once.
    _jointStress = 0;
    joint->SetLimits(_originalJointLimits);
}

void BodyPartBehaviour::CalculateJointStress(StepState& step) {
    const HingeJoint* hinge = joint.Get();
    if (!hinge || broken || !hinge->UseLimits()) return;
    const float angle = hinge->JointAngle();
    // Measured against the original limits, not the joint's present ones.
    if (angle - kOverExtension > _originalJointLimits.upper || angle + kOverExtension < _originalJointLimits.lower) {
        _jointStress += kStressPerStep;
    }
    // Stress is tested before it decays, and constant bending levels off near 13.9. With a
    // threshold of 10 and both factors 1, the bone breaks on the 71st bent step in a row; a
    // product above 13.9 is never reached by bending.
    if (_jointStress > breakingThreshold * breakBoneModifier * step.MassRatio(*this) && !broken) BreakBoneInternal();
    _jointStress *= kStressKept;
}

void BodyPartBehaviour::SetJointFragility() {
    HingeJoint* hinge = joint.Get();
    if (!hinge) return;
    const PhysicalBeh* physical = physicalBeh.Get();
    // Comes first so that a joint marked for tearing keeps a force of 0 instead of getting its
    // strength back below.
    if ((physical && physical->isDisintegrated) || _isNeedBreakJoint) {
        hinge->SetBreakForce(0);
        return;
    }
    const float rot = bodyPartVisualBeh ? _skinRot : 0;
    // A threshold of 10 at ratio 1 gives 500 on skin without rot, hence a break force of 1250.
    // Full rot still leaves a tenth, 125.
    float strength = GetMassStrengthRatio() * breakingThreshold * kJointStrength * Clamp(1 - rot, kRotKeeps, 1);
    if (std::isinf(strength)) strength = std::numeric_limits<float>::max();
    hinge->SetBreakForce(strength * kBreakForceShare);
    hinge->SetBreakTorque(strength * kBreakTorqueShare);
}

void BodyPartBehaviour::CheckSeveredLimb() {
    if (!joint) return;
    const Vec2 drift = glm::abs(joint->ConnectedAnchor() - _originalJointConnectedAnchor);
    // Each axis is tested alone: at the default 0.02, a drift of (0.015, 0.015) holds although its
    // length is 0.021.
    if (drift.x > distanceTresholdToDisconnectJoint || drift.y > distanceTresholdToDisconnectJoint) DisconnectLimb();
}

void BodyPartBehaviour::OnJointBreak(Joint& brokenJoint) {
    if (joint && &brokenJoint == joint.Get()) DisconnectLimb();
}

void BodyPartBehaviour::DisconnectLimb() {
    if (liquidFlowBehaviour && joint) liquidFlowBehaviour->ActOnJointBreak2D(*joint);
    // Asked before the node is cut from its parent below, since afterwards the limb would no
    // longer count as attached and the tear would not hurt.
    if (IsAttached() && !IsParalysed() && character) character->AddPain(kTearPain);
    if (joint && joint->ConnectedBody() && node) {
        if (auto* parentNode = joint->ConnectedBody()->GetComponent<ConnectedNode>()) node->DisconnectFrom(*parentNode);
    }
    isDismembered = true;
    if (bodyPartVisualBeh && joint) {
        bodyPartVisualBeh->AddDamagePoint(DamageType::Dismemberment, joint->WorldAnchor(), 0.4f, 0.1f);
    }
    if (character) PlayOneOf(character->dismembermentClips);
    SynchroniseDismemberment();
}

void BodyPartBehaviour::SynchroniseDismemberment() {
    // DisconnectLimb() sets the flag first; without it this call does nothing.
    if (!isDismembered) return;
    if (joint) Destroy(joint.Get());
    joint = nullptr;
    hasJoint = false;
    // Walks a copy, so that changes to the lists cannot upset the loop.
    for (const Ref<BodyPartBehaviour>& adjacent : std::vector(connectedParts.begin(), connectedParts.end())) {
        if (!adjacent) continue;
        erase(adjacent->connectedParts, Ref<BodyPartBehaviour>(this));
        if (adjacent->liquidFlowBehaviour && liquidFlowBehaviour &&
            adjacent->liquidFlowBehaviour->source == liquidFlowBehaviour) {
            adjacent->liquidFlowBehaviour->source = nullptr;
        }
    }
    if (hasBrain) health = 0;
    // Must precede the collision loop below, which would otherwise pair this limb's collider with
    // itself.
    RemovePartFromCharacter();
    LiquidFlowBehaviour* source = liquidFlowBehaviour ? liquidFlowBehaviour->source.Get() : nullptr;
    if (!source) return;
    if (BodyPartBehaviour* sourceLimb = source->bodyPart.Get()) {
        erase(connectedParts, Ref<BodyPartBehaviour>(sourceLimb));
        erase(sourceLimb->connectedParts, Ref<BodyPartBehaviour>(this));
    }
    if (!character) return;
    for (const Ref<BodyPartBehaviour>& other : character->bodyParts) {
        if (other) IgnoreCollisionStackController::ForceDontIgnoreCollision(collider.Get(), other->collider.Get());
    }
}

void BodyPartBehaviour::RemovePartFromCharacter() {
    // Harmless when repeated, as when a limb already torn off is disabled: there is nothing left
    // to erase.
    if (character) std::erase(character->bodyParts, Ref<BodyPartBehaviour>(this));
}

void BodyPartBehaviour::PhysicalBehOnDisintegration(PhysicalBeh&) {
    if (liquidFlowBehaviour) liquidFlowBehaviour->Disintegrate();
    const Rigidbody* ownBody = physicalBeh ? physicalBeh->rigidbody.Get() : nullptr;
    for (const Ref<BodyPartBehaviour>& adjacent : std::vector(connectedParts.begin(), connectedParts.end())) {
        if (!adjacent || !adjacent->joint || !node || !adjacent->node) continue;
        // Picks the limbs whose joint is anchored to this body, not the one that this limb hangs
        // on. The graph is asked here, so the node may be cut loose only after the loop.
        if (!adjacent->node->IsConnectedTo(node.Get()) || adjacent->joint->ConnectedBody().Get() != ownBody) continue;
        // Those that hang on it tear off at once: their fragility would restore the force before the next step.
        adjacent->BreakJoint();
        adjacent->joint->SetBreakForce(0);
    }
    if (node) node->DisconnectFromEverything();
    if (joint) {
        joint->SetBreakForce(0);
        joint->SetBreakTorque(0);
    }
}

} // namespace yard

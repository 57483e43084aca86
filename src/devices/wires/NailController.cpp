/*
 * Runs a pin from its start to its removal. OnStart adds the hinge, then a separate sprite object
 * that also carries the tap area. After that, frames check that hinge and partner still exist,
 * steps lower the break force as the ends burn, and late frames move the sprite to the anchor.
 * Losing the hinge or the partner destroys the component, and OnDestroy then takes the hinge and
 * the sprite object with it.
 */
#include "devices/wires/NailController.h"

#include "devices/wires/BurnWeakening.h"
#include "engine/assets/Resources.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/Joints.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/SpriteRenderer.h"
#include "interaction/undo/UndoControllerBehaviour.h"
#include "world/GameLayers.h"
#include "world/utils/UtilsObjects.h"
#include "world/utils/UtilsPhysics.h"

namespace yard {

namespace {

constexpr float kReferenceMass = 5;
constexpr float kHoverRadius = 0.07142857f;

} // namespace

void NailController::Describe(TypeBuilder<NailController>& type) {
    type.Base<TouchableComponentBase>();
    type.Field("breakingThreshold", &NailController::breakingThreshold);
    type.Field("other", &NailController::other);
    type.Field("localAnchor", &NailController::localAnchor);
    type.Field("usedToHaveConnectedBody", &NailController::usedToHaveConnectedBody);
    type.Field("pinSpritePath", &NailController::pinSpritePath);
    type.Method(Messages::kSlice, &NailController::Slice);
}

void NailController::OnCreate() {
    _physicalBeh = RequireComponent<PhysicalBeh>();
}

void NailController::OnStart() {
    CreateJoint();
    CreateSprite();
}

void NailController::CreateJoint() {
    _joint = Owner().AddComponent<HingeJoint>();
    // Kept as the full strength, so that OnStep weakens from this value each time and not from one
    // already weakened.
    _initialBreakForce = Utils::CalculateBreakForceForCable(*_joint, breakingThreshold, kReferenceMass, 1);
    _joint->SetBreakForce(_initialBreakForce);
    _joint->SetAnchor(localAnchor);
    if (other) _joint->SetConnectedBody(other->rigidbody);
}

void NailController::CreateSprite() {
    SceneObject& pin = SceneObject::Create("Pin");
    pin.SetLayer(GameLayers::kTools);
    _pinRenderer = pin.AddComponent<SpriteRenderer>();
    _pinRenderer->sprite = Resources::Load<Sprite>(pinSpritePath);
    SyncChildPos();

    const SpriteRenderer* otherSprite = other ? other->spriteRenderer.Get() : nullptr;
    // The pin is drawn one above the upper of the two sprites: if that has order 3, the pin gets 4
    // in the same layer.
    const Utils::Sorting top = Utils::GetTopMostLayer(otherSprite, _physicalBeh->spriteRenderer.Get());
    _pinRenderer->sortingLayer = top.layer;
    _pinRenderer->sortingOrder = top.order + 1;

    hoverCollider = &pin.AddComponent<CircleCollider>([](CircleCollider& circle) {
        circle.SetTrigger(true);
        circle.SetRadius(kHoverRadius);
    });
}

// The sprite's object is not parented to the carrier, so position and angle are copied by hand.
// Scale is left out, which keeps the pin's size.
void NailController::SyncChildPos() const {
    if (!_pinRenderer) return;
    const Transform& carrier = GetTransform();
    _pinRenderer->GetTransform().SetPositionAndAngle(carrier.TransformPoint(localAnchor), carrier.Angle());
}

void NailController::ShowPin(bool shown) const {
    if (_pinRenderer) _pinRenderer->Owner().SetActive(shown);
}

void NailController::OnFrame() {
    // A null partner is normal for a pin into the world, so it counts as a loss only if there was
    // one.
    const bool lostPartner = usedToHaveConnectedBody && (!other || other->isDisintegrated);
    if (lostPartner || !_joint) return Destroy(this);
    if (_pinRenderer) CheckMouseInput();
}

void NailController::OnStep() {
    // An unbreakable pin is skipped, since a fully burnt end would otherwise drop its force from
    // infinity to 0. For a finite force of 200 with ends burnt 0.25 and 0.4, the result is 0.6 *
    // 200 = 120.
    if (!_joint || !std::isfinite(_initialBreakForce)) return;
    _joint->SetBreakForce(WeakenedByBurning(_initialBreakForce, _physicalBeh, other));
}

void NailController::Slice() {
    if (!_joint) return;
    _joint->SetBreakForce(0);
    _joint->SetBreakTorque(0);
}

// The object may carry other joints, so only the break of this pin's own hinge removes it.
void NailController::OnJointBreak(Joint& joint) {
    if (_joint == &joint) Destroy(this);
}

Box NailController::GetVisualBounds() const {
    return _pinRenderer ? _pinRenderer->WorldBounds() : Box();
}

void NailController::OnDestroy() {
    UndoControllerBehaviour::Forget(*this);
    if (_pinRenderer) Destroy(_pinRenderer->Owner());
    Destroy(_joint.Get());
}

} // namespace yard

/*
 * Drags the held object in one of two ways, depending on whether the world is paused. OnSelect
 * either uses the object on a double tap or calls BeginDrag, which puts the dragger under the
 * pointer and, in a running world, hinges the object to it. OnHold then runs each frame and tracks
 * the grid and the turning keys first, since moving the selection reads both results. OnFixedHold
 * damps the dragger and lets the subclass turn the object, and OnDeselect drops the hinge.
 * Continuous use travels through a flag that OnHold clears, HandleActivation renews and the
 * clock's callback reads.
 */
#include "interaction/tools/MoveToolBase.h"

#include <algorithm>

#include "devices/activation/ContinuouslyUsing.h"
#include "devices/activation/IActivationEmmiter.h"
#include "devices/activation/UseSignal.h"
#include "devices/melee/Chainsaw.h"
#include "engine/core/Time.h"
#include "engine/physics/Joints.h"
#include "engine/physics/Rigidbody.h"
#include "engine/reflect/TypeBuilder.h"
#include "interaction/input/InputSystem.h"
#include "interaction/legacy_ui/NotificationControllerBehaviour.h"
#include "interaction/tools/SelectionTool.h"
#include "world/GameLayers.h"
#include "world/ItemRoot.h"
#include "world/Messages.h"
#include "world/World.h"
#include "world/behaviours/Markers.h"
#include "world/physical/PhysicalBeh.h"
#include "world/ports/IPopups.h"
#include "world/utils/UtilsMath.h"
#include "world/utils/UtilsObjects.h"

namespace yard {

namespace {

/// The dragger's linear and angular drag while it holds something.
constexpr float kDraggerDrag = 150;
/// The dragger weighs this many times what it holds, so light and heavy objects follow alike.
constexpr float kDraggerMassPerHeldMass = 10;
constexpr float kReleasedDraggerMass = 9;
/// The pull per unit of distance, per unit of dragger mass, for a frame of 1/60 s.
constexpr float kPullFactor = 60 * 1950;
/// A slower frame pulls no harder than one of this length.
constexpr float kLongestPullFrame = 0.05f;
/// Against the map's border the pull has this length, once the pointer is farther than the distance below.
constexpr float kBorderPull = 0.1f;
constexpr float kBorderPullDistance = 0.5f;
/// Within this distance of the pointer the dragger is damped by the factor below each step.
constexpr float kDampingRadius = 1;
constexpr float kDampingFactor = 0.9f;
constexpr double kDoubleTapSeconds = 0.3;
/// The turning keys speed up by this much for each second that one is held.
constexpr float kRotationAcceleration = 15;

bool IsUndraggable(const PhysicalBeh& object) {
    return object.GetComponentInChildren<Undraggable>() != nullptr;
}

Vec2 Pointer() {
    return World::main ? World::main->mousePosition : Vec2(0);
}

bool WorldPaused() {
    return World::main && World::main->Paused();
}

} // namespace

void MoveToolBase::Describe(TypeBuilder<MoveToolBase>& type) {
    type.Base<ToolBase>();
}

Ref<PhysicalBeh> MoveToolBase::GetHeldObject() {
    return _main ? _main->activeSingleSelected : nullptr;
}

bool MoveToolBase::IsUndraggableInSelection() {
    if (!SelectionTool::main) return false;
    const auto selected = SelectionTool::main->SelectedObjects();
    return std::ranges::any_of(selected, [](const Ref<PhysicalBeh>& object) { return IsUndraggable(*object); });
}

bool MoveToolBase::IsAnyParentSelected(const PhysicalBeh& object) {
    if (!SelectionTool::main) return false;
    for (const Ref<PhysicalBeh>& other : SelectionTool::main->SelectedObjects()) {
        if (other != &object && object.GetTransform().IsChildOf(other->GetTransform())) return true;
    }
    return false;
}

bool MoveToolBase::IsSnapping() {
    return InputSystem::Held("snap");
}

Vec2 MoveToolBase::SnapToGrid(Vec2 point) {
    const Vec2 offset = WorldGridOffset::Offset();
    // The grid may be shifted: the point is moved into the grid's own coordinates to be rounded,
    // then moved back by the same offset.
    return Utils::Snap(point + offset, kGridStep) - offset;
}

Vec2 MoveToolBase::MousePosWithSnap() {
    return SnapToGrid(Pointer());
}

void MoveToolBase::OnCreate() {
    if (ContinuouslyUsing* clock = ContinuouslyUsing::Instance()) {
        clock->onContinuousUpdate += {this, &MoveToolBase::OnContinuousUpdate};
    }
}

void MoveToolBase::OnDestroy() {
    // Without this the clock would go on calling a destroyed tool.
    if (ContinuouslyUsing* clock = ContinuouslyUsing::Instance()) clock->onContinuousUpdate.RemoveOwner(this);
}

void MoveToolBase::OnToolChosen() {
    _main = this;
}

void MoveToolBase::OnSelect() {
    Popups().Hide(PopupType::ContextMenu);
    PhysicalBeh* held = activeSingleSelected;
    if (!held || IsUndraggable(*held)) return;

    if (IsDoubleTap(*held)) {
        if (auto* emitter = held->GetComponent<IActivationEmmiter>()) emitter->Use(UseSignal(true, UseSignal::kGreen));
        return;
    }
    BeginDrag(*held);
}

// Takes two presses on the same object within 0.3 s, and an emitter on it; without an emitter each
// press starts a drag. After presses on A at 0 s and B at 0.1 s the timer still counts from 0, so
// B again at 0.25 s is a double tap, but at 0.35 s it is not.
bool MoveToolBase::IsDoubleTap(PhysicalBeh& object) {
    const double now = Time::PreciseUnscaled();
    const bool sameObject = _previousSelected == &object;
    const bool withinTime = _tapTimerStart && now - *_tapTimerStart <= kDoubleTapSeconds;
    if (sameObject && withinTime && object.GetComponent<IActivationEmmiter>()) return true;
    _previousSelected = &object;
    // The timer restarts once it has run out, and keeps running otherwise.
    if (!withinTime) _tapTimerStart = now;
    return false;
}

void MoveToolBase::BeginDrag(PhysicalBeh& object) {
    Rigidbody& dragger = GetRigidbody();
    Rigidbody* held = object.rigidbody;
    const Vec2 pointer = Pointer();

    _controlRotation = false;
    GetTransform().SetPosition(pointer);
    dragger.SetPosition(pointer);
    dragger.SetVelocity(Vec2(0));
    dragger.SetAngularVelocity(0);
    const Vec2 offset = object.GetTransform().InverseTransformPoint(pointer);
    dragger.SetMass((held ? held->Mass() : 1) * kDraggerMassPerHeldMass);
    _currentRotation = object.GetTransform().Angle();
    // If the snap key is already down when the press starts, no key-down will follow, so this flag
    // makes TrackSnapping do the first snap.
    _initialSnappingFinished = !IsSnapping();
    dragger.SetDrag(kDraggerDrag);
    dragger.SetAngularDrag(kDraggerDrag);
    dragger.SetGravityScale(0);

    if (!WorldPaused() && held) {
        if (HingeJoint* old = _dragJoint) Destroy(old);
        HingeJoint& joint = Owner().AddComponent<HingeJoint>();
        joint.SetUseMotor(false);
        // Must be off, or the joint would work out its own connected anchor in place of the
        // grabbed point.
        joint.SetAutoConnectedAnchor(false);
        joint.SetConnectedBody(held);
        joint.SetConnectedAnchor(offset);
        _dragJoint = &joint;
    }
    _selectedRigidbody = held;
    _prevMousePos = MousePosWithSnap();
}

void MoveToolBase::OnHold() {
    // Cleared before any return, so continuous use stops as soon as HandleActivation no longer
    // renews it, for instance while the interface holds the lock.
    _shouldSendContinuousUseMessage = false;
    PhysicalBeh* held = activeSingleSelected;
    if (!held || !_selectedRigidbody) return;

    const bool justSnapped = TrackSnapping();
    TrackTurningKeys();
    if (WorldPaused())
        MoveSelection(justSnapped);
    else
        MoveToMouse();

    if (World::main && World::main->UILock()) return;
    HandleActivation();
    // Comes last, because it can destroy the held object that the steps above dereference.
    if (InputSystem::Held("delete")) DeleteSelection();
}

// On the frame of the first snap the delta is the held object's own way to the grid, otherwise the
// snapped pointer's move. The previous position is stored even without the key, so the delta never
// spans more than one frame.
bool MoveToolBase::TrackSnapping() {
    const Vec2 snappedPointer = MousePosWithSnap();
    bool justSnapped = false;
    if (InputSystem::Down("snap") || !_initialSnappingFinished) {
        const Vec2 position = activeSingleSelected->GetTransform().Position();
        _snappedMouseDelta = SnapToGrid(position) - position;
        _initialSnappingFinished = true;
        justSnapped = true;
    } else {
        _snappedMouseDelta = snappedPointer - _prevMousePos;
    }
    _prevMousePos = snappedPointer;
    return justSnapped;
}

void MoveToolBase::TrackTurningKeys() {
    // A new press starts again from 1. After a key has been held for a second the speed is about 1
    // + 15 = 16, which MoveTool turns into 250 * 16 * 0.1 = 400 degrees a second.
    if (InputSystem::Down("right") || InputSystem::Down("left")) _rotationSpeed = 1;
    if (InputSystem::Held("right") || InputSystem::Held("left")) {
        _rotationSpeed += kRotationAcceleration * Time::UnscaledDelta();
    }
}

void MoveToolBase::MoveSelection(bool justSnapped) {
    const DirectMove move = ReadDirectMove(justSnapped);
    const bool snapping = IsSnapping();
    Vec2 offset = move.offset;
    if (snapping) {
        // The move that puts the held object on the grid, then the snapped pointer's. On the frame of the first
        // snap the two are the same move, which is made once.
        const Vec2 held = activeSingleSelected->GetTransform().Position();
        // A held object 0.1 off the grid moves by 0.1 on the first frame, not 0.2. The whole
        // selection gets this one offset, so it keeps its shape and only the held object is fitted
        // to the grid.
        offset = SnapToGrid(held) - held + (justSnapped ? Vec2(0) : _snappedMouseDelta);
    }
    const Vec2 pivot = Pointer();
    for (const Ref<PhysicalBeh>& object : SelectionTool::main->SelectedObjects()) {
        // A selected parent already carries its children along; without this check they would be
        // moved twice.
        if (IsAnyParentSelected(*object) || IsUndraggable(*object)) continue;
        Transform& transform = object->GetTransform();
        transform.Translate(offset);
        if (move.degrees != 0) transform.RotateAround(pivot, move.degrees);
    }
}

void MoveToolBase::MoveToMouse() {
    Rigidbody& dragger = GetRigidbody();
    const Vec2 target = IsSnapping() ? MousePosWithSnap() : Pointer();
    Vec2 pull = target - dragger.Position();

    const auto selected =
        SelectionTool::main ? SelectionTool::main->SelectedObjects() : std::vector<Ref<PhysicalBeh>>();
    const Rigidbody* first = selected.empty() ? nullptr : selected.front()->rigidbody.Get();
    const float distance = Length(pull);
    // Only the first selected object is tested for contact. The distance check also keeps the
    // division below away from zero; a pull of 3 units becomes 0.1 in the same direction.
    if (first && first->IsTouching(LayerMask::Of(GameLayers::kBounds)) && distance > kBorderPullDistance) {
        pull = pull / distance * kBorderPull;
    }
    const float frame = std::min(Time::Delta(), kLongestPullFrame);
    // The mass cancels out of the acceleration, which is the same for light and heavy draggers.
    // For each unit of distance a frame of 1/60 s gives 1950, and one of 0.05 s or longer gives
    // 5850.
    dragger.ApplyForce(pull * frame * kPullFactor * dragger.Mass());
}

void MoveToolBase::OnFixedHold() {
    PhysicalBeh* held = activeSingleSelected;
    if (WorldPaused() || !held || IsUndraggable(*held) || !_selectedRigidbody) return;
    Rigidbody& dragger = GetRigidbody();
    // Takes speed out near the pointer, so that the strong pull does not keep swinging the dragger
    // past it.
    if (Distance(dragger.Position(), Pointer()) < kDampingRadius)
        dragger.SetVelocity(dragger.Velocity() * kDampingFactor);
    Rotate();
}

void MoveToolBase::OnDeselect() {
    _shouldSendContinuousUseMessage = false;
    _controlRotation = false;
    // The held body's velocity is left alone, so the object flies on as it was moving.
    // _selectedRigidbody also stays set, which lets ContextMenuShow find the object after the
    // release.
    if (HingeJoint* joint = _dragJoint) Destroy(joint);
    _dragJoint = nullptr;
    GetRigidbody().SetMass(kReleasedDraggerMass);
}

void MoveToolBase::ContextMenuShow() {
    const Rigidbody* body = _selectedRigidbody;
    if (!body) return;
    const PhysicalBeh* object = World::FindPhysical(&body->Owner());
    if (!object) return;
    if (!object->beingHeldByGripper || object->GetComponent<Chainsaw>()) Popups().Show(PopupType::ContextMenu);
}

void MoveToolBase::HoldAngle() const {
    HingeJoint* joint = _dragJoint;
    if (!joint) return;
    joint->SetMotorStrength(kHoldingTorque);
    joint->SetMotorSpeed(0);
    joint->SetUseMotor(true);
}

void MoveToolBase::TurnAt(float degreesPerSecond) {
    HingeJoint* joint = _dragJoint;
    if (!joint) return;
    // Stays set until OnDeselect or the next BeginDrag; the subclasses read it to keep the motor
    // on once the keys or fingers let go. The motor's strength is not set here.
    _controlRotation = true;
    joint->SetMotorSpeed(degreesPerSecond);
    joint->SetUseMotor(true);
}

void MoveToolBase::SendSingleUse(PhysicalBeh& object) {
    const UseSignal signal(true, UseSignal::kGreen);
    Utils::Activations::SendOnce(signal, object);
    object.Owner().Broadcast(Messages::kUse, signal);
}

void MoveToolBase::OnContinuousUpdate(float) {
    if (!_shouldSendContinuousUseMessage || !SelectionTool::main) return;
    for (const Ref<PhysicalBeh>& object : SelectionTool::main->SelectedObjects()) {
        const UseSignal signal(true, UseSignal::kGreen);
        Utils::Activations::SendContinuous(signal, *object);
        object->Owner().Broadcast(Messages::kUseContinuous, signal);
    }
}

void MoveToolBase::DeleteSelection() {
    if (!SelectionTool::main) return;
    // The item that an object belongs to goes, never the container that holds it; each item once.
    std::vector<SceneObject*> removed;
    for (const Ref<PhysicalBeh>& object : SelectionTool::main->SelectedObjects()) {
        SceneObject& root = ItemRoot(object->Owner());
        if (root.IsPendingDestroy() || std::ranges::find(removed, &root) != removed.end()) continue;
        const PhysicalBeh* registered = World::FindPhysical(&root);
        // A root that World does not have registered carries no flag of its own, so its layer
        // decides: only walls are kept.
        const bool deletable = registered ? registered->deletable : root.Layer() != GameLayers::kWalls;
        if (!deletable) continue;
        removed.push_back(&root);
    }
    for (SceneObject* root : removed) {
        // Copied while the root still exists, since the notification is shown after Destroy.
        const std::string name = root->Name();
        root->Send(Messages::kOnUserDelete);
        Destroy(root);
        NotificationControllerBehaviour::Show("<b>" + name + "</b> removed");
    }
}

} // namespace yard

#include "interaction/tools/MoveTouchTool.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "catalogue/GameContentNames.h"
#include "devices/activation/IPointTargetable.h"
#include "engine/input/Input.h"
#include "engine/physics/Joints.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Screen.h"
#include "interaction/camera/CameraController.h"
#include "interaction/tools/SelectionTool.h"
#include "world/World.h"
#include "world/physical/PhysicalBeh.h"

namespace yard {

namespace {

/// The motor turns at this many degrees a second for each degree that the object lags behind the fingers.
constexpr float kMotorSpeedFactor = 25;
/// Slower than this, a motor that the fingers have left holds the object's angle; a faster one turns on until the
/// object has nearly made the turn that the fingers asked for.
constexpr float kMotorReleaseSpeed = 10;
/// Hanging from one finger, the object swings freely under gravity, and the hinge takes away this share of the
/// swing's speed each second (a damper, not a brake): it settles below the finger after a few swings. The dragger,
/// ten times as heavy as the object, hardly gives way to the swing, so its own drag would take minutes to stop it.
constexpr float kSwingDampingPerSecond = 2;
constexpr float kTinySquaredLength = 1e-10f;
constexpr float kTinyLengthProduct = 1e-15f;
/// Spreading the fingers over this share of the smaller screen side gives full power.
constexpr float kActivationSpread = 0.7f;
constexpr float kActivationThreshold = 0.75f;

/// Counter-clockwise positive; 0 for vectors too short to have a direction.
float TurnBetween(Vec2 from, Vec2 to) {
    if (Length(from) * Length(to) < kTinyLengthProduct) return 0;
    return SignedAngle(from, to);
}

Vec2 FingerSpan() {
    return Input::TouchAt(1).position - Input::TouchAt(0).position;
}

/// Where the object points: up for a "MustRotate" object, else right; backwards when it is mirrored.
Vec2 PointingDirection(const PhysicalBeh& object) {
    const Transform& transform = object.GetTransform();
    const Vec2 direction = object.Owner().HasTag(GameTags::kMustRotate) ? transform.Up() : transform.Right();
    return object.isMirrored ? -direction : direction;
}

} // namespace

void MoveTouchTool::Describe(TypeBuilder<MoveTouchTool>& type) {
    type.Base<MoveToolBase>();
    type.Field("isUseTouchShoot", &MoveTouchTool::isUseTouchShoot);
    type.Property("ActivatePower", &MoveTouchTool::ActivatePower);
}

Event<float>& MoveTouchTool::ActivatePowerChanged() {
    static Event<float> changed;
    return changed;
}

void MoveTouchTool::SetActivatePower(float power) {
    const float larger = std::max(std::abs(power), std::abs(_activatePower));
    const float tolerance = std::max(0.000001f * larger, std::numeric_limits<float>::denorm_min() * 8);
    if (std::abs(power - _activatePower) < tolerance) return;
    _activatePower = power;
    ActivatePowerChanged()(power);
}

void MoveTouchTool::OnToolUnchosen() {
    MoveToolBase::OnToolUnchosen();
    SetActivatePower(0);
    _firstActivate = false;
}

void MoveTouchTool::OnDeselect() {
    MoveToolBase::OnDeselect();
    SetActivatePower(0);
    _firstActivate = true;
}

MoveToolBase::DirectMove MoveTouchTool::ReadDirectMove(bool) {
    DirectMove move;
    if (Input::TouchCount() == 2) {
        const Vec2 span = FingerSpan();
        if (LengthSquared(_previousPointerDirection) < kTinySquaredLength) _previousPointerDirection = span;
        move.degrees = TurnBetween(_previousPointerDirection, span);
        _previousPointerDirection = span;
    } else {
        _previousPointerDirection = Vec2(0);
    }
    if (Input::TouchCount() > 0) {
        const CameraController* camera = World::main ? World::main->cameraController.Get() : nullptr;
        const float unitsPerPixel = camera ? camera->CameraScreenModifier() : 0;
        move.offset = Input::TouchAt(0).delta * unitsPerPixel;
    }
    return move;
}

void MoveTouchTool::Rotate() {
    HingeJoint* joint = _dragJoint;
    if (joint && Input::TouchCount() == 2) return FollowFingers(FingerSpan());
    _previousPointerDirection = Vec2(0);
    if (joint && _controlRotation) return CatchUp();
    ForgetFingers();
    if (!joint) return;
    joint->SetUseMotor(false);
    DampSwing();
}

void MoveTouchTool::CatchUp() {
    HingeJoint& joint = *_dragJoint;
    if (std::abs(joint.MotorSpeed()) < kMotorReleaseSpeed) {
        ForgetFingers();
        return HoldAngle();
    }
    const Vec2 objectDirection = PointingDirection(*activeSingleSelected);
    if (LengthSquared(_previousObjectDirection) >= kTinySquaredLength) {
        _accumulatedAngle -= TurnBetween(_previousObjectDirection, objectDirection);
    }
    _previousObjectDirection = objectDirection;
    TurnAt(_rotationSpeed * kMotorSpeedFactor * _accumulatedAngle);
}

void MoveTouchTool::DampSwing() {
    Rigidbody* held = activeSingleSelected->rigidbody;
    if (!held || !held->IsDynamic()) return;
    Rigidbody& dragger = GetRigidbody();
    const float lever = Distance(held->WorldCenterOfMass(), dragger.Position());
    const float inertiaAboutFinger = held->Inertia() + held->Mass() * lever * lever;
    const float swing = (held->AngularVelocity() - dragger.AngularVelocity()) * kDegToRad;
    const float torque = -kSwingDampingPerSecond * inertiaAboutFinger * swing;
    held->ApplyTorque(torque);
    dragger.ApplyTorque(-torque);
}

void MoveTouchTool::FollowFingers(Vec2 pointerDirection) {
    HingeJoint& joint = *_dragJoint;
    const PhysicalBeh& held = *activeSingleSelected;
    const float torque = _controlRotation ? kHoldingTorque : joint.MotorStrength();
    const Vec2 objectDirection = PointingDirection(held);
    if (LengthSquared(_previousPointerDirection) < kTinySquaredLength) {
        _previousPointerDirection = pointerDirection;
        _previousObjectDirection = objectDirection;
    }

    if (held.GetComponent<IPointTargetable>() && !held.beingHeldByGripper) {
        // What points aims along the line from the first finger to the second.
        _accumulatedAngle = TurnBetween(objectDirection, pointerDirection);
    } else {
        // The turn that the fingers made and the object has not yet followed.
        _accumulatedAngle += TurnBetween(_previousPointerDirection, pointerDirection) -
                             TurnBetween(_previousObjectDirection, objectDirection);
    }
    joint.SetMotorStrength(torque);
    TurnAt(_rotationSpeed * kMotorSpeedFactor * _accumulatedAngle);
    _previousPointerDirection = pointerDirection;
    _previousObjectDirection = objectDirection;
}

void MoveTouchTool::ForgetFingers() {
    _previousPointerDirection = Vec2(0);
    _previousObjectDirection = Vec2(0);
    _accumulatedAngle = 0;
}

void MoveTouchTool::HandleActivation() {
    PhysicalBeh* hovered = SelectionTool::main ? SelectionTool::main->CurrentlyUnderMouse().Get() : nullptr;
    if (!isUseTouchShoot || Input::TouchCount() != 2 || !hovered) {
        SetActivatePower(0);
        _firstActivate = true;
        return;
    }
    const float smallerSide = std::min(Screen::Size().x, Screen::Size().y);
    SetActivatePower(std::clamp(Length(FingerSpan()) / smallerSide * kActivationSpread, 0.0f, 1.0f));
    if (_activatePower <= kActivationThreshold) return;
    if (_firstActivate) {
        _firstActivate = false;
        SendSingleUse(*hovered);
    } else {
        _shouldSendContinuousUseMessage = true;
    }
}

} // namespace yard

/*
 * Supplies the keyboard's part of the drag that MoveToolBase runs. In a paused world
 * ReadDirectMove returns one frame's offset and turn, which the base applies to the selection; in
 * a running one Rotate drives the hinge's motor at each physics step. Both scale with
 * _rotationSpeed, which the base raises while a turning key is held.
 */
#include "interaction/tools/MoveTool.h"

#include "engine/core/Time.h"
#include "engine/physics/Joints.h"
#include "engine/reflect/TypeBuilder.h"
#include "interaction/input/InputSystem.h"
#include "interaction/tools/SelectionTool.h"
#include "world/World.h"
#include "world/physical/PhysicalBeh.h"
#include "world/utils/UtilsMath.h"

namespace yard {

namespace {

/// Degrees a second for each unit of rotation speed, slow and with "fast".
constexpr float kTurnRate = 250;
constexpr float kFastTurnRate = 1000;
/// While paused "fast" turns this many times quicker.
constexpr float kPausedFastFactor = 4;
constexpr float kRotationSpeedScale = 0.1f;
constexpr float kTurnSnapDegrees = 15;

float Wrapped(float degrees) {
    return DeltaAngle(0, degrees);
}

} // namespace

void MoveTool::Describe(TypeBuilder<MoveTool>& type) {
    type.Base<MoveToolBase>();
}

MoveToolBase::DirectMove MoveTool::ReadDirectMove(bool justSnapped) {
    float step = 0;
    if (InputSystem::Held("left")) step += kTurnRate;
    if (InputSystem::Held("right")) step -= kTurnRate;
    if (InputSystem::Held("fast")) step *= kPausedFastFactor;
    step *= Time::UnscaledDelta() * _rotationSpeed * kRotationSpeedScale;
    const float snap = IsSnapping() ? kTurnSnapDegrees : 0;

    float rotation = _currentRotation + Wrapped(step);
    DirectMove move;
    if (justSnapped) {
        // This frame put the object on the grid: its angle goes on the grid too, and the keys wait a frame.
        _currentRotation = activeSingleSelected->GetTransform().Angle();
        rotation = Utils::Snap(_currentRotation, kTurnSnapDegrees);
        move.degrees = Wrapped(rotation - _currentRotation);
    } else {
        // The running angle stays unrounded, because a step is small: at speed 1 and 60 frames a
        // second it is 250 * 0.1 / 60, about 0.42 degrees. While snapping, the object stands still
        // until the sum crosses to another multiple of 15, then jumps there.
        move.degrees = Wrapped(Utils::Snap(rotation, snap) - Utils::Snap(_currentRotation, snap));
    }
    _currentRotation = rotation;
    move.offset = World::MouseDelta();
    return move;
}

void MoveTool::Rotate() {
    HingeJoint* joint = _dragJoint;
    if (!joint) return;
    // Sets speed 0 first, which a held key then overrides; so letting go of the key locks the
    // angle.
    if (_controlRotation) HoldAngle();
    const float rate = (InputSystem::Held("fast") ? kFastTurnRate : kTurnRate) * _rotationSpeed * kRotationSpeedScale;
    if (InputSystem::Held("right"))
        TurnAt(-rate);
    else if (InputSystem::Held("left"))
        TurnAt(rate);
    if (!_controlRotation) joint->SetUseMotor(false);
}

void MoveTool::HandleActivation() {
    if (!SelectionTool::main) return;
    if (InputSystem::Down("activateDirect")) {
        for (const Ref<PhysicalBeh>& object : SelectionTool::main->SelectedObjects()) SendSingleUse(*object);
    }
    // OnHold clears this every frame, so the key has to be held to renew it.
    _shouldSendContinuousUseMessage = InputSystem::Held("activateDirect");
}

} // namespace yard

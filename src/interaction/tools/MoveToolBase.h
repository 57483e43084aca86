#pragma once

#include <optional>

#include "interaction/tools/ToolBase.h"

namespace yard {

class HingeJoint;

/// What the two move tools share. The held object hangs by a hinge from the dragger, the body of "GameTool", which a
/// force pulls after the pointer: so it swings, collides and can be thrown. While paused, the selection is moved
/// directly.
class MoveToolBase : public ToolBase {
public:
    /// The grid's spacing in world units.
    static constexpr float kGridStep = 0.3034091f;

    static void Describe(TypeBuilder<MoveToolBase>& type);

    /// The object in the hand of the move tool that was chosen last. May be null.
    static Ref<PhysicalBeh> GetHeldObject();
    static bool IsUndraggableInSelection();
    /// Whether another selected object is an ancestor of this one.
    static bool IsAnyParentSelected(const PhysicalBeh& object);

    static bool IsSnapping();
    static Vec2 SnapToGrid(Vec2 point);
    static Vec2 MousePosWithSnap();

    bool UsesEmptyDrag() const final { return false; }
    void OnToolChosen() final;
    void OnToolUnchosen() override { _shouldSendContinuousUseMessage = false; }
    void OnSelect() final;
    void OnToolLoadFromSave(const std::vector<Vec2>&) final {}
    void OnHold() final;
    void ContextMenuShow() final;
    void OnFixedHold() final;
    void OnDeselect() override;

protected:
    /// The motor's torque while it holds or turns the object at the player's command.
    static constexpr float kHoldingTorque = 1000;

    /// One frame of moving the selection while the game is paused.
    struct DirectMove {
        Vec2 offset;
        float degrees = 0;
    };

    /// Locks the held object's angle against the dragger.
    void HoldAngle() const;
    /// Turns the held object counter-clockwise from now on.
    void TurnAt(float degreesPerSecond);
    static void SendSingleUse(PhysicalBeh& object);

    Ref<HingeJoint> _dragJoint;
    /// The player has turned the object during this press, so it no longer swings.
    bool _controlRotation = false;
    /// Grows for as long as a turning key is held.
    float _rotationSpeed = 1;
    /// The held object's angle, as far as the keyboard has turned it.
    float _currentRotation = 0;
    bool _shouldSendContinuousUseMessage = false;

private:
    /// `justSnapped`: this frame put the object on the grid.
    virtual DirectMove ReadDirectMove(bool justSnapped) = 0;
    /// Each physics step of a drag.
    virtual void Rotate() = 0;
    /// Each frame of a press that is not over the interface.
    virtual void HandleActivation() = 0;

    void OnCreate() final;
    void OnDestroy() final;

    bool IsDoubleTap(PhysicalBeh& object);
    void BeginDrag(PhysicalBeh& object);
    bool TrackSnapping();
    void TrackTurningKeys();
    void MoveSelection(bool justSnapped);
    void MoveToMouse();
    void OnContinuousUpdate(float interval);
    static void DeleteSelection();

    static inline Ref<MoveToolBase> _main;

    Ref<Rigidbody> _selectedRigidbody;
    Vec2 _snappedMouseDelta;
    Vec2 _prevMousePos;
    bool _initialSnappingFinished = true;
    Ref<PhysicalBeh> _previousSelected;
    /// Unscaled seconds at which the double-tap timer last started; empty before the first tap.
    std::optional<double> _tapTimerStart;
};

} // namespace yard

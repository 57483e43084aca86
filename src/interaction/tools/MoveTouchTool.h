#pragma once

#include "engine/core/Delegate.h"
#include "interaction/tools/MoveToolBase.h"

namespace yard {

/// The move tool of touch screens: one finger drags, and a second turns or aims what it holds.
class MoveTouchTool final : public MoveToolBase {
public:
    /// Lets spreading the two fingers use the object under the first. The game leaves it off.
    bool isUseTouchShoot = false;

    static void Describe(TypeBuilder<MoveTouchTool>& type);

    /// How far that spread has got, 0..1.
    static Event<float>& ActivatePowerChanged();
    float ActivatePower() const { return _activatePower; }
    void SetActivatePower(float power);

    ToolType Type() const override { return ToolType::MoveTouchTool; }
    void OnToolUnchosen() override;
    void OnDeselect() override;

private:
    DirectMove ReadDirectMove(bool justSnapped) override;
    void Rotate() override;
    void HandleActivation() override;

    void FollowFingers(Vec2 pointerDirection);
    /// After the second finger has lifted: turns on until the object has nearly caught up, then holds its angle.
    void CatchUp();
    /// Takes speed out of the object's swing about the finger.
    void DampSwing();
    void ForgetFingers();

    /// From the first finger to the second; zero while there are not two.
    Vec2 _previousPointerDirection;
    Vec2 _previousObjectDirection;
    /// Degrees that the object has yet to turn.
    float _accumulatedAngle = 0;
    float _activatePower = 0;
    bool _firstActivate = false;
};

} // namespace yard

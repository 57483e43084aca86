#pragma once

#include "engine/scene/SceneObject.h"
#include "interaction/tools/ToolBase.h"

namespace yard {

class NailController;

/// The pin tool. A tap hinges the two objects that overlap there to each other, or a single one to the world.
class Nail : public ToolBase {
public:
    static void Describe(TypeBuilder<Nail>& type) { type.Base<ToolBase>(); }

    ToolType Type() const override { return ToolType::Nail; }
    void OnSelect() override;
    /// Takes exactly one point.
    void OnToolLoadFromSave(const std::vector<Vec2>& generatePoints) override;

    // All its work is done on the tap.
    void OnToolChosen() override {}
    void OnToolUnchosen() override {}
    void OnHold() override {}
    void OnFixedHold() override {}
    void OnDeselect() override {}

protected:
    /// `anchor` is in the space of `a`, which carries the pin. Without `b` it is pinned to the world.
    virtual NailController& CreatePin(Vec2 anchor, PhysicalBeh& a, PhysicalBeh* b, float breakThreshold);
    virtual float GetBreakingThreshold() const { return kInfinity; }

private:
    /// Pins what lies at the point, there or through the first object's centre of mass.
    void PinAt(Vec2 point, bool throughCenter);
};

} // namespace yard

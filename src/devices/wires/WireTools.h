/*
 * Declares the wire tools as small sets of choices on top of WireToolBase: material, break force,
 * rigidity, allowed ends and the component to add. The gesture calls AddJoint first and
 * OnJointCreate second. Two intermediate bases settle AddJoint, one for ropes and rods and one for
 * welds, so their subclasses need not. Springs settle both steps themselves and switch off loading
 * from points and use reports.
 */
#pragma once

#include <cstdint>

#include "catalogue/GameContentNames.h"
#include "devices/wires/WireToolBase.h"

namespace yard {

/// Base of the tools that lay a rope or a rod.
class TwoWayWireToolBase : public WireToolBase {
public:
    static void Describe(TypeBuilder<TwoWayWireToolBase>& type) { type.Base<WireToolBase>(); }

protected:
    using WireToolBase::WireToolBase;

    // Infinite by default, so a joint never snaps unless a subclass gives a finite force.
    virtual float BreakForce() const { return kInfinity; }
    // False lets the ends come closer than the wire's length; true keeps them at that length.
    virtual bool IsRigid() const { return false; }

private:
    Joint& AddJoint(SceneObject& object) const override;
};

/// Lays an activation wire.
class ActivatableWireTool : public TwoWayWireToolBase {
public:
    ActivatableWireTool() : TwoWayWireToolBase(std::string(GameAssets::UseWireMaterial)) {
        // Lay refuses the wire if either end is over empty space.
        allowNothingConnection = false;
    }
    static void Describe(TypeBuilder<ActivatableWireTool>& type) { type.Base<TwoWayWireToolBase>(); }

    ToolType Type() const override { return ToolType::ActivatableWireTool; }
    void OnToolChosen() override;

private:
    // Separate from the joint, so that a subclass can lay another colour or channel; OnToolChosen
    // uses the same colour for the preview's glow.
    virtual Color GetWireColor() const;
    virtual std::uint16_t GetWireChannel() const;
    void OnJointCreate(Joint& joint, const Ends& ends) override;
};

/// Lays an activation wire that can snap. It reports the type of the unbreakable one.
class DestructibleActivatableWireTool final : public ActivatableWireTool {
public:
    static void Describe(TypeBuilder<DestructibleActivatableWireTool>& type) { type.Base<ActivatableWireTool>(); }

private:
    // Finite, so OnJointCreate sets canBreak on the wire.
    float BreakForce() const override { return 1000; }
};

/// Lays a rope.
class ElasticWireTool final : public TwoWayWireToolBase {
public:
    ElasticWireTool() : TwoWayWireToolBase(std::string(GameAssets::SuperWireMaterial)) {}
    static void Describe(TypeBuilder<ElasticWireTool>& type) { type.Base<TwoWayWireToolBase>(); }

    ToolType Type() const override { return ToolType::ElasticWireTool; }
    void OnToolChosen() override;

private:
    // Twenty times the 1000 at which the copper wire breaks.
    float BreakForce() const override { return 20000; }
    void OnJointCreate(Joint& joint, const Ends& ends) override;
};

/// Lays a rod.
class ToughWireTool final : public TwoWayWireToolBase {
public:
    ToughWireTool() : TwoWayWireToolBase(std::string(GameAssets::RigidWireMaterial)) {}
    static void Describe(TypeBuilder<ToughWireTool>& type) { type.Base<TwoWayWireToolBase>(); }

    ToolType Type() const override { return ToolType::ToughWireTool; }

private:
    bool IsRigid() const override { return true; }
    void OnJointCreate(Joint& joint, const Ends& ends) override;
};

/// Lays a copper wire.
class PowerElectroWireTool final : public TwoWayWireToolBase {
public:
    PowerElectroWireTool() : TwoWayWireToolBase(std::string(GameAssets::EnergyWireMaterial)) {
        // The wire moves charge only when it has an object at both ends, so a loose end is
        // refused.
        allowNothingConnection = false;
    }
    static void Describe(TypeBuilder<PowerElectroWireTool>& type) { type.Base<TwoWayWireToolBase>(); }

    ToolType Type() const override { return ToolType::PowerElectroWireTool; }

private:
    float BreakForce() const override { return 1000; }
    void OnJointCreate(Joint& joint, const Ends& ends) override;
};

/// Base of the tools that weld two ends together.
class BindingWireTool : public WireToolBase {
public:
    static void Describe(TypeBuilder<BindingWireTool>& type) { type.Base<WireToolBase>(); }

protected:
    using WireToolBase::WireToolBase;

private:
    Joint& AddJoint(SceneObject& object) const override;
};

/// Lays a fixed cable.
class ToughBindingWireTool final : public BindingWireTool {
public:
    ToughBindingWireTool() : BindingWireTool(std::string(GameAssets::FixedCableMaterial)) {}
    static void Describe(TypeBuilder<ToughBindingWireTool>& type) { type.Base<BindingWireTool>(); }

    ToolType Type() const override { return ToolType::ToughBindingWireTool; }

private:
    void OnJointCreate(Joint& joint, const Ends& ends) override;
};

/// Lays a spring. Springs are left out of the undo history, of analytics and of custom objects.
class SpringJointWireTool : public WireToolBase {
public:
    // Four times the base width of 0.05, and set in the constructor so that OnToolChosen passes it
    // to the preview.
    SpringJointWireTool() : WireToolBase(std::string(GameAssets::SpringCableMaterial)) { wireWidth = 0.2f; }
    static void Describe(TypeBuilder<SpringJointWireTool>& type) { type.Base<WireToolBase>(); }

    ToolType Type() const override { return ToolType::SpringJointWireTool; }
    void OnToolChosen() override;
    // Saved points rebuild no spring through this tool.
    void OnToolLoadFromSave(const std::vector<Vec2>&) override {}

protected:
    // Returns the cable so that a subclass can register it for undo.
    WireBase& AddCable(Joint& joint) const;

private:
    Joint& AddJoint(SceneObject& object) const override;
    void OnJointCreate(Joint& joint, const Ends&) override { AddCable(joint); }
    bool CanEndOn(int layer) const override;
    // Keeps ToolUsed from being called even after a spring was laid.
    void ReportUse() override {}
};

/// Lays a spring that can be undone.
class SpringWireTool final : public SpringJointWireTool {
public:
    static void Describe(TypeBuilder<SpringWireTool>& type) { type.Base<SpringJointWireTool>(); }

private:
    // The only difference from the base tool: Type and the silent ReportUse are inherited.
    void OnJointCreate(Joint& joint, const Ends&) override { RegisterUndo(AddCable(joint), "spring cable"); }
};

} // namespace yard

/*
 * Supplies what each tool adds to the shared gesture: a joint of its kind, then the wire component
 * that shows it. TwoWayWireToolBase builds a distance joint for its subclasses from their IsRigid
 * and BreakForce answers. Springs put their cable on the joint's own object, while the other tools
 * use AddWire, which makes a new object and an undo entry.
 */
#include "devices/wires/WireTools.h"

#include "devices/wires/ActivatableWire.h"
#include "devices/wires/SpringCableBehaviour.h"
#include "devices/wires/Wires.h"
#include "engine/physics/Joints.h"
#include "engine/render/LineRenderer.h"
#include "world/GameLayers.h"
#include "world/physical/PhysicalBeh.h"

namespace yard {

Joint& TwoWayWireToolBase::AddJoint(SceneObject& object) const {
    auto& joint = object.AddComponent<DistanceJoint>();
    // A rope may go slack and only limits the greatest distance; a rod holds the distance both
    // ways.
    joint.SetMaxLengthOnly(!IsRigid());
    joint.SetBreakForce(BreakForce());
    return joint;
}

void ActivatableWireTool::OnToolChosen() {
    TwoWayWireToolBase::OnToolChosen();
    Preview().properties.SetColor("_GlowColour", GetWireColor());
}

Color ActivatableWireTool::GetWireColor() const {
    return ActivatableWire::kGreenGlow;
}

std::uint16_t ActivatableWireTool::GetWireChannel() const {
    return UseSignal::kGreen;
}

void ActivatableWireTool::OnJointCreate(Joint& joint, const Ends&) {
    auto& wire = AddWire<ActivatableWire>(joint, "propagation wire");
    wire.channel = GetWireChannel();
    wire.color = GetWireColor();
    // An infinite break force means unbreakable; the destructible tool's 1000 gives true.
    wire.canBreak = std::isfinite(joint.BreakForce());
}

void ElasticWireTool::OnToolChosen() {
    TwoWayWireToolBase::OnToolChosen();
    Preview().properties.SetColor("_GlowColour", ActivatableWire::kGreenGlow);
}

void ElasticWireTool::OnJointCreate(Joint& joint, const Ends&) {
    AddWire<ElasticWire>(joint, "rope");
}

void ToughWireTool::OnJointCreate(Joint& joint, const Ends&) {
    AddWire<ToughWire>(joint, "rigid wire");
}

void PowerElectroWireTool::OnJointCreate(Joint& joint, const Ends&) {
    AddWire<PowerElectroWire>(joint, "copper wire");
}

Joint& BindingWireTool::AddJoint(SceneObject& object) const {
    return object.AddComponent<FixedJoint>();
}

void ToughBindingWireTool::OnJointCreate(Joint& joint, const Ends& ends) {
    // A loose far end has no object, so its point is stored in the first object's space instead.
    const Transform& farEnd = (ends.second ? ends.second : ends.first)->GetTransform();
    AddWire<FixedWire>(joint, "fixed cable").localRenderEndpoint = farEnd.InverseTransformPoint(ends.secondPoint);
}

void SpringJointWireTool::OnToolChosen() {
    WireToolBase::OnToolChosen();
    // Must follow the base call, which sets 6 cap vertices and tiling.
    Preview().capVertices = 0;
    Preview().textureMode = LineTextureMode::Stretch;
}

Joint& SpringJointWireTool::AddJoint(SceneObject& object) const {
    return object.AddComponent<SpringJoint>();
}

bool SpringJointWireTool::CanEndOn(int layer) const {
    return layer != GameLayers::kWalls;
}

WireBase& SpringJointWireTool::AddCable(Joint& joint) const {
    auto& cable = joint.Owner().AddComponent<SpringCableBehaviour>();
    Dress(cable, joint);
    return cable;
}

} // namespace yard

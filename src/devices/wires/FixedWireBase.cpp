/*
 * Adds a rigid joint for a wire that starts without one, and draws the wire as a single straight
 * segment whose far end comes from a stored point, not from the joint's anchor.
 */
#include "devices/wires/FixedWireBase.h"

#include "engine/physics/Joints.h"
#include "engine/physics/Rigidbody.h"

namespace yard {

void FixedWireBase::Describe(TypeBuilder<FixedWireBase>& type) {
    type.Base<WireBase>();
    type.Field("localRenderEndpoint", &FixedWireBase::localRenderEndpoint);
}

Joint& FixedWireBase::RebuildJoint() {
    auto& joint = Owner().AddComponent<FixedJoint>();
    joint.SetDampingRatio(1);
    return joint;
}

// The assignment leaves exactly two points, matching the one segment that GetVertexCount reports.
void FixedWireBase::PlaceVertices(std::vector<Vec2>& vertices) {
    const Rigidbody* connected = untypedJoint->ConnectedBody();
    const Transform& farEnd = connected ? connected->GetTransform() : untypedJoint->GetTransform();
    vertices = {DrawnAnchor(), farEnd.TransformPoint(localRenderEndpoint)};
}

} // namespace yard

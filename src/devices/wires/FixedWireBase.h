#pragma once

#include "devices/wires/WireBase.h"

namespace yard {

/// A wire on a fixed joint. Both of the joint's anchors lie at its start, so it keeps its own point for the far end.
class FixedWireBase : public WireBase {
public:
    /// Where the line ends: in the second end's space or, without one, in the first's.
    Vec2 localRenderEndpoint;

    static void Describe(TypeBuilder<FixedWireBase>& type);

    int GetVertexCount() const override { return 1; }

private:
    Joint& RebuildJoint() override;
    void RecordJoint() override { untypedJoint->SetCollideConnected(false); }
    void PlaceVertices(std::vector<Vec2>& vertices) override;
};

} // namespace yard

#pragma once

#include <span>

#include "devices/wires/WireBase.h"

namespace yard {

class DistanceJoint;

/// A wire on a distance joint. It sags while its ends are nearer than its length.
class TwoWayWireBase : public WireBase {
public:
    /// The joint's length.
    float currentDistance = 0;
    bool currentMaxDistanceOnly = false;

    static void Describe(TypeBuilder<TwoWayWireBase>& type);

    DistanceJoint& TypedJoint() const;

    /// Lays the points along a rope of that length that hangs from `from` to `to`.
    static void CalculateParabola(Vec2 from, Vec2 to, float length, std::span<Vec2> points);
    /// The shape of the sag: 0 at 0 and at 1, and -1 halfway.
    static float ParabolaFunction(float x);

private:
    Joint& RebuildJoint() override;
    void RecordJoint() override;
    void PlaceVertices(std::vector<Vec2>& vertices) override;
};

} // namespace yard

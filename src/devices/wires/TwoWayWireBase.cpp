/*
 * Ties two ends with a distance joint and draws the wire as a hanging curve. The joint owns the
 * length: it is copied into currentDistance at the start and again on each redraw, and the gap
 * between that length and the distance of the ends decides how deep the curve hangs.
 */
#include "devices/wires/TwoWayWireBase.h"

#include "engine/physics/Joints.h"
#include "world/utils/UtilsMath.h"

namespace yard {

void TwoWayWireBase::Describe(TypeBuilder<TwoWayWireBase>& type) {
    type.Base<WireBase>();
    type.Field("currentDistance", &TwoWayWireBase::currentDistance);
    type.Field("currentMaxDistanceOnly", &TwoWayWireBase::currentMaxDistanceOnly);
}

DistanceJoint& TwoWayWireBase::TypedJoint() const {
    return Required(ComponentCast<DistanceJoint>(untypedJoint));
}

Joint& TwoWayWireBase::RebuildJoint() {
    auto& joint = Owner().AddComponent<DistanceJoint>();
    joint.SetCollideConnected(true);
    joint.SetMaxLengthOnly(currentMaxDistanceOnly);
    // Without a recorded length the joint keeps the one it has.
    if (currentDistance > 0) joint.SetRestLength(currentDistance);
    return joint;
}

void TwoWayWireBase::RecordJoint() {
    currentMaxDistanceOnly = TypedJoint().MaxLengthOnly();
    currentDistance = TypedJoint().RestLength();
}

void TwoWayWireBase::PlaceVertices(std::vector<Vec2>& vertices) {
    currentDistance = TypedJoint().RestLength();
    CalculateParabola(DrawnAnchor(), DrawnConnectedAnchor(), currentDistance, vertices);
}

// With a length of 10 and ends 6 apart, slack is 1 - 36 / 100 = 0.64 and sag about 3.74, so the
// middle hangs that far below the straight line. Taut or overstretched wires have no positive
// slack and are drawn straight; the test also keeps a negative base out of pow.
void TwoWayWireBase::CalculateParabola(Vec2 from, Vec2 to, float length, std::span<Vec2> points) {
    constexpr float kSlackExponent = 0.65f;
    const float slack = 1 - LengthSquared(to - from) / (length * length);
    const float sag = slack > 0 ? std::pow(slack, kSlackExponent) * length / 2 : 0;

    const std::size_t last = points.size() - 1;
    for (std::size_t i = 1; i < last; ++i) {
        const float along = static_cast<float>(i) / static_cast<float>(last);
        points[i] = Lerp(from, to, along) + Vec2(0, ParabolaFunction(along) * sag);
    }
    points.front() = from;
    points.back() = to;
}

float TwoWayWireBase::ParabolaFunction(float x) {
    constexpr float kAcoshOfTwo = 1.31695795f;
    // Maps 0..1 onto -acosh(2)..acosh(2), where cosh runs from 2 down to 1 and back to 2; taking
    // off 2 puts both ends at 0.
    return Utils::Cosh(2 * kAcoshOfTwo * x - kAcoshOfTwo) - 2;
}

} // namespace yard

/*
 * Makes a wire out of a spring joint. The component stays with its first end while the line gets
 * an object of its own, so a small handle on that object passes taps back to the spring, and
 * enabling or disabling the spring shows or hides the line by hand.
 */
#include "devices/wires/SpringCableBehaviour.h"

#include "engine/physics/Joints.h"
#include "engine/render/LineRenderer.h"

namespace yard {

namespace {

/// Takes the taps on a spring's line.
class SpringCableHandle final : public TouchableComponentBase {
public:
    Ref<WireBase> cable;

    void SelectTool() override { cable->SelectTool(); }
    Box GetVisualBounds() const override { return cable->GetVisualBounds(); }
    void OnUserDelete() override { cable->OnUserDelete(); }
};

} // namespace

void SpringCableBehaviour::Describe(TypeBuilder<SpringCableBehaviour>& type) {
    type.Base<WireBase>();
    type.Field("targetDistance", &SpringCableBehaviour::targetDistance);
    type.Field("springStrength", &SpringCableBehaviour::springStrength);
}

Joint& SpringCableBehaviour::RebuildJoint() {
    auto& joint = Owner().AddComponent<SpringJoint>();
    joint.SetCollideConnected(true);
    // Set before RecordJoint runs, which reads the length back from the joint into the same field.
    joint.SetRestLength(targetDistance);
    return joint;
}

void SpringCableBehaviour::RecordJoint() {
    SpringJoint& joint = Required(ComponentCast<SpringJoint>(untypedJoint));
    targetDistance = joint.RestLength();
    joint.SetAutoLength(false);
    joint.SetFrequency(springStrength);
    // About one point per unit of length, but never fewer than the two ends: 3.2 gives 4 points
    // and so 3 segments, 0.5 gives 2 points. CreateLine sizes the line from this, so it has to be
    // settled here.
    _vertexCount = std::max(2, CeilToInt(targetDistance));
}

SceneObject& SpringCableBehaviour::ChooseLineObject() {
    SceneObject& object = CreateWireObject();
    object.AddComponent<SpringCableHandle>().cable = this;
    return object;
}

void SpringCableBehaviour::Created() {
    Line()->textureMode = LineTextureMode::PerSegment;
    Line()->capVertices = 0;
}

void SpringCableBehaviour::ShowLine(bool shown) const {
    // The spring can be enabled before it has started, when there is no line yet.
    if (Line()) Line()->Owner().SetActive(shown);
}

} // namespace yard

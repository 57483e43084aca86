#pragma once

#include "devices/wires/WireBase.h"

namespace yard {

class SpringJoint;

/// A spring. Unlike the other wires it sits on its first end's object, so whatever slices that cuts it too. Its line
/// has an object of its own, and deleting that removes the spring.
class SpringCableBehaviour final : public WireBase {
public:
    /// The length at rest.
    float targetDistance = 0;
    /// Swings a second.
    float springStrength = 2;

    static void Describe(TypeBuilder<SpringCableBehaviour>& type);

    int GetVertexCount() const override { return _vertexCount - 1; }

private:
    void OnEnable() override { ShowLine(true); }
    void OnDisable() override { ShowLine(false); }

    Joint& RebuildJoint() override;
    void RecordJoint() override;
    SceneObject& ChooseLineObject() override;
    void Created() override;
    void ShowLine(bool shown) const;

    /// The line's points.
    int _vertexCount = 2;
};

} // namespace yard

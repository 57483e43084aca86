#pragma once

#include "engine/scene/Component.h"

namespace yard {

class BoxCollider;
class RectTransform;

/// Keeps a box collider as large as an interface rectangle.
class Box2dColliderScaler final : public Component {
public:
    /// Both default to those of its own object.
    Ref<RectTransform> rootTransform;
    Ref<BoxCollider> rootCollider;

    static void Describe(TypeBuilder<Box2dColliderScaler>& type);

    /// Finds the references that are not set, and resizes.
    void Reset();

private:
    void OnCreate() override { Reset(); }
    void OnRectResized() override;
};

} // namespace yard

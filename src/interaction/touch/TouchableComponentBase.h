#pragma once

#include "engine/core/Geometry.h"
#include "engine/scene/Component.h"
#include "interaction/touch/ITouchable.h"
#include "world/Messages.h"

namespace yard {

/// Base of the things that tools leave in the world, such as wires and pins. A finger finds one through a collider on
/// the "Tools" layer of the same object.
class TouchableComponentBase : public Component, public ITouchable, public Messages::IOnUserDelete {
public:
    Ref<Collider> hoverCollider;
    bool isMouseInsideBounds = false;
    bool isMouseOverlapping = false;

    /// Describes the "OnUserDelete" handler too.
    static void Describe(TypeBuilder<TouchableComponentBase>& type);

    void OnTouchUp(const Touch&) override { SelectTool(); }
    /// It was tapped.
    virtual void SelectTool() {}
    /// The box around what it draws, in the world.
    virtual Box GetVisualBounds() const = 0;

    /// Call it each frame to have OnMouseOverlapEvent raised.
    void CheckMouseInput();
    virtual bool IsMouseInsideCollider() const;

protected:
    TouchableComponentBase() : ITouchable(TouchPriorityType::Tools) {}

    virtual void OnMouseOverlapEvent(bool /*overlap*/) {}
};

} // namespace yard

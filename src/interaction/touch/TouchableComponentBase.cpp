/*
 * Works out whether the pointer is over a touchable thing and raises OnMouseOverlapEvent only when
 * that answer changes, with isMouseOverlapping holding the last one.
 */
#include "interaction/touch/TouchableComponentBase.h"

#include "engine/physics/Collider.h"
#include "engine/reflect/TypeBuilder.h"
#include "world/World.h"
#include "world/utils/UtilsMath.h"

namespace yard {

void TouchableComponentBase::Describe(TypeBuilder<TouchableComponentBase>& type) {
    type.Field("hoverCollider", &TouchableComponentBase::hoverCollider);
    type.Method(Messages::kOnUserDelete, &TouchableComponentBase::OnUserDelete);
}

void TouchableComponentBase::CheckMouseInput() {
    const Vec2 pointer = World::main ? World::main->mousePosition : Vec2(0);
    isMouseInsideBounds = Utils::IsPointInsideBounds(GetVisualBounds(), pointer);
    // The box is tested first, so the collider is asked only about a pointer inside it, and a part
    // of the collider outside the box does not count.
    const bool overlap = isMouseInsideBounds && IsMouseInsideCollider();
    if (overlap == isMouseOverlapping) return;
    isMouseOverlapping = overlap;
    OnMouseOverlapEvent(overlap);
}

bool TouchableComponentBase::IsMouseInsideCollider() const {
    const Collider* collider = hoverCollider;
    if (!collider || !World::main) return false;
    return collider->Contains(World::main->mousePosition);
}

} // namespace yard

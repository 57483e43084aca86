/*
 * Copies the size and centre of an interface rectangle to a box collider, once on creation through
 * Reset and again whenever the rectangle is resized.
 */
#include "framework/helpers/Box2dColliderScaler.h"

#include "engine/physics/Colliders.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/RectTransform.h"

namespace yard {

void Box2dColliderScaler::Describe(TypeBuilder<Box2dColliderScaler>& type) {
    type.Field("rootTransform", &Box2dColliderScaler::rootTransform);
    type.Field("rootCollider", &Box2dColliderScaler::rootCollider);
}

void Box2dColliderScaler::Reset() {
    // A reference that is already set is kept, so the collider may follow another object's
    // rectangle.
    if (!rootTransform) rootTransform = GetComponent<RectTransform>();
    if (!rootCollider) rootCollider = GetComponent<BoxCollider>();
    OnRectResized();
}

void Box2dColliderScaler::OnRectResized() {
    if (!rootTransform || !rootCollider) return;
    const Rect rect = rootTransform->LocalRect();
    rootCollider->SetSize(rect.Size());
    // A rectangle from x = 0 to 100 has its centre at 50; without the offset the collider would
    // lie half outside it.
    rootCollider->SetOffset(rect.Center());
}

} // namespace yard

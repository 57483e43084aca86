#include "world/environment/MapBoundsBehaviour.h"

#include "engine/render/SpriteRenderer.h"

namespace yard {

void MapBoundsBehaviour::Describe(TypeBuilder<MapBoundsBehaviour>& type) {
    type.Field("background", &MapBoundsBehaviour::background);
    type.Field("cameraLookPoint", &MapBoundsBehaviour::cameraLookPoint);
    type.Field("extend", &MapBoundsBehaviour::extend);
    type.Property("BoundingBox", &MapBoundsBehaviour::GetBounds);
}

Box MapBoundsBehaviour::GetBounds() const {
    const SpriteRenderer* extent = background;
    if (!extent) return {};
    // The background's own box, grown by half the margin on each side.
    Box bounds = extent->LocalBounds();
    bounds.center += Vec2(extent->GetTransform().LocalPosition());
    bounds.extents += extend * 0.5f;
    return bounds;
}

} // namespace yard

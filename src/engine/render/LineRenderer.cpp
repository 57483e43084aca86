/*
 * Registers the line's fields and gives its points in world space.
 */
#include "engine/render/LineRenderer.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Transform.h"

namespace yard {

void LineRenderer::Describe(TypeBuilder<LineRenderer>& type) {
    type.Base<StripRenderer>();
    type.Field("positions", &LineRenderer::positions);
    type.Field("useWorldSpace", &LineRenderer::useWorldSpace);
    type.Field("loop", &LineRenderer::loop);
}

std::vector<Vec2> LineRenderer::WorldPoints() const {
    // A copy, so the stored positions stay in the object's space and are mapped afresh on each
    // call.
    std::vector<Vec2> points = positions;
    if (!useWorldSpace) {
        for (Vec2& point : points) point = GetTransform().TransformPoint(point);
    }
    return points;
}

} // namespace yard

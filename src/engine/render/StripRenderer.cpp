/*
 * Registers the shared strip settings for reflection and supplies the bounds and drawing common to
 * band renderers, both computed from the points that a derived class returns in WorldPoints().
 */
#include "engine/render/StripRenderer.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Batch.h"
#include "engine/scene/Transform.h"

namespace yard {

void Describe(EnumBuilder<LineTextureMode>& type) {
    type.Names({"Stretch", "Tile", "PerSegment"});
}

void StripRenderer::Describe(TypeBuilder<StripRenderer>& type) {
    type.Base<Renderer>();
    type.Field("width", &StripRenderer::width);
    type.Field("widthCurve", &StripRenderer::widthCurve);
    type.Field("gradient", &StripRenderer::gradient);
    type.Field("capVertices", &StripRenderer::capVertices);
    type.Field("textureMode", &StripRenderer::textureMode);
    type.Field("textureScale", &StripRenderer::textureScale);
}

Box StripRenderer::WorldBounds() const {
    Vec2 min(kInfinity), max(-kInfinity);
    // Non-finite points are left out, since a single one would spoil the box.
    for (const Vec2& point : WorldPoints()) {
        if (!IsFinite(point)) continue;
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
    // Without a finite point, min stays at plus infinity and the box collapses onto the object's
    // position.
    if (min.x > max.x) return {GetTransform().Position(), {}};
    return Box::FromMinMax(min - Reach(), max + Reach());
}

void StripRenderer::Draw(Batch& batch) {
    DrawStrip(batch, BasePaint(), WorldPoints(), *this, IsClosed());
}

} // namespace yard

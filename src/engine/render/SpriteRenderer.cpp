/*
 * Places a sprite by its transform and pivot and hands it to the batch as a plain, sliced or tiled
 * rectangle. LocalBounds and Draw choose the extent by the same rule and must keep doing so, or
 * the bounds would not match the picture.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Batch.h"
#include "engine/scene/Transform.h"

namespace yard {

void Describe(EnumBuilder<SpriteDrawMode>& type) {
    type.Names({"Simple", "Sliced", "Tiled"});
}

void SpriteRenderer::Describe(TypeBuilder<SpriteRenderer>& type) {
    type.Base<Renderer>();
    type.Field("sprite", &SpriteRenderer::sprite);
    type.Field("color", &SpriteRenderer::color);
    type.Field("flipX", &SpriteRenderer::flipX);
    type.Field("flipY", &SpriteRenderer::flipY);
    type.Field("drawMode", &SpriteRenderer::drawMode);
    type.Field("size", &SpriteRenderer::size);
    type.Field("bordersIgnoreScale", &SpriteRenderer::bordersIgnoreScale);
}

Box SpriteRenderer::LocalBounds() const {
    if (!sprite) return {};
    const Vec2 extent = drawMode == SpriteDrawMode::Simple ? sprite->Size() : size;
    // A pivot at 0.25 of a width of 2 puts the centre at 0.5, or at -0.5 when flipped.
    const Vec2 center = (0.5f - sprite->Pivot()) * extent;
    return {{flipX ? -center.x : center.x, flipY ? -center.y : center.y}, glm::abs(extent) * 0.5f};
}

Box SpriteRenderer::WorldBounds() const {
    return GetTransform().LocalToWorld().MapBox(LocalBounds());
}

void SpriteRenderer::Draw(Batch& batch) {
    // With a material, a fully transparent colour is still drawn, as its shader may not depend on
    // that alpha.
    if (!sprite || (color.a <= 0 && !material)) return;
    Paint paint = BasePaint();
    paint.sprite = sprite.get();

    Affine toWorld = GetTransform().LocalToWorld();
    // The origin stays at the pivot, so reversing an axis mirrors the picture about it.
    if (flipX) toWorld.xAxis = -toWorld.xAxis;
    if (flipY) toWorld.yAxis = -toWorld.yAxis;
    Vec2 extent = drawMode == SpriteDrawMode::Simple ? sprite->Size() : size;
    // Moves the scale from the transform into the extent: a size of 2 at scale 3 becomes 6 with
    // unit axes. The same area is covered, but borders are no longer stretched.
    if (bordersIgnoreScale) {
        extent *= Vec2(Length(toWorld.xAxis), Length(toWorld.yAxis));
        toWorld = {Normalized(toWorld.xAxis), Normalized(toWorld.yAxis), toWorld.origin};
    }
    batch.SetTransform(toWorld);

    const Vec2 corner = -sprite->Pivot() * extent;
    const Rect rect{corner.x, corner.y, extent.x, extent.y};
    switch (drawMode) {
        case SpriteDrawMode::Simple: return batch.DrawRect(paint, rect, color);
        case SpriteDrawMode::Sliced: return batch.DrawSliced(paint, rect, color);
        case SpriteDrawMode::Tiled: return batch.DrawTiled(paint, rect, color);
    }
}

} // namespace yard

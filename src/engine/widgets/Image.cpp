#include "engine/widgets/Image.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Batch.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

namespace yard {
namespace {

constexpr Rect kWhole{0, 0, 1, 1};

/// The largest rectangle of that shape in the middle of `area`.
Rect FittedInto(const Rect& area, Vec2 shape) {
    if (shape.x <= 0 || shape.y <= 0) return area;
    const Vec2 half = shape * std::min(area.width / shape.x, area.height / shape.y) * 0.5f;
    return Rect::FromMinMax(area.Center() - half, area.Center() + half);
}

/// `part` is given in fractions of `area`.
Rect PartOf(const Rect& area, const Rect& part) {
    return Rect::FromMinMax(area.Min() + area.Size() * part.Min(), area.Min() + area.Size() * part.Max());
}

Rect FilledPart(ImageFill fill, float amount) {
    switch (fill) {
        case ImageFill::Leftwards: return {1 - amount, 0, amount, 1};
        case ImageFill::Upwards: return {0, 0, 1, amount};
        case ImageFill::Downwards: return {0, 1 - amount, 1, amount};
        default: return {0, 0, amount, 1};
    }
}

void DrawQuad(Batch& batch, const Paint& paint, const Rect& area, const Rect& uv, Color color) {
    const auto corner = [&](Vec2 at) {
        return Vertex{area.Min() + area.Size() * at, uv.Min() + uv.Size() * at, color};
    };
    const Vertex corners[] = {corner({0, 0}), corner({1, 0}), corner({1, 1}), corner({0, 1})};
    batch.DrawQuads(paint, corners);
}

/// A slice of the rectangle from the top, as a fan around its middle with one blade for each eighth of a turn.
void DrawSector(Batch& batch, const Paint& paint, const Rect& area, float turns, float direction, Color color) {
    constexpr float kBladeTurns = 1.0f / 8;
    const auto vertex = [&](Vec2 uv) { return Vertex{area.Min() + area.Size() * uv, uv, color}; };
    const auto onEdge = [&](float turn) {
        const Vec2 ray = DirectionOf(90 + direction * 360 * turn);
        return vertex(0.5f + 0.5f * ray / std::max(std::abs(ray.x), std::abs(ray.y)));
    };

    std::vector<Vertex> vertices{vertex(Vec2(0.5f)), onEdge(0)};
    std::vector<std::uint32_t> indices;
    for (std::uint32_t blade = 0; static_cast<float>(blade) * kBladeTurns < turns; ++blade) {
        vertices.push_back(onEdge(std::min(static_cast<float>(blade + 1) * kBladeTurns, turns)));
        indices.insert(indices.end(), {0, blade + 1, blade + 2});
    }
    batch.DrawTriangles(paint, vertices, indices);
}

} // namespace

void Describe(EnumBuilder<ImageMode>& type) {
    type.Names({"Sliced", "Stretch", "Fit", "Tiled"});
}

void Describe(EnumBuilder<ImageFill>& type) {
    type.Names({"Rightwards", "Leftwards", "Upwards", "Downwards", "Clockwise", "CounterClockwise"});
}

void Image::Describe(TypeBuilder<Image>& type) {
    type.Base<Graphic>();
    type.Field("sprite", &Image::sprite);
    type.Field("mode", &Image::mode);
    type.Field("borderScale", &Image::borderScale);
    type.Field("fill", &Image::fill);
    type.Field("fillAmount", &Image::fillAmount);
}

void Image::DrawOnCanvas(Batch& batch, Color tint) {
    const Color shade = color * tint;
    const float amount = Clamp01(fillAmount);
    Rect area = GetRect().LocalRect();
    if (shade.a <= 0 || amount <= 0 || area.width <= 0 || area.height <= 0) return;

    const Sprite* shown = ShownSprite().get();
    Paint paint{.sprite = shown, .material = material.get()};
    if (shown && mode == ImageMode::Fit) area = FittedInto(area, shown->TextureRect().Size());

    const bool turns = fill == ImageFill::Clockwise || fill == ImageFill::CounterClockwise;
    if (turns && amount < 1)
        return DrawSector(batch, paint, area, amount, fill == ImageFill::Clockwise ? -1 : 1, shade);

    const Rect part = turns ? kWhole : FilledPart(fill, amount);
    if (shown && mode == ImageMode::Tiled) {
        paint.unitsPerPixel = borderScale;
        batch.DrawTiled(paint, PartOf(area, part), shade);
    } else if (shown && mode == ImageMode::Sliced && !shown->Border().IsEmpty()) {
        paint.unitsPerPixel = borderScale;
        batch.DrawSliced(paint, PartOf(area, part), shade);
    } else {
        DrawQuad(batch, paint, PartOf(area, part), part, shade);
    }
}

void RawImage::Describe(TypeBuilder<RawImage>& type) {
    type.Base<Graphic>();
    type.Field("texture", &RawImage::texture);
    type.Field("uvRect", &RawImage::uvRect);
    type.Field("keepAspect", &RawImage::keepAspect);
}

void RawImage::DrawOnCanvas(Batch& batch, Color tint) {
    Rect area = GetRect().LocalRect();
    if (texture && keepAspect) area = FittedInto(area, texture->Size() * glm::abs(uvRect.Size()));
    DrawQuad(batch, {.texture = texture.get(), .material = material.get()}, area, uvRect, color * tint);
}

} // namespace yard

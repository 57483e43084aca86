// Turns shapes and text into triangles, and picks the raster that each is drawn with.
#include <algorithm>
#include <cmath>

#include "engine/render/Batcher.h"
#include "engine/render/BitmapFilters.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextLayout.h"
#include "engine/render/Texture.h"

namespace yard {
namespace {

// Two triangles that share the diagonal from the first corner to the third.
constexpr std::uint32_t kQuadIndices[] = {0, 1, 2, 0, 2, 3};
const Rect kWhole{0, 0, 1, 1};

/// Above this many pixels a shape is worth a draw call of its own, if that makes it cheaper to fill.
constexpr float kLargeAreaPixels = 300 * 300;
constexpr float kUvTolerance = 0.001f;

/// Glyphs up to this size get a raster for each whole size and third of a pixel; larger ones share theirs.
constexpr float kExactGlyphPixels = 40;
constexpr float kGlyphSizesPerOctave = 4;
constexpr float kLargestGlyphPixels = 400;
constexpr float kSmallestGlyphPixels = 1.5f;
constexpr float kGlyphShifts = 3;

// Mirrored axes count as upright, a quarter turn does not. The slope allows a drift of 0.1 pixels
// over 1000.
bool IsUpright(const Affine& transform) {
    constexpr float kSlope = 1e-4f;
    const Vec2 x = transform.xAxis, y = transform.yAxis;
    return std::abs(x.y) <= kSlope * std::abs(x.x) && std::abs(y.x) <= kSlope * std::abs(y.y);
}

/// How many pixels a unit along each axis covers.
Vec2 AxisLengths(const Affine& transform) {
    return {Length(transform.xAxis), Length(transform.yAxis)};
}

const Texture* TextureOf(const Paint& paint) {
    static const PropertyId kMainTexture("_MainTex");
    if (paint.sprite) return paint.sprite->SourceTexture().get();
    if (paint.texture) return paint.texture;
    for (const PropertyBlock* block : {paint.properties, static_cast<const PropertyBlock*>(paint.material)}) {
        // An entry without a texture also ends the search, so an empty one in the properties hides
        // the material's.
        if (const PropertyValue* value = block ? block->Find(kMainTexture) : nullptr) return value->texture.get();
    }
    return nullptr;
}

Rect Grown(const Rect& rect, Vec2 margin) {
    return {rect.x - margin.x, rect.y - margin.y, rect.width + 2 * margin.x, rect.height + 2 * margin.y};
}

// Above 40 pixels there are four sizes to each doubling, rounded up so that rasters are shrunk
// rather than enlarged: 50 pixels makes 2 steps and a raster of about 56.6. Past 400 they are
// enlarged after all.
float GlyphRasterSize(float pixels) {
    if (pixels <= kExactGlyphPixels) return std::round(pixels);
    const float step = std::ceil(std::log2(pixels / kExactGlyphPixels) * kGlyphSizesPerOctave);
    return std::min(kExactGlyphPixels * std::exp2(step / kGlyphSizesPerOctave), kLargestGlyphPixels);
}

} // namespace

float Batcher::PixelsPerUnit() const {
    const Vec2 lengths = AxisLengths(_passes.back().localToPixels);
    // The larger axis counts, so that uneven scaling does not leave the finer one short of texels.
    return std::max(lengths.x, lengths.y);
}

Rect Batcher::VisibleRect() const {
    const View& view = CurrentView();
    return BoxAround(view.toPixels.Inverse(), Rect(0, 0, view.viewport.width, view.viewport.height));
}

Rect Batcher::VisibleLocalRect() const {
    // Under a rotation this is a box around a box, so it may be larger than what is seen, but not
    // smaller.
    return BoxAround(_passes.back().transform.Inverse(), VisibleRect());
}

Batcher::Picture Batcher::ResolvePicture(const Paint& paint, Vec2 pixelsAcross, gl::Sampling repeat) {
    const Texture* texture = TextureOf(paint);
    // The shared white texture is caught as well, so that it is drawn from the atlas like plain
    // colour.
    if (!texture || texture == Texture::White().get()) {
        return {.entry = _atlas.White(_pending.main.texture), .sampling = {}, .isPlain = true};
    }

    // A raster in a shared page cannot repeat, since other rasters lie beyond its edges. A
    // repeating drawing is therefore uploaded as a texture of its own.
    if (texture->Drawing() && !repeat.repeatU && !repeat.repeatV) {
        const Rect region =
            paint.sprite ? paint.sprite->TextureRect() : Rect{0, 0, texture->Size().x, texture->Size().y};
        // Scales of 8 and 0.5 give a raster at 4, the lower of 8 and twice their geometric mean;
        // scales of 3 and 3 give 3.
        const Vec2 scales = pixelsAcross / Vec2(region.width, region.height);
        // A picture that is stretched far along one axis gets a raster between the two scales.
        const float evenScale = std::min(std::max(scales.x, scales.y), 2 * std::sqrt(scales.x * scales.y));
        // A sliced sprite sets its scale, because an average over its triangles would be skewed by
        // the stretched middle.
        const float scale = paint.unitsPerPixel > 0 ? paint.unitsPerPixel * PixelsPerUnit() : evenScale;
        return {.entry = _atlas.Drawing(*texture->Drawing(), region, scale), .sampling = {}, .hasGutter = true};
    }

    repeat.smooth = texture->filter == TextureFilter::Bilinear;
    Picture picture{.entry = {}, .sampling = repeat};
    picture.entry.texture = &texture->Uploaded();
    picture.entry.uv = paint.sprite ? paint.sprite->UvRect() : kWhole;
    return picture;
}

Batcher::Picture Batcher::ResolvePicture(const Paint& paint, std::span<const Vertex> vertices,
                                         std::span<const std::uint32_t> indices) {
    const Texture* texture = TextureOf(paint);
    // The area stays 0 here, so plain triangles are not treated as a large area.
    if (!texture) return ResolvePicture(paint, Vec2(0));

    gl::Sampling repeat;
    // Sprites do not repeat, so their vertices are passed over.
    for (const Vertex& vertex : paint.sprite ? std::span<const Vertex>() : vertices) {
        repeat.repeatU |= std::abs(vertex.uv.x - 0.5f) > 0.5f + kUvTolerance;
        repeat.repeatV |= std::abs(vertex.uv.y - 0.5f) > 0.5f + kUvTolerance;
    }

    float area = 0, uvArea = 0;
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        const Vertex &a = vertices[indices[i]], &b = vertices[indices[i + 1]], &c = vertices[indices[i + 2]];
        // The cross product is twice a triangle's area. That cancels out in the ratio below and is
        // halved for `areaPixels`.
        area += std::abs(Cross(b.position - a.position, c.position - a.position));
        uvArea += std::abs(Cross(b.uv - a.uv, c.uv - a.uv));
    }
    const Vec2 size =
        paint.sprite ? Vec2(paint.sprite->TextureRect().width, paint.sprite->TextureRect().height) : texture->Size();
    // The average units per texture pixel: a picture of 100 by 100 over a square of 2 by 2 units
    // has an `area` of 8 and a `uvArea` of 2, which gives 0.02. Triangles without any extent in
    // the picture give 0 instead of a division by zero.
    const float unitsPerPixel = uvArea > 0 ? std::sqrt(area / (uvArea * size.x * size.y)) : 0;
    Picture picture = ResolvePicture(paint, size * unitsPerPixel * PixelsPerUnit(), repeat);
    picture.areaPixels = area / 2 * std::abs(_passes.back().localToPixels.Determinant());
    return picture;
}

Mask Batcher::MaskOf(const Sprite& sprite, const Affine& spriteToView) {
    const Rect rect = sprite.LocalRect();
    // Maps the unit square onto the sprite and on into the view. The inverse, returned below, lets
    // `Append` find where a vertex lies in the shape.
    const Affine shapeToView = spriteToView * Affine(Vec2(rect.width, 0), Vec2(0, rect.height), Vec2(rect.x, rect.y));
    const Picture picture = ResolvePicture({.sprite = &sprite}, AxisLengths(CurrentView().toPixels * shapeToView));
    return {picture.entry.texture, picture.entry.uv, shapeToView.Inverse()};
}

void Batcher::DrawTriangles(const Paint& paint, std::span<const Vertex> vertices,
                            std::span<const std::uint32_t> indices) {
    if (indices.empty()) return;
    const Picture picture = ResolvePicture(paint, vertices, indices);
    // The vertices are looked through last, and only for large opaque pictures, where the gain
    // makes up for it.
    const bool hidesMuch = picture.entry.opaque && picture.areaPixels > kLargeAreaPixels &&
                           std::ranges::all_of(vertices, [](const Vertex& vertex) { return vertex.color.a >= 1; });
    Prepare(paint, picture, hidesMuch, hidesMuch);
    Append(picture, vertices, indices);
}

void Batcher::DrawQuads(const Paint& paint, std::span<const Vertex> vertices) {
    const std::size_t quads = vertices.size() / 4;
    // The index list only grows and is shared by later calls: 3 quads leave 18 indices behind, of
    // which a call with 2 quads takes the first 12.
    for (auto quad = static_cast<std::uint32_t>(_quadIndices.size() / 6); quad < quads; ++quad) {
        for (const std::uint32_t index : kQuadIndices) _quadIndices.push_back(4 * quad + index);
    }
    DrawTriangles(paint, vertices, std::span(_quadIndices).first(6 * quads));
}

void Batcher::DrawRect(const Paint& paint, const Rect& rect, Color color) {
    const Affine& toPixels = _passes.back().localToPixels;
    const Vec2 pixelsAcross = AxisLengths(toPixels) * Vec2(std::abs(rect.width), std::abs(rect.height));
    const float area = pixelsAcross.x * pixelsAcross.y;
    // Also turns away sizes that are not numbers, and keeps the divisions by `pixelsAcross` below
    // from meeting a zero.
    if (!(area > 0)) return;

    const Picture picture = ResolvePicture(paint, pixelsAcross);
    const Shader* shader = paint.material ? paint.material->shader.get() : nullptr;
    const bool upright = IsUpright(toPixels);
    // Must come before the part is chosen, which reads the blend mode from `_pending`. Turned
    // rectangles do not get the cheap fill, as their smoothed edges have to blend.
    Prepare(paint, picture, upright && area > kLargeAreaPixels, color.a >= 1);

    // Only the default shader is known to leave transparent texels alone.
    Rect part = shader || !IsWeighted(_pending.blend) ? kWhole : picture.entry.inked;
    if (shader && shader->MarginPixels() > 0) {
        // The margin is in pixels but the part in fractions: 4 pixels around a rectangle 200
        // pixels wide add 0.02 on each side.
        part = Grown(part, shader->MarginPixels() / pixelsAcross);
    } else if (!upright && picture.hasGutter) {
        // Reaching into the gutter smooths the edges of a turned sprite.
        constexpr float kReachTexels = bitmap_filters::kGutterPixels - 0.5f;
        part = Grown(part, kReachTexels / Vec2(picture.entry.texels.width, picture.entry.texels.height));
    }
    AppendRect(picture, rect, part, color);
}

// `part` may reach beyond 0..1. Position and picture coordinates move together, so the picture
// stays in place whatever is cut off or added.
void Batcher::AppendRect(const Picture& picture, const Rect& rect, const Rect& part, Color color) {
    const auto corner = [&](float u, float v) {
        return Vertex{{rect.x + u * rect.width, rect.y + v * rect.height}, {u, v}, color};
    };
    const float right = part.x + part.width, top = part.y + part.height;
    const Vertex corners[] = {corner(part.x, part.y), corner(right, part.y), corner(right, top), corner(part.x, top)};
    Append(picture, corners, kQuadIndices);
}

void Batcher::DrawText(const TextLayout& text, Color tint, const TextOutline& outline, const Paint& paint) {
    const Paint glyphPaint{.material = paint.material, .properties = paint.properties};
    // All outlines come first, so that none covers a neighbouring glyph.
    if (outline.width > 0) DrawGlyphs(text, tint, &outline, glyphPaint);
    DrawGlyphs(text, tint, nullptr, glyphPaint);
}

void Batcher::DrawGlyphs(const TextLayout& text, Color tint, const TextOutline* outline, const Paint& paint) {
    const Affine toPixels = _passes.back().localToPixels;
    const Vec2 scales(toPixels.xAxis.x, toPixels.yAxis.y);
    const float scale = PixelsPerUnit();
    // Snapping uses one scale for both axes, so it needs text that is upright, evenly scaled and
    // not mirrored.
    const bool canSnap = IsUpright(toPixels) && scales.x > 0 && std::abs(scales.x - scales.y) < kUvTolerance * scale;

    const gl::Texture* prepared = nullptr;
    for (const PlacedGlyph& glyph : text.Glyphs()) {
        // Skips spaces and control characters, and glyphs too small to read or whose size is not a
        // number.
        if (glyph.character <= U' ' || !(glyph.size * scale >= kSmallestGlyphPixels)) continue;
        const float rasterSize = GlyphRasterSize(glyph.size * scale);
        float unitsPerTexel = glyph.size / rasterSize;
        Vec2 pen = glyph.position;
        float shift = 0;
        if (canSnap && rasterSize <= kExactGlyphPixels) {
            // Small text is only crisp with its texels on the target's pixels.
            const Vec2 exact = toPixels.MapPoint(pen);
            // A pen at pixel 10.4 goes to 10 1/3: the quad starts from pixel 10 and the raster
            // holds the shift of 1/3. Rounding the shift once more removes the error left by the
            // subtraction.
            const float x = std::round(exact.x * kGlyphShifts) / kGlyphShifts;
            shift = std::round((x - std::floor(x)) * kGlyphShifts) / kGlyphShifts;
            pen += (Vec2(std::floor(x), std::round(exact.y)) - exact) / scale;
            // One texel is now exactly one pixel, so text of 12.3 pixels is shown at its raster's
            // size of 12.
            unitsPerTexel = 1 / scale;
        }

        // Rounded up to half texels, so 0.6 becomes 1 and nearby widths share a raster.
        const float outlineTexels = outline ? std::ceil(2 * outline->width / unitsPerTexel) / 2 : 0;
        const Picture picture{
            .entry = _atlas.Glyph(text.UsedFont(), glyph.character, glyph.style, rasterSize, outlineTexels, shift),
            .sampling = {}};
        if (!picture.entry.texture) continue;
        // Runs for the first glyph, and again only when a glyph lies in another texture than the
        // one before.
        if (std::exchange(prepared, picture.entry.texture) != picture.entry.texture) Prepare(paint, picture);

        Color color = glyph.color * tint;
        // The outline keeps its own colour but fades with the glyph and the tint.
        if (outline) color = {outline->color.r, outline->color.g, outline->color.b, outline->color.a * color.a};
        const gl::PixelRect& box = picture.entry.texels;
        const Rect rect{pen.x + box.x * unitsPerTexel, pen.y + box.y * unitsPerTexel, box.width * unitsPerTexel,
                        box.height * unitsPerTexel};
        AppendRect(picture, rect, kWhole, color);
    }
}

} // namespace yard

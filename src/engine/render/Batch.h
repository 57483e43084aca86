#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"

namespace yard {

class Material;
class PropertyBlock;
class Sprite;
class TextLayout;
class Texture;

struct Vertex {
    Vec2 position;
    /// 0..1 across the paint's sprite or texture, from the bottom left. Only a `texture` repeats beyond that.
    Vec2 uv;
    /// Not premultiplied. May exceed 1.
    Color color;
};

/// What triangles are filled with. The picture is `sprite`, else `texture`, else the property "_MainTex", else white.
struct Paint {
    const Sprite* sprite = nullptr;
    const Texture* texture = nullptr;
    /// Null: picture times colour.
    const Material* material = nullptr;
    const PropertyBlock* properties = nullptr;
    /// Drawing units per texture pixel, which decides how finely a drawing is rasterised.
    /// 0 works it out from the triangles; set it when parts of the sprite are stretched.
    float unitsPerPixel = 0;
};

/// A line drawn around glyphs, behind them.
struct TextOutline {
    /// In the layout's units; 0 for none.
    float width = 0;
    Color color = Color::Black();
};

/// Collects triangles, in drawing order, into as few draw calls as it can. Sprites, glyphs and plain colour
/// share an atlas, so only another shader, blend mode, uniform value, clip or loose texture starts a new call.
/// Renderers and overlays are handed one. Nothing that is passed in has to outlive the call.
class Batch {
public:
    virtual ~Batch() = default;

    /// Applied to all positions from now on. It starts as the identity for each renderer and overlay, which means
    /// world units under a camera, and screen pixels from the bottom left in an overlay.
    virtual void SetTransform(const Affine& transform) = 0;
    /// Limits drawing to a rectangle, which `SetTransform` does not affect. It starts as none.
    virtual void SetClip(std::optional<Rect> clip) = 0;
    /// How many pixels of the target one unit covers, under the current transform.
    virtual float PixelsPerUnit() const = 0;
    /// What the target shows, ignoring the current transform.
    virtual Rect VisibleRect() const = 0;

    /// Three indices a triangle, in either winding.
    virtual void DrawTriangles(const Paint& paint, std::span<const Vertex> vertices,
                               std::span<const std::uint32_t> indices) = 0;
    /// Four vertices a quad, in order around it.
    virtual void DrawQuads(const Paint& paint, std::span<const Vertex> vertices) = 0;
    /// The whole picture stretched over `rect`; a negative width or height mirrors it.
    virtual void DrawRect(const Paint& paint, const Rect& rect, Color color) = 0;
    /// `tint` multiplies the glyphs' own colours. Only the paint's material and properties are used.
    virtual void DrawText(const TextLayout& text, Color tint = Color::White(), const TextOutline& outline = {},
                          const Paint& paint = {}) = 0;

    /// The paint's sprite with its borders kept at `paint.unitsPerPixel` (0: the sprite's own scale), shrunk
    /// where `rect` is too small for them, and its middle stretched.
    void DrawSliced(const Paint& paint, const Rect& rect, Color color, bool fillCenter = true);
    /// Likewise, with the middle and the edges repeated from the bottom left.
    void DrawTiled(const Paint& paint, const Rect& rect, Color color);

protected:
    /// The part of the current transform's space that can be seen.
    virtual Rect VisibleLocalRect() const = 0;
};

} // namespace yard

#pragma once

#include <memory>

#include "engine/assets/Asset.h"
#include "engine/core/Geometry.h"

namespace yard {

class Texture;

/// The margins of a sprite that keep their size when it is drawn sliced, in texture pixels.
struct SpriteBorder {
    float left = 0;
    float bottom = 0;
    float right = 0;
    float top = 0;

    bool IsEmpty() const { return left == 0 && bottom == 0 && right == 0 && top == 0; }
};

/// A rectangle of a texture with a pivot and a size in the world. docs/rendering.md describes its files.
class Sprite final : public Asset {
public:
    static constexpr float kDefaultPixelsPerUnit = 100;

    /// `rect` is in the texture's pixels from its bottom left; `pivot` is a fraction of `rect`, y up.
    Sprite(std::shared_ptr<Texture> texture, Rect rect, Vec2 pivot = Vec2(0.5f),
           float pixelsPerUnit = kDefaultPixelsPerUnit, SpriteBorder border = {});
    /// The whole texture, with the pivot at its centre.
    explicit Sprite(std::shared_ptr<Texture> texture, float pixelsPerUnit = kDefaultPixelsPerUnit);

    static void Describe(TypeBuilder<Sprite>& type);

    const std::shared_ptr<Texture>& SourceTexture() const { return _texture; }
    const Rect& TextureRect() const { return _rect; }
    /// `TextureRect` as fractions of the texture.
    Rect UvRect() const;
    Vec2 Pivot() const { return _pivot; }
    float PixelsPerUnit() const { return _pixelsPerUnit; }
    const SpriteBorder& Border() const { return _border; }

    /// In world units.
    Vec2 Size() const;
    /// What the sprite covers around its pivot, in world units.
    Rect LocalRect() const;
    Box LocalBounds() const;

private:
    std::shared_ptr<Texture> _texture;
    Rect _rect;
    Vec2 _pivot;
    float _pixelsPerUnit;
    SpriteBorder _border;
};

} // namespace yard

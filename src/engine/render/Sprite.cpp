/*
 * Converts a sprite's pixel rectangle to texture fractions and to world units around its pivot.
 */
#include "engine/render/Sprite.h"

#include "engine/render/Texture.h"

namespace yard {

Sprite::Sprite(std::shared_ptr<Texture> texture, Rect rect, Vec2 pivot, float pixelsPerUnit, SpriteBorder border)
    : _texture(std::move(texture)), _rect(rect), _pivot(pivot), _pixelsPerUnit(pixelsPerUnit), _border(border) {
    // Negating "greater than" refuses NaN as well, which a test for "less than or equal" would let
    // through.
    if (!_texture || !(rect.width > 0 && rect.height > 0 && pixelsPerUnit > 0)) {
        throw std::invalid_argument("a sprite needs a texture, and a size and pixels per unit above zero");
    }
}

// A null texture gets an empty rectangle here, so that the other constructor can report it.
Sprite::Sprite(std::shared_ptr<Texture> texture, float pixelsPerUnit)
    : Sprite(texture, Rect::FromMinMax({}, texture ? texture->Size() : Vec2()), Vec2(0.5f), pixelsPerUnit) {}

Rect Sprite::UvRect() const {
    return Rect::FromMinMax(_rect.Min() / _texture->Size(), _rect.Max() / _texture->Size());
}

Vec2 Sprite::Size() const {
    return {_rect.width / _pixelsPerUnit, _rect.height / _pixelsPerUnit};
}

Rect Sprite::LocalRect() const {
    const Vec2 size = Size();
    // 200 x 100 pixels at 100 per unit with a central pivot give (-1, -0.5, 2, 1).
    return {-_pivot.x * size.x, -_pivot.y * size.y, size.x, size.y};
}

Box Sprite::LocalBounds() const {
    return Box::FromCenterSize(LocalRect().Center(), Size());
}

} // namespace yard

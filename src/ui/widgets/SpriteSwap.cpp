/*
 * Steps an image through a list of sprites and wraps around at the end.
 */
#include "ui/widgets/SpriteSwap.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Sprite.h"
#include "engine/widgets/Image.h"

namespace yard {

void SpriteSwap::Describe(TypeBuilder<SpriteSwap>& type) {
    type.Field("image", &SpriteSwap::image);
    type.Field("sprites", &SpriteSwap::sprites);
    type.Method("Swap", &SpriteSwap::Swap);
}

void SpriteSwap::Swap() {
    if (sprites.empty()) return;
    // Advances before showing, so the first swap shows sprites[1], or sprites[0] if it is alone.
    _index = (_index + 1) % sprites.size();
    image->sprite = sprites[_index];
}

} // namespace yard

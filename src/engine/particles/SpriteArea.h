#pragma once

#include <memory>
#include <vector>

#include "engine/core/Math.h"

namespace yard {

class RandomStream;
class Sprite;

/// The part of a sprite that is not transparent, on a coarse grid, so that flames rise from a rifle and not from the
/// air around it.
class SpriteArea {
public:
    explicit SpriteArea(const Sprite& sprite);

    /// Worked out on first use and kept while the sprite lives.
    static const SpriteArea& Of(const std::shared_ptr<Sprite>& sprite);

    /// As a fraction of the sprite's rectangle. A wholly transparent sprite counts as filled.
    Vec2 RandomPoint(RandomStream& random) const;

private:
    std::vector<Vec2> _filledCells;
};

} // namespace yard

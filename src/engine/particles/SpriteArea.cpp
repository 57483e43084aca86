#include "engine/particles/SpriteArea.h"

#include <map>

#include "engine/core/PerRun.h"
#include "engine/core/Random.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

namespace yard {
namespace {

constexpr int kCellsPerSide = 24;
constexpr float kFilledAlpha = 0.3f;

using AreaCache = std::map<std::weak_ptr<Sprite>, SpriteArea, std::owner_less<>>;

/// The pixels last read, with the drawing they came from. The sprites of a new character are many parts of one drawing,
/// asked for one after the other, and a drawing is rasterised whole to be read; a drawing cannot change, so its pixels
/// can be read once for all of them. Other textures can change and are read anew.
struct LastRead {
    std::weak_ptr<const SvgDocument> drawing;
    Bitmap pixels;
};

const Bitmap& PixelsOf(const Texture& texture) {
    LastRead& last = PerRun<LastRead>();
    const std::shared_ptr<const SvgDocument>& drawing = texture.Drawing();
    if (!drawing || last.drawing.lock() != drawing) {
        last.pixels = texture.ReadPixels();
        last.drawing = drawing;
    }
    return last.pixels;
}

} // namespace

SpriteArea::SpriteArea(const Sprite& sprite) {
    const Bitmap& pixels = PixelsOf(*sprite.SourceTexture());
    const Rect& rect = sprite.TextureRect();
    for (int row = 0; row < kCellsPerSide; ++row) {
        for (int column = 0; column < kCellsPerSide; ++column) {
            const Vec2 cell(column, row);
            const Vec2i pixel(rect.Min() + rect.Size() * (cell + 0.5f) / static_cast<float>(kCellsPerSide));
            if (pixels.Pixel(pixel.x, pixel.y).a >= kFilledAlpha) _filledCells.push_back(cell);
        }
    }
}

const SpriteArea& SpriteArea::Of(const std::shared_ptr<Sprite>& sprite) {
    AreaCache& cache = PerRun<AreaCache>();
    if (const auto known = cache.find(sprite); known != cache.end()) return known->second;
    std::erase_if(cache, [](const auto& entry) { return entry.first.expired(); });
    return cache.emplace(sprite, SpriteArea(*sprite)).first->second;
}

Vec2 SpriteArea::RandomPoint(RandomStream& random) const {
    const Vec2 within{random.Value(), random.Value()};
    if (_filledCells.empty()) return within;
    const Vec2 cell = _filledCells[static_cast<std::size_t>(random.RangeInt(0, static_cast<int>(_filledCells.size())))];
    return (cell + within) / static_cast<float>(kCellsPerSide);
}

} // namespace yard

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

} // namespace

SpriteArea::SpriteArea(const Sprite& sprite) {
    const Bitmap pixels = sprite.SourceTexture()->ReadPixels();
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

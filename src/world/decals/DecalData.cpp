/*
 * Holds the built-in kinds of marks as constants and loads their sprites on demand. Sprite lists
 * are cached by path, so kinds with the same path share one list.
 */
#include "world/decals/DecalData.h"

#include <functional>
#include <map>
#include <string>

#include "catalogue/GameContentNames.h"
#include "engine/assets/Resources.h"
#include "engine/core/PerRun.h"
#include "engine/render/Sprite.h"

namespace yard {

namespace {

struct SpriteCache {
    std::map<std::string, std::vector<std::shared_ptr<Sprite>>, std::less<>> byPath;
};

} // namespace

const std::array<DecalDataInfo, 3> DecalDataInfo::kDecals{{
    {{0.5660378f, 0, 0, 1}, GameAssets::BloodDecalSprites, 0.1f},
    {{0, 0.4f, 0.17f, 1}, GameAssets::BloodDecalSprites, 0.1f},
    {{1, 1, 1, 1}, GameAssets::BlastMarkDecalSprites, 0.1f},
}};

// A path that yields no sprites is cached as an empty list and not tried again. The returned
// reference stays valid as the cache grows, since map entries do not move.
const std::vector<std::shared_ptr<Sprite>>& DecalDataInfo::GetSprites() const {
    auto& cache = PerRun<SpriteCache>().byPath;
    if (const auto found = cache.find(path); found != cache.end()) return found->second;
    std::vector<std::shared_ptr<Sprite>> sprites;
    if (std::shared_ptr<Sprite> single = Resources::Find<Sprite>(path)) {
        sprites.push_back(std::move(single));
    } else {
        sprites = Resources::LoadAll<Sprite>(path);
    }
    return cache.emplace(std::string(path), std::move(sprites)).first->second;
}

// Covers the same members as operator==, so equal values give equal hashes.
std::size_t DecalDataInfo::Hash() const {
    std::size_t hash = std::hash<std::string_view>()(path);
    for (const float value : {color.r, color.g, color.b, color.a, ignoreRadius}) {
        hash = hash * 31 + std::hash<float>()(value);
    }
    return hash;
}

} // namespace yard

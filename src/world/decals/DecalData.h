#pragma once

#include <algorithm>
#include <array>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/core/Color.h"
#include "engine/core/Math.h"

namespace yard {

class Sprite;

/// A kind of mark: "Decals/HumanBlood", "Decals/AlienBlood", "Decals/Oil", "Decals/BlastMark".
class DecalData final : public Asset {
public:
    Color color = Color::White();
    /// A mark this close to an earlier one of its kind is dropped.
    float ignoreRadius = 0.2f;
    std::vector<std::shared_ptr<Sprite>> sprites;

    static void Describe(TypeBuilder<DecalData>& type);
};

/// The payload of "Decal".
struct DecalAdditionalData {
    static constexpr float kMinSize = 0.05f;

    std::shared_ptr<DecalData> type;
    Vec2 globalPosition;
    float size;
    Color colourMultiplier;

    DecalAdditionalData(std::shared_ptr<DecalData> kind, Vec2 position, float markSize = 1)
        : DecalAdditionalData(std::move(kind), position, Color::White(), markSize) {}
    DecalAdditionalData(std::shared_ptr<DecalData> kind, Vec2 position, Color colour, float markSize = 1)
        : type(std::move(kind)),
          globalPosition(position),
          size(std::max(markSize, kMinSize)),
          colourMultiplier(colour) {}
};

/// The built-in kinds of marks as plain values.
struct DecalDataInfo {
    enum DecalIndex { HumanBlood, AlienBlood, BlastMark };

    Color color;
    std::string_view path;
    float ignoreRadius = 0;

    /// By DecalIndex.
    static const std::array<DecalDataInfo, 3> kDecals;

    /// The sprite at its path, or all those in the folder of that name.
    const std::vector<std::shared_ptr<Sprite>>& GetSprites() const;
    std::size_t Hash() const;
    bool operator==(const DecalDataInfo&) const = default;
};

} // namespace yard

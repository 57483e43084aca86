#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/reflect/TypeInfo.h"

namespace yard {

/// Named counters of what the player has done: `Stats().Increment(kWiresLaid, 1)`.
namespace LocalStatManager {

inline constexpr std::string_view kDefaultPath = "stats";

inline constexpr std::string_view kBodyCount = "BODY_COUNT";
inline constexpr std::string_view kSpawnCount = "TOTAL_SPAWNED_ITEMS";
inline constexpr std::string_view kNuclearExplosions = "NUCLEAR_EXPLOSIONS";
inline constexpr std::string_view kEntitiesRevived = "ENTITIES_REVIVED";
inline constexpr std::string_view kWiresLaid = "WIRES_LAID";
inline constexpr std::string_view kContraptionsSaved = "CONTRAPTIONS_SAVED";

struct StatCollection {
    /// Stands for the machine.
    std::string identifier;
    std::map<std::string, float> stats;

    StatCollection();
    static void Describe(TypeBuilder<StatCollection>& type);

    /// A missing counter is added, at `fallback`.
    float GetStat(std::string_view name, float fallback = 0);
    void SetStat(std::string_view name, float value) { stats[std::string(name)] = value; }
    bool HasStat(std::string_view name) const { return stats.contains(std::string(name)); }
    void Increment(std::string_view name, float delta) { SetStat(name, GetStat(name) + delta); }
};

StatCollection& Stats();

/// Gives what the file at that path would hold. Nothing is written: the counters last for one run.
std::string SaveToFile(std::string_view path);
/// The path is in the data folder. A file that is corrupt, or from another machine, is deleted.
void LoadFromFile(std::string_view path);

} // namespace LocalStatManager

} // namespace yard

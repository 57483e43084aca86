#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/reflect/TypeInfo.h"

namespace yard {

class SpawnableAsset;

/// Compares the versions that saves are marked with, such as "1.24.6" or "1.25 beta 2".
namespace GameVersion {

inline constexpr std::string_view kVersion = "1.24.6";

/// A number that grows with the version. A malformed suffix gives the largest int; malformed numbers throw FormatError.
int ParseBuildIndex(std::string_view version);
int GetDifference(std::string_view a, std::string_view b);
inline bool IsOlderThan(std::string_view a, std::string_view b) {
    return GetDifference(a, b) < 0;
}
inline bool IsAtLeast(std::string_view a, std::string_view b) {
    return GetDifference(a, b) >= 0;
}
inline bool IsNewerThan(std::string_view a, std::string_view b) {
    return GetDifference(a, b) > 0;
}

} // namespace GameVersion

/// A rule by which saves of certain versions spawn another asset than the one they name.
struct MigrationEvent {
    enum class Condition { OlderThan, OlderThanOrEqualTo, EqualTo, NewerThan, NewerThanOrEqualTo };

    std::string version{GameVersion::kVersion};
    Condition versionCondition = Condition::OlderThan;
    std::shared_ptr<SpawnableAsset> toSpawnInstead;

    static void Describe(TypeBuilder<MigrationEvent>& type);
    bool IsApplicable(std::string_view originVersion) const;
};

void Describe(EnumBuilder<MigrationEvent::Condition>& type);

} // namespace yard

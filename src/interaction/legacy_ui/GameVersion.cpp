/*
 * Turns a version text into one number, so that versions compare by subtraction, and uses that to
 * decide whether a migration rule applies to a save. ParseBuildIndex cuts off a pre-release
 * suffix, reads the dotted number before it and packs both into an int.
 * MigrationEvent::IsApplicable reads the sign of the difference between two such numbers. A
 * FormatError from a malformed number passes through to the caller.
 */
#include "interaction/legacy_ui/GameVersion.h"

#include <charconv>
#include <limits>

#include "engine/core/Strings.h"
#include "engine/reflect/TypeBuilder.h"
#include "framework/helpers/Errors.h"
#include "world/behaviours/SpawnableAsset.h"

namespace yard {

namespace {

constexpr int kLargest = std::numeric_limits<int>::max();
/// The last term of a release, which sorts after all of its pre-releases.
constexpr int kReleaseTerm = 99;
/// The last term of a pre-release that carries no number.
constexpr int kUnnumberedPreReleaseTerm = 1;

// The whole text must be a number: from_chars stops at the first character it can't use, so "2a"
// is refused by the check on `end`, while empty or out-of-range text sets `error`.
std::optional<long long> ParseWhole(std::string_view text) {
    long long value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

/// major.minor[.build[.revision]]; a missing or negative part counts as 0.
std::array<long long, 4> ParseDotted(std::string_view text) {
    std::array<long long, 4> parts{0, 0, 0, 0};
    const std::vector<std::string> pieces = strings::Split(text, '.');
    if (pieces.size() < 2 || pieces.size() > parts.size()) {
        throw FormatError("Not a version: \"" + std::string(text) + "\"");
    }
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const auto value = ParseWhole(strings::Trim(pieces[i]));
        if (!value) throw FormatError("Not a version: \"" + std::string(text) + "\"");
        parts[i] = std::max(*value, 0LL);
    }
    return parts;
}

} // namespace

namespace GameVersion {

int ParseBuildIndex(std::string_view version) {
    const std::string text(strings::Trim(strings::ToLower(version)));
    std::string_view number = text, suffix;
    bool preRelease = false;
    for (const std::string_view marker : {"preview", "beta"}) {
        const auto at = text.find(marker);
        if (at == std::string::npos) continue;
        number = std::string_view(text).substr(0, at);
        suffix = std::string_view(text).substr(at + marker.size());
        preRelease = true;
        break;
    }

    long long term = kReleaseTerm;
    if (preRelease) {
        const auto digit = suffix.find_first_of("0123456789");
        if (digit == std::string_view::npos) {
            term = kUnnumberedPreReleaseTerm;
        } else {
            // From the first digit on, the rest must be one whole number: "beta 2" gives 2, while
            // "beta 2a" and "beta 0" end here. The dotted number is read later, so a bad suffix
            // wins over a bad number and nothing is thrown.
            const auto parsed = ParseWhole(suffix.substr(digit));
            if (!parsed || *parsed < 1) return kLargest;
            term = *parsed;
        }
    }

    const auto [major, minor, build, revision] = ParseDotted(strings::Trim(number));
    (void)revision;
    const long long index = major * 10000 + minor * 1000 + build * 100 + term;
    if (index == -1 || index > kLargest) return kLargest;
    return static_cast<int>(index);
}

int GetDifference(std::string_view a, std::string_view b) {
    // Two versions with malformed suffixes both map to the largest int and so differ by 0.
    return static_cast<int>(static_cast<long long>(ParseBuildIndex(a)) - ParseBuildIndex(b));
}

} // namespace GameVersion

void Describe(EnumBuilder<MigrationEvent::Condition>& type) {
    type.Names({"OlderThan", "OlderThanOrEqualTo", "EqualTo", "NewerThan", "NewerThanOrEqualTo"});
}

void MigrationEvent::Describe(TypeBuilder<MigrationEvent>& type) {
    type.Field("Version", &MigrationEvent::version);
    type.Field("VersionCondition", &MigrationEvent::versionCondition);
    type.Field("ToSpawnInstead", &MigrationEvent::toSpawnInstead);
}

bool MigrationEvent::IsApplicable(std::string_view originVersion) const {
    // Without a replacement asset the rule never applies, and its version text is not parsed.
    if (!toSpawnInstead) return false;
    // Negative when the save is older: "1.24.6" against a rule for "1.25 beta 2" gives 34699 -
    // 35002 = -303, which meets OlderThan.
    const int difference = GameVersion::GetDifference(originVersion, version);
    switch (versionCondition) {
        case Condition::OlderThan: return difference < 0;
        case Condition::OlderThanOrEqualTo: return difference <= 0;
        case Condition::EqualTo: return difference == 0;
        case Condition::NewerThan: return difference > 0;
        case Condition::NewerThanOrEqualTo: return difference >= 0;
    }
    return false;
}

} // namespace yard

#pragma once

#include <any>
#include <compare>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace yard {

/// A dotted version of any length. Spelling counts: 1.01 is below 1.1, and 1 is below 1.0.
class ExtendedVersion {
public:
    static constexpr char VersionSeparator = '.';

    /// Both throw ArgumentError for an empty, unreadable or negative version.
    explicit ExtendedVersion(std::string_view text);
    explicit ExtendedVersion(std::vector<int> versionNumbers);

    const std::vector<int>& Numbers() const { return _intRepresentation; }
    const std::string& StringRepresentation() const;
    const std::string& ToString() const { return StringRepresentation(); }

    /// -1, 0 or 1.
    int CompareTo(const ExtendedVersion& other) const;
    /// 1 for an empty value; throws ArgumentError for anything that is not an ExtendedVersion.
    int CompareTo(const std::any& other) const;
    bool Equals(const ExtendedVersion& other) const;
    std::size_t GetHashCode() const;
    /// A version of the same numbers, in their plain spelling.
    ExtendedVersion Clone() const { return ExtendedVersion(_intRepresentation); }

    bool operator==(const ExtendedVersion& other) const { return Equals(other); }
    std::strong_ordering operator<=>(const ExtendedVersion& other) const { return CompareTo(other) <=> 0; }

private:
    std::vector<std::string> _splitStringRepresentation;
    std::vector<int> _intRepresentation;
    mutable std::string _stringRepresentation;
};

} // namespace yard

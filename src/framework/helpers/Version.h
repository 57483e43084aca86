#pragma once

#include <array>
#include <compare>
#include <optional>
#include <string>
#include <string_view>

namespace yard {

/// A version of two to four numbers: major.minor[.build[.revision]].
/// A missing part ranks below any present one, so 1.0 < 1.0.0.
class Version {
public:
    static constexpr int kMissing = -1;

    constexpr Version(int majorPart = 0, int minorPart = 0, int build = kMissing, int revision = kMissing)
        : _parts{majorPart, minorPart, build, revision} {}

    /// Throws FormatError unless the text is two to four non-negative numbers separated by full stops.
    static Version Parse(std::string_view text);
    static std::optional<Version> TryParse(std::string_view text);

    int Major() const { return _parts[0]; }
    int Minor() const { return _parts[1]; }
    int Build() const { return _parts[2]; }
    int Revision() const { return _parts[3]; }
    std::string ToString() const;

    auto operator<=>(const Version&) const = default;

private:
    std::array<int, 4> _parts;
};

} // namespace yard

/*
 * Parses, checks, orders and hashes dotted versions. Each version holds two lists of equal length,
 * the numbers and their spellings, which both constructors fill piece by piece. Comparison reads
 * the two in step, while equality and hash use the spellings alone.
 */
#include "framework/helpers/ExtendedVersion.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/Strings.h"
#include "framework/helpers/Errors.h"

namespace yard {
namespace {

// Needs just operator<, so it serves numbers, strings and sizes alike.
template <class T>
int Compare(const T& left, const T& right) {
    return left < right ? -1 : right < left ? 1 : 0;
}

// A template because one constructor passes the piece as text and the other passes an int.
template <class T>
[[noreturn]] void RejectNegative(const char* parameter, const T& number) {
    throw ArgumentOutOfRangeError(parameter, fmt::format("Negative version numbers like {} are not allowed!", number));
}

} // namespace

ExtendedVersion::ExtendedVersion(std::string_view text) {
    if (strings::IsBlank(text)) throw ArgumentError("Empty version string is not allowed!");
    _splitStringRepresentation = strings::Split(text, VersionSeparator);
    for (const std::string& piece : _splitStringRepresentation) {
        const std::optional<int> number = strings::ParseInt(piece);
        if (!number) throw ArgumentError("Can't parse version " + piece + "!");
        if (*number < 0) RejectNegative("subversion", piece);
        _intRepresentation.push_back(*number);
    }
}

ExtendedVersion::ExtendedVersion(std::vector<int> versionNumbers) : _intRepresentation(std::move(versionNumbers)) {
    if (_intRepresentation.empty()) throw ArgumentError("At least one version number must be specified!");
    for (const int number : _intRepresentation) {
        if (number < 0) RejectNegative("versionNumbers", number);
        // Spelled by to_string, so a version built from numbers has no leading zeros.
        _splitStringRepresentation.push_back(std::to_string(number));
    }
}

const std::string& ExtendedVersion::StringRepresentation() const {
    // Joined on the first request and then kept; an empty string means that it is not built yet.
    if (_stringRepresentation.empty()) {
        _stringRepresentation = strings::Join(_splitStringRepresentation, ".");
    }
    return _stringRepresentation;
}

int ExtendedVersion::CompareTo(const ExtendedVersion& other) const {
    const std::size_t shared = std::min(_intRepresentation.size(), other._intRepresentation.size());
    for (std::size_t i = 0; i < shared; ++i) {
        // Numbers go first because text would put "10" below "9". Spelling then breaks ties: for
        // 1.01 against 1.1 the second numbers are equal, but "01" sorts before "1", giving -1.
        if (const int order = Compare(_intRepresentation[i], other._intRepresentation[i])) return order;
        if (const int order = Compare(_splitStringRepresentation[i], other._splitStringRepresentation[i])) return order;
    }
    return Compare(_intRepresentation.size(), other._intRepresentation.size());
}

int ExtendedVersion::CompareTo(const std::any& other) const {
    if (!other.has_value()) return 1;
    // The pointer form of any_cast yields null on another type instead of throwing.
    if (const auto* version = std::any_cast<ExtendedVersion>(&other)) return CompareTo(*version);
    throw ArgumentError("Argument must be ExtendedVersion instance!");
}

bool ExtendedVersion::Equals(const ExtendedVersion& other) const {
    // Agrees with CompareTo giving 0, which also demands equal spelling and length.
    return _splitStringRepresentation == other._splitStringRepresentation;
}

std::size_t ExtendedVersion::GetHashCode() const {
    std::size_t hash = 0;
    // A sum ignores order, so 1.2 and 2.1 share a hash; Equals tells them apart.
    for (const std::string& piece : _splitStringRepresentation) hash += std::hash<std::string>{}(piece);
    return hash;
}

} // namespace yard

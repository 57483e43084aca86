/*
 * Cuts a link into path and query by plain character searches, without checking that the link is
 * well formed. The path functions build on GetPathChunk and the parameter map on
 * GetParametersChunk, while GetParameterValue searches the whole link by itself. No state is kept
 * between calls, and the results are copies that may outlive the link.
 */
#include "framework/helpers/DeepLinkParser.h"

#include <cctype>

#include <fmt/format.h>

#include "engine/core/Strings.h"
#include "framework/helpers/Errors.h"

namespace yard::DeepLinkParser {
namespace {

constexpr std::size_t kNotFound = std::string_view::npos;

// Takes an unsigned char because std::isalnum is undefined for negative values. Bytes from 0x80
// up, as in UTF-8 letters, count as word characters.
bool IsWordCharacter(unsigned char ch) {
    return std::isalnum(ch) || ch == '_' || ch >= 0x80;
}

/// The text from `start` up to `terminator` or the link's end; nothing when a line break comes between.
std::optional<std::string> ReadUntil(std::string_view link, std::size_t start, char terminator) {
    // The closing zero ends the search set and is not itself searched for.
    const char stops[] = {terminator, '\n', '\0'};
    const std::size_t end = link.find_first_of(stops, start);
    if (end == kNotFound) return std::string(link.substr(start));
    // A line break that is the link's last character is tolerated and dropped.
    if (link[end] == '\n' && end + 1 < link.size()) return std::nullopt;
    return std::string(link.substr(start, end - start));
}

} // namespace

std::string GetPathChunk(std::string_view link) {
    for (std::size_t i = 1; i < link.size(); ++i) {
        if (link[i] != '/' || !IsWordCharacter(link[i - 1])) continue;
        if (auto path = ReadUntil(link, i + 1, '?')) return *path;
    }
    return {};
}

std::string GetFullPath(std::string_view link) {
    return GetPathChunk(link);
}

std::optional<std::vector<std::string>> GetSplittedPath(std::string_view link) {
    const std::string path = GetPathChunk(link);
    if (path.empty()) return std::nullopt;
    return strings::Split(path, '/');
}

std::string GetParametersChunk(std::string_view link) {
    const std::size_t mark = link.find('?');
    if (mark == kNotFound) return {};
    const std::string_view rest = link.substr(mark + 1);
    // Without a line break find gives npos, and substr then takes the whole rest.
    return std::string(rest.substr(0, rest.find('\n')));
}

std::optional<std::map<std::string, std::string>> GetAllParameters(std::string_view link) {
    const std::string chunk = GetParametersChunk(link);
    if (chunk.empty()) return std::nullopt;

    std::map<std::string, std::string> parameters;
    for (const std::string& piece : strings::Split(chunk, '&')) {
        const std::vector<std::string> sides = strings::Split(piece, '=');
        // "x=1" has two sides. An empty piece, as between the marks of "x=1&&y=2", has fewer and
        // throws.
        if (sides.size() < 2) throw IndexOutOfRangeError(fmt::format("The link parameter '{}' has no value.", piece));
        // emplace leaves an existing entry alone and reports false, which reveals the repeated
        // name.
        if (!parameters.emplace(sides[0], sides[1]).second) {
            throw ArgumentError(fmt::format("The link parameter '{}' is given twice.", sides[0]));
        }
    }
    return parameters;
}

std::string GetParameterValue(std::string_view link, std::string_view name) {
    const std::string prefix = std::string(name) + '=';
    // A match whose value is cut by a line break is passed over, and the search resumes one
    // character further on.
    for (std::size_t at = link.find(prefix); at != kNotFound; at = link.find(prefix, at + 1)) {
        if (auto value = ReadUntil(link, at + prefix.size(), '&')) return *value;
    }
    return {};
}

} // namespace yard::DeepLinkParser

#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Takes a link such as "scheme://host/a/b?x=1&y=2" apart. Nothing is unescaped.
namespace yard::DeepLinkParser {

/// What lies between the host and the query ("a/b"); empty when there is no path.
std::string GetPathChunk(std::string_view link);
std::string GetFullPath(std::string_view link);
/// The path's segments, empty ones included; nothing when the path is empty.
std::optional<std::vector<std::string>> GetSplittedPath(std::string_view link);

/// The rest of the line after the first "?".
std::string GetParametersChunk(std::string_view link);
/// Nothing when there is no query. Throws when a piece has no "=" or a name repeats.
std::optional<std::map<std::string, std::string>> GetAllParameters(std::string_view link);
/// The name may be the end of a longer one: "id" finds "userid=7".
std::string GetParameterValue(std::string_view link, std::string_view name);

} // namespace yard::DeepLinkParser

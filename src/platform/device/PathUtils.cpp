/*
 * Builds and takes apart paths as text, and searches the package folder for an entry whose path
 * ends in a given pattern. The streaming-assets getters all join a name to the data root through
 * GetStreamingAssetsFile. For the search, SplitPath breaks the pattern and each candidate into
 * names, so they are compared name by name whatever separators the pattern used.
 */
#include "platform/device/PathUtils.h"

#include <fmt/format.h>
#include <fnmatch.h>

#include <algorithm>
#include <filesystem>
#include <span>

#include "engine/core/Strings.h"
#include "framework/logging/CustomDebug.h"
#include "host/system/HostSystem.h"

namespace yard {
namespace {

namespace fs = std::filesystem;

constexpr char kSeparator = fs::path::preferred_separator;

std::string WithPrefix(std::string_view prefix, std::string_view text) {
    // The prefix is looked for anywhere in the text, so a text that already has it comes back
    // unchanged.
    if (strings::Contains(text, prefix)) return std::string(text);
    return fmt::format(PathUtils::FORMAT_PATH_ADDITION, prefix, text);
}

/// The text before the last `mark` that is not its final character.
std::string CutAtLast(std::string_view text, char mark) {
    // For a shorter text the unsigned subtraction below would wrap around.
    if (text.size() < 2) return {};
    // Starting at the last but one character passes over a final mark: both "a/b" and "a/b/" give
    // "a" when cut at "/".
    const size_t position = text.rfind(mark, text.size() - 2);
    return position == std::string_view::npos ? std::string() : std::string(text.substr(0, position));
}

std::vector<std::string> SplitPath(std::string_view path) {
    std::string unified(path);
    std::ranges::replace_if(
        unified, [](char c) { return PathUtils::PATH_SEPARATORS.find(c) != std::string_view::npos; }, kSeparator);
    // Dropping empty parts removes leading, trailing and doubled separators, so "/a//b/" gives "a"
    // and "b".
    return strings::Split(unified, kSeparator, strings::EmptyParts::Drop);
}

bool EndsWithParts(const fs::path& path, std::span<const std::string> parts) {
    const std::vector<std::string> names = SplitPath(path.string());
    // The size test comes first because the comparison reads as many names as there are parts. The
    // parts "a" and "b" fit "/x/a/b" but not "/x/b".
    return names.size() >= parts.size() && std::equal(parts.rbegin(), parts.rend(), names.rbegin());
}

bool IsFileHit(const fs::directory_entry& entry, std::span<const std::string> parts) {
    // Only the last part may hold wildcards; the folders before it must match exactly. A pattern
    // of one part leaves no folders to compare and so fits in any folder. There must be at least
    // one part, which FindPathByPattern makes sure of.
    return entry.is_regular_file() &&
           fnmatch(parts.back().c_str(), entry.path().filename().c_str(), FNM_NOESCAPE) == 0 &&
           EndsWithParts(entry.path().parent_path(), parts.first(parts.size() - 1));
}

bool IsDirectoryHit(const fs::directory_entry& entry, std::span<const std::string> parts) {
    return entry.is_directory() && EndsWithParts(entry.path(), parts);
}

} // namespace

std::string PathUtils::GetDataRoot() {
    return HostSystem::StreamingAssetsFolder().string();
}

std::string PathUtils::GetStreamingAssetsFile(std::string_view fileName, std::optional<std::string_view> extension) {
    const std::string path = AppendPathComponent(GetDataRoot(), fileName);
    return extension ? AppendPathExtension(path, *extension) : path;
}

std::string PathUtils::GetStreamingAssetsCsv(std::string_view fileName) {
    return GetStreamingAssetsFile(fileName, CSV_EXTENSION);
}

std::string PathUtils::GetStreamingAssetsPng(std::string_view fileName) {
    return GetStreamingAssetsFile(fileName, PNG_EXTENSION);
}

std::string PathUtils::GetStreamingAssetsCaf(std::string_view fileName) {
    return GetStreamingAssetsFile(fileName, CAF_EXTENSION);
}

std::string PathUtils::AppendPathComponent(std::string_view str, std::string_view pathComponent) {
    // Joining an empty component would add a separator at the end, turning "a" into "a/".
    if (pathComponent.empty()) return std::string(str);
    // An absolute component replaces the first path instead of extending it, as this operator of
    // std::filesystem does.
    return (fs::path(str) / pathComponent).string();
}

std::string PathUtils::AppendPathExtension(std::string_view str, std::string_view pathExtension) {
    return fmt::format(FORMAT_PATH_EXTENSION, str, pathExtension);
}

std::string PathUtils::AppendWwwFilePrefix(std::string_view str) {
    return WithPrefix(WWW_FILE_PREFIX, str);
}

std::string PathUtils::AppendWwwJarPrefix(std::string_view str) {
    return WithPrefix(WWW_JAR_PREFIX, str);
}

std::string PathUtils::RemoveLastPathComponent(std::string_view str) {
    return CutAtLast(str, kSeparator);
}

std::string PathUtils::RemovePathExtension(std::string_view str) {
    // Expects an extension: without a dot the result is empty, not the text itself.
    return CutAtLast(str, CHAR_DOT);
}

std::string PathUtils::ShellString(std::string_view str) {
    return fmt::format(FORMAT_PATH_BASHSHELL, str);
}

std::string PathUtils::ValidatePathSeparators(std::string_view s) {
    // The single character has no terminating null, so its length is passed with it.
    return strings::Join(SplitPath(s), {&kSeparator, 1});
}

std::string PathUtils::FindPathByPattern(std::string_view pathPattern, PathPatternType pathPatternType) {
    const std::vector<std::string> parts = SplitPath(pathPattern);
    if (parts.empty()) return {};
    if (pathPatternType != PathPatternType::File && pathPatternType != PathPatternType::Directory) {
        CustomDebug::LogWarning("Unknown path pattern type!");
        return {};
    }

    const auto isHit = pathPatternType == PathPatternType::File ? IsFileHit : IsDirectoryHit;
    std::vector<std::string> hits;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(HostSystem::PackageFolder())) {
        if (isHit(entry, parts)) hits.push_back(entry.path().string());
    }
    if (hits.size() > 1) {
        CustomDebug::LogWarning("Found multiple paths with pattern: " + ValidatePathSeparators(pathPattern) +
                                ". It may leads to inconsistent results!");
    }
    // The directory iterator gives no fixed order, so the smallest path is taken to make the
    // choice repeatable when several entries match.
    return hits.empty() ? std::string() : std::ranges::min(hits);
}

} // namespace yard

#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace yard {

/// Joins, cuts and searches paths that are kept as text.
class PathUtils {
public:
    enum class PathPatternType { File = 1, Directory = 2 };

    static constexpr std::string_view CSV_EXTENSION = "csv";
    static constexpr std::string_view PNG_EXTENSION = "png";
    static constexpr std::string_view CAF_EXTENSION = "caf";
    static constexpr char CHAR_DOT = '.';
    static constexpr std::string_view WWW_FILE_PREFIX = "file://";
    static constexpr std::string_view WWW_JAR_PREFIX = "jar:";
    static constexpr std::string_view FORMAT_PATH_ADDITION = "{0}{1}";
    static constexpr std::string_view FORMAT_PATH_EXTENSION = "{0}.{1}";
    static constexpr std::string_view FORMAT_PATH_BASHSHELL = "\"{0}\"";
    static constexpr std::string_view PATH_SEPARATORS = "/\\";

    /// The streaming-assets folder.
    static std::string GetDataRoot();
    static std::string GetStreamingAssetsFile(std::string_view fileName,
                                              std::optional<std::string_view> extension = std::nullopt);
    static std::string GetStreamingAssetsCsv(std::string_view fileName);
    static std::string GetStreamingAssetsPng(std::string_view fileName);
    static std::string GetStreamingAssetsCaf(std::string_view fileName);

    /// A rooted `pathComponent` replaces `str`.
    static std::string AppendPathComponent(std::string_view str, std::string_view pathComponent);
    static std::string AppendPathExtension(std::string_view str, std::string_view pathExtension);
    /// These two put their prefix in front, unless the text already holds it anywhere.
    static std::string AppendWwwFilePrefix(std::string_view str);
    static std::string AppendWwwJarPrefix(std::string_view str);

    /// Empty when there is no separator after the first character. A trailing separator is ignored.
    static std::string RemoveLastPathComponent(std::string_view str);
    /// Empty, not unchanged, when there is no extension.
    static std::string RemovePathExtension(std::string_view str);

    /// Only adds double quotes and escapes nothing: never hand the result to a shell.
    static std::string ShellString(std::string_view str);
    /// Rejoins the non-empty parts with this platform's separator, so a leading one is lost.
    static std::string ValidatePathSeparators(std::string_view s);

    /// The full path of the first file or folder, in sorted order, among the shipped data whose path ends in the
    /// pattern's parts; empty when there is none. The name of a file may hold the wildcards * and ?.
    static std::string FindPathByPattern(std::string_view pathPattern, PathPatternType pathPatternType);
};

} // namespace yard

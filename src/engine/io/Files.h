#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

/// Whole-file reading and writing. Contents are bytes in a std::string, text or not. Safe on any thread.
namespace yard::files {

/// A failed file operation. The message names the file and the reason.
class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The one way a file is written: into a temporary file, flushed to disk, then renamed over the target, so that a crash
/// leaves the old contents or the new. Creates missing folders. The first write into a folder removes the temporary
/// files that writers killed mid-write left there. Throws files::Error.
void Write(const std::filesystem::path& path, std::string_view contents);

/// Throws files::Error, also when the file is missing.
std::string Read(const std::filesystem::path& path);

/// Nothing when there is no such file. One that exists and cannot be read still throws files::Error.
std::optional<std::string> ReadIfExists(const std::filesystem::path& path);

/// Logs that a file cannot be used and renames it to "<name>.bad" (then ".bad2", ...), so that the next save does not
/// overwrite what might be rescued. Gives the new path, or nothing when the file could not be moved.
std::optional<std::filesystem::path> SetAside(const std::filesystem::path& path, std::string_view reason);

/// Whether a name that came from outside can be joined to a folder without leaving it: not empty, "." or "..", and free
/// of separators and control characters.
bool IsPlainName(std::string_view name);

} // namespace yard::files

#include "engine/io/Files.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <system_error>

#include "engine/core/Log.h"

namespace yard::files {
namespace {

namespace fs = std::filesystem;

/// An open file that closes itself.
class Descriptor {
public:
    Descriptor(const fs::path& path, int flags) : _number(open(path.c_str(), flags | O_CLOEXEC, 0666)) {}
    ~Descriptor() {
        if (IsOpen()) close(_number);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    bool IsOpen() const { return _number >= 0; }
    bool Flush() const { return fsync(_number) == 0; }

    bool WriteAll(std::string_view bytes) const {
        while (!bytes.empty()) {
            const ssize_t written = write(_number, bytes.data(), bytes.size());
            if (written < 0 && errno != EINTR) return false;
            if (written > 0) bytes.remove_prefix(static_cast<std::size_t>(written));
        }
        return true;
    }

    bool ReadAll(std::string& bytes) const {
        char block[16 * 1024];
        while (const ssize_t count = read(_number, block, sizeof block)) {
            if (count < 0 && errno != EINTR) return false;
            if (count > 0) bytes.append(block, static_cast<std::size_t>(count));
        }
        return true;
    }

private:
    int _number;
};

[[noreturn]] void Fail(std::string_view action, const fs::path& path, int code) {
    throw Error(fmt::format("Cannot {} {}: {}", action, path.string(), std::generic_category().message(code)));
}

/// Unique, so that two writers of one file cannot mix their bytes; short, so that it fits wherever the target's does.
std::string TemporaryName() {
    static std::atomic<unsigned> count = 0;
    return fmt::format(".writing-{}-{}.tmp", getpid(), count++);
}

} // namespace

void Write(const fs::path& path, std::string_view contents) {
    const fs::path folder = path.has_parent_path() ? path.parent_path() : ".";
    std::error_code folderError;
    fs::create_directories(folder, folderError);
    if (folderError) Fail("write", path, folderError.value());

    const fs::path temporary = folder / TemporaryName();
    const Descriptor file(temporary, O_WRONLY | O_CREAT | O_TRUNC);
    if (!file.IsOpen() || !file.WriteAll(contents) || !file.Flush() || rename(temporary.c_str(), path.c_str()) != 0) {
        const int code = errno;
        unlink(temporary.c_str());
        Fail("write", path, code);
    }
    // Makes the rename itself durable. Not every file system can, and the contents are safe either way.
    Descriptor(folder, O_RDONLY | O_DIRECTORY).Flush();
}

std::string Read(const fs::path& path) {
    std::optional<std::string> contents = ReadIfExists(path);
    if (!contents) Fail("read", path, ENOENT);
    return std::move(*contents);
}

std::optional<std::string> ReadIfExists(const fs::path& path) {
    const Descriptor file(path, O_RDONLY);
    if (!file.IsOpen() && (errno == ENOENT || errno == ENOTDIR)) return std::nullopt;
    std::string contents;
    if (!file.IsOpen() || !file.ReadAll(contents)) Fail("read", path, errno);
    return contents;
}

std::optional<fs::path> SetAside(const fs::path& path, std::string_view reason) {
    std::error_code error;
    fs::path target = path.string() + ".bad";
    for (int number = 2; fs::exists(target, error); ++number) target = fmt::format("{}.bad{}", path.string(), number);
    fs::rename(path, target, error);
    if (error) {
        Log::Error("Cannot use {} ({}), nor set it aside: {}", path.string(), reason, error.message());
        return std::nullopt;
    }
    Log::Error("Cannot use {} ({}). It is kept as {}", path.string(), reason, target.filename().string());
    return target;
}

bool IsPlainName(std::string_view name) {
    const auto forbidden = [](unsigned char c) { return c == '/' || c == '\\' || c < ' ' || c == 0x7F; };
    return !name.empty() && name != "." && name != ".." && std::ranges::none_of(name, forbidden);
}

} // namespace yard::files

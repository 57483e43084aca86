#include "engine/io/Files.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <charconv>
#include <mutex>
#include <set>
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

constexpr std::string_view kTemporaryPrefix = ".writing-", kTemporarySuffix = ".tmp";

/// Unique, so that two writers of one file cannot mix their bytes; short, so that it fits wherever the target's does.
std::string TemporaryName() {
    static std::atomic<unsigned> count = 0;
    return fmt::format("{}{}-{}{}", kTemporaryPrefix, getpid(), count++, kTemporarySuffix);
}

/// The writer's process of a name that TemporaryName could have given, if it is one.
std::optional<pid_t> WriterOf(std::string_view name) {
    if (!name.starts_with(kTemporaryPrefix) || !name.ends_with(kTemporarySuffix)) return std::nullopt;
    const char* const last = name.data() + name.size() - kTemporarySuffix.size();
    pid_t writer = 0;
    const auto [dash, error] = std::from_chars(name.data() + kTemporaryPrefix.size(), last, writer);
    if (error != std::errc() || writer <= 0 || dash == last || *dash != '-') return std::nullopt;
    unsigned count = 0;
    const auto [end, countError] = std::from_chars(dash + 1, last, count);
    if (countError != std::errc() || end != last) return std::nullopt;
    return writer;
}

/// The temporary files of this process, and the folders it has swept.
struct Temporaries {
    std::mutex mutex;
    std::set<std::string> writing;
    std::set<fs::path> swept;

    static Temporaries& Get() {
        static Temporaries& temporaries = *new Temporaries; // Never destroyed: static objects may write as they go.
        return temporaries;
    }
};

/// Left by a writer that was killed before it could rename it. A number that some process still has may have been
/// handed on since, so such a file is kept until that one ends too.
bool IsAbandoned(const std::string& name) {
    const std::optional<pid_t> writer = WriterOf(name);
    if (!writer) return false;
    if (*writer != getpid()) return kill(*writer, 0) != 0 && errno == ESRCH;
    Temporaries& temporaries = Temporaries::Get();
    const std::lock_guard lock(temporaries.mutex);
    return !temporaries.writing.contains(name); // An earlier process had this number.
}

/// The first time that this process writes into a folder, it removes what killed writers left there.
void SweepOnce(const fs::path& folder) {
    {
        Temporaries& temporaries = Temporaries::Get();
        const std::lock_guard lock(temporaries.mutex);
        if (!temporaries.swept.insert(folder.lexically_normal()).second) return;
    }
    std::error_code error;
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
        std::error_code ignored;
        if (IsAbandoned(entry->path().filename().string()) && entry->is_regular_file(ignored)) {
            fs::remove(entry->path(), ignored);
        }
    }
}

/// A temporary file's name, known to the sweep for as long as it is written.
class TemporaryFile {
public:
    explicit TemporaryFile(const fs::path& folder) : _name(TemporaryName()), _path(folder / _name) {
        const std::lock_guard lock(Temporaries::Get().mutex);
        Temporaries::Get().writing.insert(_name);
    }
    ~TemporaryFile() {
        const std::lock_guard lock(Temporaries::Get().mutex);
        Temporaries::Get().writing.erase(_name);
    }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    const fs::path& Path() const { return _path; }

private:
    std::string _name;
    fs::path _path;
};

} // namespace

void Write(const fs::path& path, std::string_view contents) {
    const fs::path folder = path.has_parent_path() ? path.parent_path() : ".";
    std::error_code folderError;
    fs::create_directories(folder, folderError);
    if (folderError) Fail("write", path, folderError.value());
    SweepOnce(folder);

    const TemporaryFile writing(folder);
    const fs::path& temporary = writing.Path();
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

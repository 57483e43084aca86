#pragma once

#include <future>
#include <string>
#include <string_view>

namespace yard {

/// Reads a local file, named by a "file://" or "jar:file://" address, in the background. Any other address is an
/// error: web addresses go through `WebTransfer`.
class UrlLoader {
public:
    explicit UrlLoader(std::string_view url);

    bool IsDone() const;
    /// Why the file could not be read; empty after a success. Blocks until done.
    const std::string& Error() const { return _result.get().error; }
    /// The file's content. Blocks until done.
    const std::string& Bytes() const { return _result.get().bytes; }

private:
    struct Result {
        std::string bytes;
        std::string error;
    };

    static Result Read(const std::string& url);

    std::shared_future<Result> _result;
};

} // namespace yard

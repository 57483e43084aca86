#pragma once

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace yard {

using WebHeaders = std::vector<std::pair<std::string, std::string>>;

enum class WebMethod { Get, Post };

/// Everything that describes one request.
struct WebRequest {
    std::string url;
    WebMethod method = WebMethod::Get;
    WebHeaders headers;
    std::string uploadBody;
    std::string uploadContentType;
    /// When set, the answer's body goes into this file, which is created or emptied as the transfer starts.
    std::filesystem::path outputFile;
    /// Limit for the whole transfer; zero waits for ever.
    std::chrono::milliseconds timeout{0};
};

struct TransferState;

/// One HTTP(S) exchange, carried out in the background from construction on. The owner looks at `IsDone`; nothing
/// here blocks or calls back. Redirects are followed and certificates verified. An address of any other scheme, or
/// without a host, is done at once as a network error and opens no connection.
class WebTransfer {
public:
    explicit WebTransfer(WebRequest request);
    /// Aborts a transfer that is still running.
    ~WebTransfer();
    WebTransfer(const WebTransfer&) = delete;
    WebTransfer& operator=(const WebTransfer&) = delete;

    bool IsDone() const;
    /// Ends a running transfer as a network error. The output file is not written to once this returns.
    void Abort();

    /// The HTTP status; 0 while running and after any network error, also one that cut the body short.
    int ResponseCode() const;
    bool IsNetworkError() const;
    /// The server answered, with 400 or above.
    bool IsHttpError() const;
    /// What went wrong, for logs; empty after a success.
    std::string Error() const;
    /// Headers of the final answer, their names in the usual spelling ("Content-Type", "ETag") however they were sent.
    WebHeaders ResponseHeaders() const;
    /// Empty for a download into a file.
    std::string Body() const;

private:
    std::shared_ptr<TransferState> _state;
};

} // namespace yard

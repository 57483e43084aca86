#pragma once

#include <fstream>
#include <mutex>
#include <optional>
#include <string_view>

#include "engine/net/WebTransfer.h"

namespace yard {

/// What a `WebTransfer` shares with the thread that carries it out. The first ending wins; data arriving later is
/// refused.
struct TransferState {
    explicit TransferState(WebRequest description) : request(std::move(description)) {}

    /// Takes one raw header line. A status line starts the headers afresh, as after a redirect.
    void TakeHeaderLine(std::string_view line);
    /// False when the transfer should stop.
    bool TakeBody(std::string_view bytes);
    void Complete(int statusCode);
    void Fail(std::string reason);
    bool IsDone() const;

    const WebRequest request;

    mutable std::mutex mutex;
    bool isDone = false;
    int code = 0;
    std::optional<std::string> networkError;
    WebHeaders headers;
    std::string body;
    std::ofstream file;
};

} // namespace yard

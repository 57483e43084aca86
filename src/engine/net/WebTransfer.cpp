#include "engine/net/WebTransfer.h"

#include <algorithm>

#include "engine/net/TransferState.h"
#include "engine/net/TransferThread.h"
#include "engine/net/WebAddress.h"

namespace yard {
namespace {

constexpr int kFirstErrorStatus = 400;

bool HasLineBreak(const std::string& text) {
    return text.find_first_of("\r\n") != std::string::npos;
}

/// A line break in a header would smuggle further headers into the request.
bool HasBrokenHeader(const WebRequest& request) {
    return HasLineBreak(request.uploadContentType) || std::ranges::any_of(request.headers, [](const auto& header) {
               return HasLineBreak(header.first) || HasLineBreak(header.second);
           });
}

bool OpenOutputFile(TransferState& state) {
    const std::filesystem::path& path = state.request.outputFile;
    std::error_code reportedByOpen;
    std::filesystem::create_directories(path.parent_path(), reportedByOpen);
    state.file.open(path, std::ios::binary | std::ios::trunc);
    return state.file.is_open();
}

} // namespace

WebTransfer::WebTransfer(WebRequest request) : _state(std::make_shared<TransferState>(std::move(request))) {
    const WebRequest& sent = _state->request;
    if (!IsWebAddress(sent.url)) {
        _state->Fail("Not a web address");
    } else if (HasBrokenHeader(sent)) {
        _state->Fail("A request header holds a line break");
    } else if (!sent.outputFile.empty() && !OpenOutputFile(*_state)) {
        _state->Fail("Cannot create " + sent.outputFile.string());
    } else {
        TransferThread::Add(_state);
    }
}

WebTransfer::~WebTransfer() {
    Abort();
}

bool WebTransfer::IsDone() const {
    return _state->IsDone();
}

void WebTransfer::Abort() {
    if (IsDone()) return;
    _state->Fail("Request aborted");
    TransferThread::DropEnded();
}

int WebTransfer::ResponseCode() const {
    const std::scoped_lock lock(_state->mutex);
    return _state->code;
}

bool WebTransfer::IsNetworkError() const {
    const std::scoped_lock lock(_state->mutex);
    return _state->networkError.has_value();
}

bool WebTransfer::IsHttpError() const {
    return ResponseCode() >= kFirstErrorStatus;
}

std::string WebTransfer::Error() const {
    if (IsHttpError()) return "HTTP " + std::to_string(ResponseCode());
    const std::scoped_lock lock(_state->mutex);
    return _state->networkError.value_or("");
}

WebHeaders WebTransfer::ResponseHeaders() const {
    const std::scoped_lock lock(_state->mutex);
    return _state->headers;
}

std::string WebTransfer::Body() const {
    const std::scoped_lock lock(_state->mutex);
    return _state->body;
}

} // namespace yard

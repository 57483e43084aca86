#include "world/utils/UtilsWeb.h"

#include "engine/net/WebTransfer.h"

namespace yard {

namespace Utils {

namespace {

/// Waits, a frame at a time, for the transfer to finish.
Task<void> Finish(const WebTransfer& transfer) {
    while (!transfer.IsDone()) co_await Wait::NextFrame();
}

} // namespace

Task<HttpReply> HttpPost(std::string uri, std::string body) {
    WebTransfer transfer({.url = std::move(uri),
                          .method = WebMethod::Post,
                          .uploadBody = std::move(body),
                          .uploadContentType = "text/plain; charset=utf-8"});
    co_await Finish(transfer);
    if (transfer.IsNetworkError()) throw std::runtime_error(transfer.Error());
    co_return HttpReply{transfer.ResponseCode(), transfer.Body()};
}

Task<std::string> HttpDownload(std::string uri) {
    WebTransfer transfer({.url = std::move(uri)});
    co_await Finish(transfer);
    if (transfer.IsNetworkError() || transfer.IsHttpError()) throw std::runtime_error(transfer.Error());
    co_return transfer.Body();
}

} // namespace Utils

} // namespace yard

/*
 * Runs queued downloads one after another in a single coroutine and reports each outcome through
 * the task of its request. Enqueue starts a run if none is active; otherwise the active run
 * reaches the new entry by itself. The flag that decides this has no lock, so calls must stay on
 * one thread.
 */
#include "platform/http/DownloadingQueue.h"

#include "platform/http/HttpExtensions.h"
#include "platform/http/HttpPolicies.h"

namespace yard {
namespace {

DownloadFileResponse Summarize(const IHttpDownloadFileResponse& response) {
    const int code = response.ResponseCode();
    if (code == HttpResponseCode::Ok) return {code, response.OutputPath(), response.ETag()};
    if (code == HttpResponseCode::NotModified) return {code, std::nullopt, response.ETag()};
    return {code};
}

} // namespace

DownloadFileRequest::DownloadFileRequest(std::string url, std::string path, std::optional<std::string> eTag,
                                         CancellationToken cancellationToken)
    : _url(std::move(url)), _path(std::move(path)), _eTag(std::move(eTag)), _token(std::move(cancellationToken)) {
    // The handler captures the task source instead of the request, so the subscription does not
    // make the request own itself.
    _cancellation = _token.OnCancel([source = _taskCompletionSource] { source.SetCancelled(); });
}

void DownloadingQueue::Enqueue(std::shared_ptr<DownloadFileRequest> request) {
    _queue.push_back(std::move(request));
    if (!_inProgress) ExecuteAsync(_executionCancellationToken);
}

Task<> DownloadingQueue::ExecuteAsync(CancellationToken token) {
    // Set before the first suspension, so an Enqueue during a download just appends and no second
    // loop starts.
    _inProgress = true;
    while (!_queue.empty() && !token.IsCancelled()) {
        const std::shared_ptr<DownloadFileRequest> request = Dequeue();
        try {
            const auto response = co_await Send(*request, token);
            request->TrySetResult(Summarize(*response));
        } catch (const CancelledError&) {
            request->TrySetCanceled();
        } catch (...) {
            // The error goes to this request alone, and the loop carries on with the next one.
            request->TrySetException(std::current_exception());
        }
    }
    while (!_queue.empty()) Dequeue()->TrySetCanceled();
    _inProgress = false;
}

std::shared_ptr<DownloadFileRequest> DownloadingQueue::Dequeue() {
    std::shared_ptr<DownloadFileRequest> first = std::move(_queue.front());
    _queue.pop_front();
    return first;
}

Task<std::shared_ptr<IHttpDownloadFileResponse>> DownloadingQueue::Send(const DownloadFileRequest& request,
                                                                        CancellationToken token) {
    const auto download = _httpClient->DownloadFile(request.Url(), request.Path());
    // The result can be dropped because the header is set on the same object that download points
    // to.
    HttpDownloadFileRequestExtensions::IfNonMatch(download, request.ETag());
    return UniformRepeaterExtensions::AddUniformRepeater(download)->SendAsync(std::move(token));
}

} // namespace yard

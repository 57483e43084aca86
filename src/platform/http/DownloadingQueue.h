#pragma once

#include <deque>

#include "platform/http/HttpContracts.h"

namespace yard {

struct DownloadFileResponse {
    int ResponseCode = HttpResponseCode::NoAnswer;
    /// Only for code 200.
    std::optional<std::string> Path;
    /// Only for the codes 200 and 304.
    std::optional<std::string> ETag;
};

/// One entry of a `DownloadingQueue`. Any answer but a success deletes the file at `Path`, so a copy that is to
/// survive a 304 must be kept elsewhere.
class DownloadFileRequest {
public:
    /// Cancelling `cancellationToken` ends the task at once, but the file is still fetched when its turn comes.
    DownloadFileRequest(std::string url, std::string path, std::optional<std::string> eTag = std::nullopt,
                        CancellationToken cancellationToken = {});

    const std::string& Url() const { return _url; }
    const std::string& Path() const { return _path; }
    /// The tag of the copy that the caller already has.
    const std::optional<std::string>& ETag() const { return _eTag; }
    const CancellationToken& Token() const { return _token; }
    Task<DownloadFileResponse> GetTask() const { return _taskCompletionSource.GetTask(); }

    /// The first of these wins.
    bool TrySetResult(DownloadFileResponse response) { return _taskCompletionSource.SetResult(std::move(response)); }
    bool TrySetCanceled() { return _taskCompletionSource.SetCancelled(); }
    bool TrySetException(std::exception_ptr error) { return _taskCompletionSource.SetError(std::move(error)); }

private:
    std::string _url;
    std::string _path;
    std::optional<std::string> _eTag;
    CancellationToken _token;
    TaskSource<DownloadFileResponse> _taskCompletionSource;
    Subscription _cancellation;
};

/// Downloads files one at a time, in order, repeating each once after an error code.
class DownloadingQueue final : public Object {
public:
    explicit DownloadingQueue(std::shared_ptr<IHttpClient> httpClient) : _httpClient(std::move(httpClient)) {}

    bool InProgress() const { return _inProgress; }
    /// For the next run. Cancelling it ends the download in flight and all that are waiting.
    void SetExecutionCancellationToken(CancellationToken token) { _executionCancellationToken = std::move(token); }
    void Enqueue(std::shared_ptr<DownloadFileRequest> request);

private:
    Task<> ExecuteAsync(CancellationToken token);
    std::shared_ptr<DownloadFileRequest> Dequeue();
    Task<std::shared_ptr<IHttpDownloadFileResponse>> Send(const DownloadFileRequest& request, CancellationToken token);

    std::shared_ptr<IHttpClient> _httpClient;
    std::deque<std::shared_ptr<DownloadFileRequest>> _queue;
    CancellationToken _executionCancellationToken;
    bool _inProgress = false;
};

} // namespace yard

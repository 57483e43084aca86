/*
 * Builds GET, POST and file download requests for one service and sends them through the engine's
 * web transfer. SendAsync turns the request into a plain WebRequest value, awaits the transfer and
 * wraps the collected code, headers and body in a response. Because that value is complete before
 * the transfer starts, later changes to the request affect the next send and not the one under
 * way. Downloads also pass through a guard that deletes the output file unless the response code
 * lets it stay.
 */
#include "platform/http/EngineHttpClient.h"

#include "engine/core/Strings.h"
#include "engine/net/WebTransfer.h"
#include "platform/http/HttpExtensions.h"
#include "platform/http/TaskExtensions.h"

namespace yard {
namespace {

constexpr int kPollMilliseconds = 100;
constexpr std::string_view kETagHeader = "ETag";

struct Answer {
    int code = HttpResponseCode::NoAnswer;
    HttpFields headers;
    std::optional<std::string> body;
};

HttpFields GetResponseHeaders(const WebTransfer& transfer) {
    HttpFields headers;
    for (const auto& [name, value] : transfer.ResponseHeaders()) {
        // The quotes are removed so that callers can store the bare tag: "v1" in quotes becomes
        // v1. The IfNonMatch helpers put them back when the tag is sent.
        headers.Set(name, name == kETagHeader ? std::string(strings::Trim(value, "\"")) : value);
    }
    return headers;
}

// The request is taken by value because the coroutine outlives the caller's expression, and a
// reference could dangle after the first suspension.
Task<Answer> SendWebRequestAsync(WebRequest request, CancellationToken token) {
    const auto transfer = co_await TaskExtensions::RunTransfer(request, kPollMilliseconds, token);
    Answer answer{transfer->ResponseCode(), GetResponseHeaders(*transfer), std::nullopt};
    // A network error is logged and not thrown. The body stays nullopt, while the code and headers
    // gathered above still reach the caller.
    if (transfer->IsNetworkError()) {
        Log::Error("Network exception");
    } else {
        answer.body = transfer->Body();
    }
    co_return answer;
}

// Owns the whole answer by value, so a response stays valid after the transfer is gone. Interface
// selects which response contract is implemented.
template <typename Interface>
class HttpResponse : public Interface {
public:
    explicit HttpResponse(Answer answer) : _answer(std::move(answer)) {}

    int ResponseCode() const override { return _answer.code; }
    const HttpFields& Headers() const override { return _answer.headers; }
    std::optional<std::string> ETag() const override { return HttpResponseExtensions::GetHeader(*this, kETagHeader); }

protected:
    Answer _answer;
};

template <typename Interface>
class HttpTextResponse final : public HttpResponse<Interface> {
public:
    using HttpResponse<Interface>::HttpResponse;

    // The explicit this is required because the base class depends on a template parameter, so a
    // plain _answer would not be found.
    const std::optional<std::string>& Body() const override { return this->_answer.body; }
};

using HttpGetResponse = HttpTextResponse<IHttpGetResponse>;
using HttpPostResponse = HttpTextResponse<IHttpPostResponse>;

class HttpDownloadFileResponse final : public HttpResponse<IHttpDownloadFileResponse> {
public:
    HttpDownloadFileResponse(Answer answer, std::string outputPath)
        : HttpResponse(std::move(answer)), _outputPath(std::move(outputPath)) {}

    const std::string& OutputPath() const override { return _outputPath; }

private:
    std::string _outputPath;
};

template <typename Interface>
class HttpRequest : public Interface {
public:
    HttpRequest(IHttpClient& client, std::string url)
        : _httpClient(client), _headers(client.Headers()), _url(std::move(url)) {}

    IHttpClient& HttpClient() const override { return _httpClient; }
    HttpFields& Headers() override { return _headers; }
    HttpFields& Parameters() override { return _parameters; }
    const std::string& Url() const override { return _url; }

protected:
    WebRequest BuildWebRequest() const { return {.url = BuildUrl(), .headers = {_headers.begin(), _headers.end()}}; }

private:
    std::string BuildUrl() const {
        std::string url = _url;
        char separator = '?';
        // The exchange yields '?' for the first pair and '&' from then on: /a with k=1 and n=2
        // becomes /a?k=1&n=2. Without parameters the URL stays as it is.
        for (const auto& [key, value] : _parameters) url += std::exchange(separator, '&') + key + '=' + value;
        return url;
    }

    IHttpClient& _httpClient;
    HttpFields _headers;
    HttpFields _parameters;
    std::string _url;
};

template <typename Interface, typename TextResponse>
Task<std::shared_ptr<Interface>> SendForText(WebRequest request, CancellationToken token) {
    Answer answer = co_await SendWebRequestAsync(request, token);
    co_return std::make_shared<TextResponse>(std::move(answer));
}

/// Deletes a download that did not succeed, also when its task is cancelled or the program quits.
class UnfinishedFile {
public:
    explicit UnfinishedFile(std::filesystem::path path) : _path(std::move(path)) {}
    // A copy would be a second guard for the same path, and its destructor could delete a file
    // that the first one was told to keep.
    UnfinishedFile(const UnfinishedFile&) = delete;

    ~UnfinishedFile() {
        // The overload with an error code is used because the file may never have been created,
        // and an exception leaving a destructor would end the program.
        std::error_code alreadyGone;
        if (!_isKept) std::filesystem::remove(_path, alreadyGone);
    }

    void Keep() { _isKept = true; }

private:
    std::filesystem::path _path;
    bool _isKept = false;
};

/// Also a download that got no answer (code 0) is kept, whatever reached the file.
bool KeepsDownloadedFile(int code) {
    // Codes 200 and 302 pass, 404 fails the upper bound, and 304 is excluded separately because it
    // brings no content.
    return code >= HttpResponseCode::NoAnswer && code < HttpResponseCode::BadRequest &&
           code != HttpResponseCode::NotModified;
}

Task<std::shared_ptr<IHttpDownloadFileResponse>> SendForFile(WebRequest request, CancellationToken token) {
    // The guard must exist before the first suspension. If the transfer then throws on
    // cancellation, or the coroutine is destroyed while suspended, its destructor still removes
    // the partial file.
    UnfinishedFile file(request.outputFile);
    // The request is copied here and not moved, since its output path is needed again for the
    // response.
    Answer answer = co_await SendWebRequestAsync(request, token);
    if (KeepsDownloadedFile(answer.code)) file.Keep();
    co_return std::make_shared<HttpDownloadFileResponse>(std::move(answer), request.outputFile.string());
}

class HttpGetRequest final : public HttpRequest<IHttpGetRequest> {
public:
    using HttpRequest::HttpRequest;

    Task<std::shared_ptr<Response>> SendAsync(CancellationToken token) override {
        // The WebRequest is built anew for each send, so a repeated send picks up the current
        // headers and parameters.
        return SendForText<Response, HttpGetResponse>(BuildWebRequest(), token);
    }
};

class HttpPostRequest final : public HttpRequest<IHttpPostRequest> {
public:
    HttpPostRequest(IHttpClient& client, std::string url, std::string postData)
        : HttpRequest(client, std::move(url)), _postData(std::move(postData)) {}

    const std::string& PostData() const override { return _postData; }
    void SetPostData(std::string postData) override { _postData = std::move(postData); }

    Task<std::shared_ptr<Response>> SendAsync(CancellationToken token) override {
        WebRequest request = BuildWebRequest();
        request.method = WebMethod::Post;
        // Copied and not moved, so the request keeps its body and can be sent again.
        request.uploadBody = _postData;
        // The key is matched exactly, so a header spelled "content-type" is not found and the
        // default is used.
        request.uploadContentType = FindHttpField(Headers(), "Content-Type").value_or("application/json");
        return SendForText<Response, HttpPostResponse>(std::move(request), token);
    }

private:
    std::string _postData;
};

class HttpDownloadFileRequest final : public HttpRequest<IHttpDownloadFileRequest> {
public:
    HttpDownloadFileRequest(IHttpClient& client, std::string url, std::string outputPath)
        : HttpRequest(client, std::move(url)), _outputPath(std::move(outputPath)) {}

    const std::string& OutputPath() const override { return _outputPath; }

    Task<std::shared_ptr<Response>> SendAsync(CancellationToken token) override {
        WebRequest request = BuildWebRequest();
        request.outputFile = _outputPath;
        return SendForFile(std::move(request), token);
    }

private:
    std::string _outputPath;
};

} // namespace

// Trailing slashes are cut because the paths joined to the endpoint bring their own: host/api/ is
// stored as host/api.
EngineHttpClient::EngineHttpClient(std::string_view endpoint) : _endpoint(strings::TrimEnd(endpoint, "/")) {}

std::shared_ptr<IHttpGetRequest> EngineHttpClient::Get(const std::string& url) {
    return std::make_shared<HttpGetRequest>(*this, GetCompleteUrl(url));
}

std::shared_ptr<IHttpPostRequest> EngineHttpClient::Post(const std::string& url, std::string postData) {
    return std::make_shared<HttpPostRequest>(*this, GetCompleteUrl(url), std::move(postData));
}

std::shared_ptr<IHttpDownloadFileRequest> EngineHttpClient::DownloadFile(const std::string& url,
                                                                         std::string outputPath) {
    return std::make_shared<HttpDownloadFileRequest>(*this, GetCompleteUrl(url), std::move(outputPath));
}

std::string EngineHttpClient::GetCompleteUrl(const std::string& url) const {
    // With the endpoint host/api, "/a.json" becomes host/api/a.json, while "a.json" has no leading
    // slash and is passed on unchanged.
    return url.starts_with('/') ? _endpoint + url : url;
}

} // namespace yard

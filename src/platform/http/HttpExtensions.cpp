/*
 * Reads and sets header fields on clients, requests and responses, and makes GETs and downloads
 * conditional on a stored tag. Lookups go through FindHttpField, which returns a copy, so a result
 * stays valid when the fields change later.
 */
#include "platform/http/HttpExtensions.h"

namespace yard {
namespace {

template <typename Request>
std::shared_ptr<Request> WithIfNoneMatch(std::shared_ptr<Request> request, const std::string& eTag) {
    // Expects the bare tag, as the responses return it: v1 is sent as "v1" with its quotes.
    return HttpRequestExtensions::SetHeader(std::move(request), "If-None-Match", '"' + eTag + '"');
}

} // namespace

std::optional<std::string> FindHttpField(const HttpFields& fields, std::string_view key) {
    const std::string* value = fields.Find(key);
    // A key with an empty value gives an empty string; nullopt means that the key is absent.
    return value ? std::optional(*value) : std::nullopt;
}

std::optional<std::string> HttpClientExtensions::GetHeader(IHttpClient& client, std::string_view key) {
    return FindHttpField(client.Headers(), key);
}

void HttpClientExtensions::SetHeader(IHttpClient& client, std::string key, std::string value) {
    client.Headers().Set(std::move(key), std::move(value));
}

void HttpClientExtensions::SetBasicAuthorizationToken(IHttpClient& client, const std::string& token) {
    // Requests copy the client's headers when they are made, so existing ones do not get the token
    // unless UseAuthorizationHeader is applied to them.
    SetHeader(client, kAuthorizationHeader, "Basic " + token);
}

std::shared_ptr<IHttpGetRequest> HttpGetRequestExtensions::IfNonMatch(std::shared_ptr<IHttpGetRequest> request,
                                                                      const std::optional<std::string>& eTag) {
    return WithIfNoneMatch(std::move(request), eTag.value_or(""));
}

std::shared_ptr<IHttpDownloadFileRequest> HttpDownloadFileRequestExtensions::IfNonMatch(
    std::shared_ptr<IHttpDownloadFileRequest> request, const std::optional<std::string>& eTag) {
    return eTag ? WithIfNoneMatch(request, *eTag) : request;
}

std::optional<std::string> HttpResponseExtensions::GetHeader(const IHttpResponse& response, std::string_view key) {
    return FindHttpField(response.Headers(), key);
}

} // namespace yard

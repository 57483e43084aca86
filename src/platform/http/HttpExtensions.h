#pragma once

#include "platform/http/HttpContracts.h"

namespace yard {

std::optional<std::string> FindHttpField(const HttpFields& fields, std::string_view key);

inline constexpr const char* kAuthorizationHeader = "Authorization";

namespace HttpClientExtensions {

std::optional<std::string> GetHeader(IHttpClient& client, std::string_view key);
void SetHeader(IHttpClient& client, std::string key, std::string value);
/// `token` is sent as it is given, so it must already be Base64.
void SetBasicAuthorizationToken(IHttpClient& client, const std::string& token);

} // namespace HttpClientExtensions

/// These work on all three kinds of request. The setters return the request, and ignore a missing value.
namespace HttpRequestExtensions {

template <typename Request>
std::optional<std::string> GetHeader(const std::shared_ptr<Request>& request, std::string_view key) {
    return FindHttpField(request->Headers(), key);
}

template <typename Request>
auto SetHeader(std::shared_ptr<Request> request, std::string key, std::optional<std::string> value) {
    if (value) request->Headers().Set(std::move(key), std::move(*value));
    return request;
}

template <typename Request>
std::optional<std::string> GetParameter(const std::shared_ptr<Request>& request, std::string_view key) {
    return FindHttpField(request->Parameters(), key);
}

template <typename Request>
auto SetParameter(std::shared_ptr<Request> request, std::string key, std::optional<std::string> value) {
    if (value) request->Parameters().Set(std::move(key), std::move(*value));
    return request;
}

template <typename Request>
auto SetParameter(std::shared_ptr<Request> request, std::string key, int value) {
    return SetParameter(std::move(request), std::move(key), std::to_string(value));
}

/// Copies the client's present "Authorization" header, unless that is missing or empty.
template <typename Request>
auto UseAuthorizationHeader(std::shared_ptr<Request> request) {
    const std::string value = HttpClientExtensions::GetHeader(request->HttpClient(), kAuthorizationHeader).value_or("");
    return value.empty() ? request : SetHeader(request, kAuthorizationHeader, value);
}

} // namespace HttpRequestExtensions

namespace HttpGetRequestExtensions {

/// Sets "If-None-Match" to the quoted tag. Without a tag the header is still sent, as a pair of quotes.
std::shared_ptr<IHttpGetRequest> IfNonMatch(std::shared_ptr<IHttpGetRequest> request,
                                            const std::optional<std::string>& eTag);

} // namespace HttpGetRequestExtensions

namespace HttpDownloadFileRequestExtensions {

/// Sets "If-None-Match" to the quoted tag. Without a tag no header is set.
std::shared_ptr<IHttpDownloadFileRequest> IfNonMatch(std::shared_ptr<IHttpDownloadFileRequest> request,
                                                     const std::optional<std::string>& eTag);

} // namespace HttpDownloadFileRequestExtensions

namespace HttpResponseExtensions {

std::optional<std::string> GetHeader(const IHttpResponse& response, std::string_view key);

} // namespace HttpResponseExtensions

namespace HttpOperationExtensions {

/// Sends with no way to cancel.
template <typename Operation>
auto SendAsync(const std::shared_ptr<Operation>& operation) {
    return operation->SendAsync(CancellationToken());
}

} // namespace HttpOperationExtensions
} // namespace yard

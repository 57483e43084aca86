#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/async/Task.h"
#include "engine/core/OrderedMap.h"

namespace yard {

/// Keys are compared exactly and keep the order in which they were first set.
using HttpFields = OrderedMap<std::string, std::string>;

struct HttpResponseCode {
    /// No complete answer arrived.
    static constexpr int NoAnswer = 0;
    static constexpr int Ok = 200;
    static constexpr int NotModified = 304;
    static constexpr int BadRequest = 400;
};

/// Error codes are results like any other: no status makes a send throw.
class IHttpResponse {
public:
    virtual ~IHttpResponse() = default;

    virtual int ResponseCode() const = 0;
    virtual const HttpFields& Headers() const = 0;
};

/// A response that may name the version of its content.
class IHttpTaggedResponse : public IHttpResponse {
public:
    /// Without its double quotes.
    virtual std::optional<std::string> ETag() const = 0;
};

class IHttpGetResponse : public IHttpTaggedResponse {
public:
    /// None when no answer arrived to receive it.
    virtual const std::optional<std::string>& Body() const = 0;
};

class IHttpPostResponse : public IHttpTaggedResponse {
public:
    /// None when no answer arrived to receive it.
    virtual const std::optional<std::string>& Body() const = 0;
};

class IHttpDownloadFileResponse : public IHttpTaggedResponse {
public:
    /// Named also when the file was deleted.
    virtual const std::string& OutputPath() const = 0;
};

/// Something that can be sent, and sent again. It must be owned by a `std::shared_ptr`, and keeps itself alive while
/// it is being sent. Main thread only.
template <typename TResponse>
class IHttpOperation : public std::enable_shared_from_this<IHttpOperation<TResponse>> {
public:
    using Response = TResponse;

    virtual ~IHttpOperation() = default;

    virtual Task<std::shared_ptr<Response>> SendAsync(CancellationToken token) = 0;
};

/// An operation that wraps another.
template <typename TResponse>
class IHttpPolicy : public IHttpOperation<TResponse> {};

class IHttpClient;

template <typename TResponse>
class IHttpRequest : public IHttpOperation<TResponse> {
public:
    /// Valid only while the client that made the request exists; sending does not need it.
    virtual IHttpClient& HttpClient() const = 0;
    virtual HttpFields& Headers() = 0;
    /// The query. Keys and values are sent as they are, without percent-encoding.
    virtual HttpFields& Parameters() = 0;
    virtual const std::string& Url() const = 0;
};

class IHttpGetRequest : public IHttpRequest<IHttpGetResponse> {};

class IHttpPostRequest : public IHttpRequest<IHttpPostResponse> {
public:
    virtual const std::string& PostData() const = 0;
    virtual void SetPostData(std::string postData) = 0;
};

/// Leaves a file only for a code from 1 to 399 other than 304; whatever was at the path before is gone either way.
class IHttpDownloadFileRequest : public IHttpRequest<IHttpDownloadFileResponse> {
public:
    virtual const std::string& OutputPath() const = 0;
};

/// Makes requests; nothing is sent before their `SendAsync`.
class IHttpClient {
public:
    virtual ~IHttpClient() = default;

    /// Copied into each request when it is made.
    virtual HttpFields& Headers() = 0;
    virtual std::shared_ptr<IHttpGetRequest> Get(const std::string& url) = 0;
    virtual std::shared_ptr<IHttpPostRequest> Post(const std::string& url, std::string postData = {}) = 0;
    virtual std::shared_ptr<IHttpDownloadFileRequest> DownloadFile(const std::string& url, std::string outputPath) = 0;
};

} // namespace yard

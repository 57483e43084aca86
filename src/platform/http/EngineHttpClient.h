#pragma once

#include "platform/http/HttpContracts.h"

namespace yard {

/// The client of one web service. A URL that starts with "/" is taken as a path below the endpoint; any other is used
/// as it is. With an empty endpoint, a request for a path gets no answer, at once and without a log line.
///
///     auto request = HttpGetRequestExtensions::IfNonMatch(client.Get("/manifest.json"), storedTag);
///     auto response = co_await UniformRepeaterExtensions::AddUniformRepeater(request)->SendAsync(token);
class EngineHttpClient final : public IHttpClient {
public:
    explicit EngineHttpClient(std::string_view endpoint);

    /// Without trailing slashes.
    const std::string& Endpoint() const { return _endpoint; }

    HttpFields& Headers() override { return _headers; }
    std::shared_ptr<IHttpGetRequest> Get(const std::string& url) override;
    /// Sent as "application/json" unless the request has a "Content-Type" header.
    std::shared_ptr<IHttpPostRequest> Post(const std::string& url, std::string postData = {}) override;
    std::shared_ptr<IHttpDownloadFileRequest> DownloadFile(const std::string& url, std::string outputPath) override;

private:
    std::string GetCompleteUrl(const std::string& url) const;

    std::string _endpoint;
    HttpFields _headers;
};

} // namespace yard

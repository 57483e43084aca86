#pragma once

#include <optional>

#include "ads_analytics/ab_tests/AbTestManifest.h"
#include "engine/async/Task.h"

namespace yard {

class EngineHttpClient;
class IDataStateService;

/// Gets this run's working manifest: from the stored one, merged with what the server sends.
class IApiClient {
public:
    virtual ~IApiClient() = default;

    /// Never null: at worst the default manifest.
    virtual Task<std::shared_ptr<IAbTestManifest>> RequestAbTestManifestAsync(std::shared_ptr<IAbTestServiceData> data,
                                                                              CancellationToken token) = 0;
    virtual std::string LocalManifestGroup() const = 0;
};

/// Downloads, merges and stores manifests, and reports joining, leaving and configuration changes.
class ApiClient : public Object, public IApiClient {
public:
    static constexpr const char* kStorageKey = "ab_test_manifest_storage";
    static constexpr const char* kNoInternetDescription =
        "Failed to receive remote manifest due to lack of internet connection.";
    static constexpr const char* kTimeoutDescription = "Failed to receive remote manifest due to timeout.";
    static constexpr const char* kCorruptedDescription = "Failed to parse AB Test manifest.";

    struct Download {
        int responseCode = 0;
        std::shared_ptr<AbTestManifest> manifest;
        std::optional<std::string> eTag;
    };

    explicit ApiClient(std::shared_ptr<IEventLogger> eventLogger);

    Task<std::shared_ptr<IAbTestManifest>> RequestAbTestManifestAsync(std::shared_ptr<IAbTestServiceData> data,
                                                                      CancellationToken token) override;
    std::string LocalManifestGroup() const override { return _localManifestGroup; }
    std::shared_ptr<AbTestManifestModel> RemoteManifestModel() const { return _remoteManifestModel; }

protected:
    virtual Task<Download> DownloadManifestAsync(std::optional<std::string> eTag, CancellationToken token) = 0;
    /// Null for text that is no manifest; the model it came from stays as RemoteManifestModel.
    std::shared_ptr<AbTestManifest> CreateManifestFromJson(const std::string& text);

private:
    static Task<std::shared_ptr<IAbTestManifest>> Request(ApiClient* self, std::shared_ptr<IAbTestServiceData> data,
                                                          CancellationToken token);
    static std::shared_ptr<AbTestManifest> ReadStoredManifest(const Json& json);
    bool MergeManifests(std::shared_ptr<AbTestManifest>& working, const std::shared_ptr<AbTestManifest>& server,
                        int responseCode, const std::optional<std::string>& serverTag);
    void SendJoin(const AbTestManifest& manifest, AbTestManifestErrorStatus status);
    void SendEvent(const std::string& name, const EventParameters& parameters);

    std::shared_ptr<IEventLogger> _eventLogger;
    std::shared_ptr<AbTestManifestModel> _remoteManifestModel;
    std::string _localManifestGroup;
};

/// Asks the web service for "/{store}/{project}.json" below its endpoint, with the stored entity tag.
class WebApiClient final : public ApiClient {
public:
    static constexpr const char* kTestPrefix = "test";

    WebApiClient(std::shared_ptr<IEventLogger> eventLogger, const std::string& endpoint, std::string projectName);
    ~WebApiClient() override;

    /// Throws NotSupportedError for a store that has no manifests.
    std::string ManifestUrl() const;

protected:
    Task<Download> DownloadManifestAsync(std::optional<std::string> eTag, CancellationToken token) override;

private:
    static Task<Download> Fetch(WebApiClient* self, std::optional<std::string> eTag, CancellationToken token);

    std::unique_ptr<EngineHttpClient> _client;
    std::string _projectName;
};

/// Reads the manifest from a text resource, a second after it is asked.
class TestApiClient final : public ApiClient {
public:
    static constexpr const char* kDefaultPath = "ab_manifest_test";

    explicit TestApiClient(std::shared_ptr<IEventLogger> eventLogger, std::string path = kDefaultPath);

protected:
    Task<Download> DownloadManifestAsync(std::optional<std::string> eTag, CancellationToken token) override;

private:
    static Task<Download> Load(TestApiClient* self, CancellationToken token);

    std::string _path;
};

} // namespace yard

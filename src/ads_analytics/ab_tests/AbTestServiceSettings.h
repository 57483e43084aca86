#pragma once

#include "framework/abstraction/IAbTestService.h"

namespace yard {

class IApiClient;
class IEventLogger;

/// What the A/B service is started with: where manifests come from and the records they fill.
class IAbTestServiceSettings {
public:
    virtual ~IAbTestServiceSettings() = default;

    virtual const std::string& Endpoint() const = 0;
    virtual const std::string& ProjectName() const = 0;
    /// For the whole request, retries included; 0 or less waits for ever.
    virtual int ManifestRequestingTimeout() const = 0;
    virtual std::shared_ptr<AbTestDataMap> TestsData() const = 0;
    virtual std::shared_ptr<IApiClient> CreateApiClient() = 0;
};

/// The game's A/B settings. The records that the service modules require come first, then the game's, each under its
/// own class; a record of a class already there takes its place.
class AbTestServiceSettings final : public IAbTestServiceSettings {
public:
    static constexpr int kDefaultTimeoutSeconds = 3;

    /// The endpoint is the host's manifest address; while it is empty no request is made.
    AbTestServiceSettings();
    /// Reads the manifest from a text resource instead.
    explicit AbTestServiceSettings(std::string testManifestAssetPath);

    const std::string& Endpoint() const override { return _endpoint; }
    void SetEndpoint(std::string endpoint) { _endpoint = std::move(endpoint); }
    const std::string& ProjectName() const override { return _projectName; }
    void SetProjectName(std::string name) { _projectName = std::move(name); }
    int ManifestRequestingTimeout() const override { return _manifestRequestingTimeout; }
    void SetManifestRequestingTimeout(int seconds) { _manifestRequestingTimeout = seconds; }
    std::shared_ptr<AbTestDataMap> TestsData() const override { return _testsData; }
    std::shared_ptr<IApiClient> CreateApiClient() override;

    void SetEventLogger(std::shared_ptr<IEventLogger> logger) { _eventLogger = std::move(logger); }
    std::vector<std::shared_ptr<IAbTestData>> TestData() const;
    void SetTestData(const std::vector<std::shared_ptr<IAbTestData>>& records);

private:
    std::string _endpoint;
    std::string _projectName;
    int _manifestRequestingTimeout = kDefaultTimeoutSeconds;
    std::shared_ptr<AbTestDataMap> _testsData = std::make_shared<AbTestDataMap>();
    std::string _testManifestAssetPath;
    std::shared_ptr<IEventLogger> _eventLogger;
};

} // namespace yard

#pragma once

#include <filesystem>

#include "engine/async/Cancellation.h"
#include "engine/async/Task.h"
#include "engine/core/Object.h"
#include "framework/abstraction/IAbTestService.h"
#include "framework/init_queue/IInitializableService.h"

namespace yard {

class IAbTestServiceSettings;
class IApiClient;

enum class AbTestServiceStatus { None = 0, Starting = 1, Ready = 2 };

/// Fetches the manifest once, at start-up, and fills the registered records from it in place. Whatever the server
/// does, the service becomes ready.
class AbTestService final : public Object, public IAbTestService, public IInitializableService {
public:
    static constexpr const char* kServiceDataKey = "ab_service_data_storage";
    static constexpr const char* kTestUrlKey = "test_url_toggle_state";
    static constexpr const char* kTemplateFileName = "ab_config_template.json";

    static void Describe(TypeBuilder<AbTestService>& type);
    /// A service apart from the one that the queue starts; the two share only what is stored. Prefer Services.
    static AbTestService& Instance();
    /// Raised after every attempt to start.
    static Event<>& OnAbTestServiceInitialized();
    /// Appends the values of all the records to a file, as one JSON object to begin a manifest with.
    static void DumpTestsData(const std::filesystem::path& file, const AbTestDataMap& testsData);

    void InitializeService(IServiceContainer& container, CompleteCallback onComplete, ErrorCallback onError) override;
    /// The callback runs also when the start fails.
    Task<> Initialize(std::shared_ptr<IAbTestServiceSettings> settings, Action callback);
    AbTestServiceStatus Status() const { return _status; }
    void SaveServiceData(const IAbTestServiceData& data);

    using IAbTestService::GetTestData;
    bool IsReady() const override { return _status == AbTestServiceStatus::Ready; }
    std::shared_ptr<AbTestDataMap> TestsData() const override { return _testsData; }
    void SetTestsData(std::shared_ptr<AbTestDataMap> testsData) override { _testsData = std::move(testsData); }
    bool ShouldUseTestUrl() const override;
    void SetShouldUseTestUrl(bool shouldUse) override;
    std::shared_ptr<IAbTestManifestModel> RemoteManifestModel() const override { return _remoteManifestModel; }
    std::string GetDefaultGroupName() const override;
    std::string CurrentGroupName() const override;
    std::shared_ptr<IAbTestData> GetTestData(TypeId type) override;
    std::shared_ptr<IAbTestServiceData> LoadServiceData() override;
    void SetManifest(const std::shared_ptr<IAbTestManifestModel>& model, const std::string& groupName,
                     const Json& groupData, const std::string& eTag) override;
    /// Wipes every preference of the app, not only its own.
    void ResetAbTestData() override;

private:
    Task<> InitializeAsync(std::shared_ptr<IAbTestServiceSettings> settings);
    Task<> CancelAfter(float seconds, CancellationSource request, CancellationToken finished);

    AbTestServiceStatus _status = AbTestServiceStatus::None;
    std::shared_ptr<AbTestDataMap> _testsData = std::make_shared<AbTestDataMap>();
    std::shared_ptr<IApiClient> _apiClient;
    std::shared_ptr<IAbTestManifestModel> _remoteManifestModel;
};

} // namespace yard

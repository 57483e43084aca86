/*
 * Gathers what the A/B service is started with: one record for each required type, the manifest
 * address and the client that fetches from it. The service fills the records of this same map
 * during its start, so records set later miss that filling. Project name, endpoint and logger are
 * read when CreateApiClient runs, and later changes do not reach a client already made.
 */
#include "ads_analytics/ab_tests/AbTestServiceSettings.h"

#include "ads_analytics/ab_tests/ApiClient.h"
#include "engine/reflect/TypeRegistry.h"
#include "framework/abstraction/IAnalyticsManager.h"
#include "framework/gate/RequiredAbDataStorage.h"
#include "framework/ioc/Services.h"
#include "host/HostSettings.h"

namespace yard {
namespace {

std::shared_ptr<IAbTestData> MakeRecord(TypeId type) {
    const std::shared_ptr<void> object = type->CreateShared();
    void* part = CastObject(object.get(), type, TypeIdOf<IAbTestData>());
    if (!part) return nullptr;
    // The pointer shares ownership of the whole object but points at its IAbTestData part, which
    // need not lie at the object's start.
    return std::shared_ptr<IAbTestData>(object, static_cast<IAbTestData*>(part));
}

} // namespace

namespace {

constexpr std::string_view kManifestVersionPath = "/v2";

/// The host's setting names the service's scheme and host; the manifests lie below its second version.
std::string ManifestEndpoint() {
    const std::string& host = HostSettings::Current().manifestUrl;
    // An empty host stays empty, because WebApiClient takes an empty endpoint as the sign to make
    // no request.
    if (host.empty() || host.ends_with(kManifestVersionPath)) return host;
    return host + std::string(kManifestVersionPath);
}

} // namespace

AbTestServiceSettings::AbTestServiceSettings() : _endpoint(ManifestEndpoint()) {
    for (const TypeId type : RequiredAbDataStorage::Instance().GetAllTestDataTypes()) {
        if (!type->create) continue;
        // MakeRecord gives null for a type that is no IAbTestData, and such a type gets no entry.
        if (auto record = MakeRecord(type)) _testsData->Set(type, std::move(record));
    }
}

AbTestServiceSettings::AbTestServiceSettings(std::string testManifestAssetPath) : AbTestServiceSettings() {
    _testManifestAssetPath = std::move(testManifestAssetPath);
}

std::shared_ptr<IApiClient> AbTestServiceSettings::CreateApiClient() {
    // Looked up only now, so a logger from SetEventLogger takes precedence. With no logger at all
    // the client still works and drops its events.
    if (!_eventLogger) {
        _eventLogger = Services::AnalyticsManager();
        if (!_eventLogger)
            Log::Warning("A/B test service requires analytics service. Please set it up before build release.");
    }
    // A resource path overrides the endpoint and the project name.
    if (!_testManifestAssetPath.empty()) return std::make_shared<TestApiClient>(_eventLogger, _testManifestAssetPath);
    // Formatting makes the name fit for a file name in the address: "My Game!" becomes "My_Game_".
    const std::string project =
        _projectName.empty() ? _projectName : AbTestServiceUtils::FormatProjectName(_projectName);
    return std::make_shared<WebApiClient>(_eventLogger, _endpoint, project);
}

std::vector<std::shared_ptr<IAbTestData>> AbTestServiceSettings::TestData() const {
    std::vector<std::shared_ptr<IAbTestData>> records;
    for (const auto& [type, record] : *_testsData) records.push_back(record);
    return records;
}

void AbTestServiceSettings::SetTestData(const std::vector<std::shared_ptr<IAbTestData>>& records) {
    for (const auto& record : records) {
        // The key is the record's run-time class, so of two records of one class in the list the
        // later one stays.
        if (record) _testsData->Set(&DynamicTypeOf(*record), record);
    }
}

} // namespace yard

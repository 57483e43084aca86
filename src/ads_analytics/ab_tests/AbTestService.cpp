/*
 * Starts A/B testing and keeps its state between runs. A start loads the stored service data, lets
 * the API client bring it up to date within a time limit, writes the resulting values into the
 * registered records in place and saves the data if it was marked as modified. The client works on
 * the same data object, so its changes come back through that object and not through the returned
 * manifest. GetTestData throws until the start has succeeded; SetManifest replaces the stored
 * manifest by hand.
 */
#include "ads_analytics/ab_tests/AbTestService.h"

#include "ads_analytics/ab_tests/AbTestManifest.h"
#include "ads_analytics/ab_tests/AbTestServiceSettings.h"
#include "ads_analytics/ab_tests/ApiClient.h"
#include "engine/async/Wait.h"
#include "engine/core/PerRun.h"
#include "engine/io/Files.h"
#include "engine/reflect/TypeBuilder.h"
#include "framework/helpers/Errors.h"
#include "framework/init_queue/InitQueueServiceAttribute.h"
#include "framework/ioc/ServiceProviderExtension.h"
#include "framework/state/CustomPlayerPrefs.h"
#include "framework/state/DataStateService.h"

namespace yard {
namespace {

// Must stay equal to AbTestManifest::kDefaultGroupName, which ApiClient compares with to tell
// whether the player has joined a group.
constexpr const char* kDefaultGroupName = "hardcoded";

struct RunState {
    std::shared_ptr<AbTestService> instance;
    Event<> onInitialized;
};

/// Objects are merged member by member and lists by union.
void Merge(Json& into, const Json& from) {
    // Where the two sides differ in kind or are plain values, the later one wins. Merging {"a":
    // [2, 3], "b": 5} into {"a": [1, 2], "b": 1} gives {"a": [1, 2, 3], "b": 5}.
    if (into.is_object() && from.is_object()) {
        for (const auto& [key, value] : from.items()) {
            if (into.contains(key)) {
                Merge(into[key], value);
            } else {
                into[key] = value;
            }
        }
    } else if (into.is_array() && from.is_array()) {
        for (const Json& item : from) {
            if (std::ranges::find(into, item) == into.end()) into.push_back(item);
        }
    } else {
        into = from;
    }
}

} // namespace

void AbTestService::Describe(TypeBuilder<AbTestService>& type) {
    type.Attribute(InitQueueServiceAttribute(-202, TypeIdOf<IAbTestService>()));
}

AbTestService& AbTestService::Instance() {
    auto& state = PerRun<RunState>();
    if (!state.instance) state.instance = std::make_shared<AbTestService>();
    return *state.instance;
}

Event<>& AbTestService::OnAbTestServiceInitialized() {
    return PerRun<RunState>().onInitialized;
}

void AbTestService::DumpTestsData(const std::filesystem::path& file, const AbTestDataMap& testsData) {
    Json merged = Json::object();
    for (const auto& [type, record] : testsData) {
        if (record) Merge(merged, AbTestServiceUtils::RecordToJson(*record));
    }
    // The old text is written back in front of the new object, so a second dump leaves two objects
    // one after the other.
    const std::string before = files::ReadIfExists(file).value_or("");
    files::Write(file, before + merged.dump(2) + "\n");
}

void AbTestService::InitializeService(IServiceContainer& container, CompleteCallback onComplete,
                                      ErrorCallback onError) {
    // Without settings no start is attempted: the status stays None and the initialized event is
    // not raised.
    const auto settings = ServiceProviderExtension::GetService<IAbTestServiceSettings>(container);
    if (!settings) {
        if (onError) onError(*this, InitializationStatus::Failed);
        return;
    }
    // From here on onError is out of use. Initialize runs its callback after a failed start too,
    // so the caller sees completion in both cases.
    Initialize(settings, {this, [onComplete] {
                              if (onComplete) onComplete();
                          }});
}

Task<> AbTestService::Initialize(std::shared_ptr<IAbTestServiceSettings> settings, Action callback) {
    try {
        co_await InitializeAsync(std::move(settings));
    } catch (const CancelledError&) {
        // A cancelled start leaves by this throw, so neither the callback nor the event runs.
        // Other failures are logged and go on to both, the callback first.
        throw;
    } catch (const std::exception& error) {
        Log::Error("The A/B test service did not start: {}", error.what());
    }
    callback();
    OnAbTestServiceInitialized()();
}

Task<> AbTestService::InitializeAsync(std::shared_ptr<IAbTestServiceSettings> settings) {
    // A second call is refused before it touches any member. Initialize catches the error, logs it
    // and still runs that call's callback.
    if (_status != AbTestServiceStatus::None) throw InvalidOperationError("Service is already running or starting.");
    _status = AbTestServiceStatus::Starting;
    // This is the settings' own map, not a copy, so whoever holds one of its records sees the
    // values that are filled in below.
    _testsData = settings->TestsData();
    _apiClient = settings->CreateApiClient();
    const std::shared_ptr<IAbTestServiceData> data = LoadServiceData();

    // Two sources work against each other: "request" ends the download when time runs out, and
    // "finished" ends the timer when the download is over first.
    CancellationSource request;
    const CancellationSource finished;
    if (settings->ManifestRequestingTimeout() > 0) {
        // Not awaited, so the timer runs beside the request. With the default of 3 the request is
        // cancelled after three real seconds.
        CancelAfter(static_cast<float>(settings->ManifestRequestingTimeout()), request, finished.Token());
    }
    std::shared_ptr<IAbTestManifest> manifest;
    try {
        // ApiClient handles a cancelled download itself and still returns a manifest. After a
        // failure that does land in the catch, the manifest is null and the records keep their
        // built-in values.
        manifest = co_await _apiClient->RequestAbTestManifestAsync(data, request.Token());
    } catch (const std::exception& error) {
        Log::Error("The A/B manifest request failed: {}", error.what());
    }
    finished.Cancel();
    if (const auto client = std::dynamic_pointer_cast<ApiClient>(_apiClient)) {
        _remoteManifestModel = client->RemoteManifestModel();
    }
    // The records are filled before the status becomes Ready, so GetTestData cannot hand out a
    // record that still waits for its values.
    if (manifest) manifest->PopulateTestsData(*_testsData);
    // ApiClient marks the data when the stored format differs, when the player is new or when a
    // server manifest was merged. An unchanged manifest causes no write.
    if (data->IsModified()) SaveServiceData(*data);
    _status = AbTestServiceStatus::Ready;
}

Task<> AbTestService::CancelAfter(float seconds, CancellationSource request, CancellationToken finished) {
    try {
        // Cancelling "finished" makes this wait throw, which skips the cancellation of the
        // request.
        co_await Wait::RealSeconds(seconds, finished);
        request.Cancel();
    } catch (const CancelledError&) {
        // The request ended in time.
    }
}

void AbTestService::SaveServiceData(const IAbTestServiceData& data) {
    const auto* concrete = dynamic_cast<const AbTestServiceData*>(&data);
    // Whichever branch writes the text, LoadServiceData reads it back with
    // AbTestServiceData::FromJson.
    const Json json = concrete
                          ? concrete->ToJson()
                          : Json{{"ManifestVersion", data.ManifestVersion()}, {"ManifestData", data.ManifestData()}};
    DataStateService::Instance().Set<std::string>(kServiceDataKey, json.dump(), true);
}

bool AbTestService::ShouldUseTestUrl() const {
    return DataStateService::Instance().Get<bool>(kTestUrlKey, false);
}

void AbTestService::SetShouldUseTestUrl(bool shouldUse) {
    DataStateService::Instance().Set<bool>(kTestUrlKey, shouldUse, true);
}

std::string AbTestService::GetDefaultGroupName() const {
    return kDefaultGroupName;
}

std::string AbTestService::CurrentGroupName() const {
    // Empty until InitializeAsync has created the client; afterwards it is the group that the
    // client's last request ended with.
    return _apiClient ? _apiClient->LocalManifestGroup() : std::string();
}

std::shared_ptr<IAbTestData> AbTestService::GetTestData(TypeId type) {
    if (!IsReady()) throw InvalidOperationError("The service is not ready.");
    // The first match in the map's order is returned, so an assignable type that comes earlier
    // wins over an exact match further on.
    for (const auto& [registered, record] : *_testsData) {
        if (registered == type || IsAssignable(registered, type)) return record;
    }
    throw KeyNotFoundError("Test data of type '" + (type ? type->fullName : std::string("null")) +
                           "' does not exist in the collection.");
}

std::shared_ptr<IAbTestServiceData> AbTestService::LoadServiceData() {
    const std::string text = DataStateService::Instance().Get<std::string>(kServiceDataKey, "");
    if (text.empty()) return std::make_shared<AbTestServiceData>();
    try {
        return AbTestServiceData::FromJson(Json::parse(text));
    } catch (const std::exception& error) {
        // Taken as a first run; the next save replaces it.
        Log::Warning("The A/B service's stored data is unreadable and is ignored: {}", error.what());
        return std::make_shared<AbTestServiceData>();
    }
}

// Builds the manifest from the given parts, stores it and fills the records at once, without a new
// start. It is stored under the current format version, so the next request takes it as the
// working manifest and sends its tag. The client is not told, so CurrentGroupName keeps the group
// of the last request.
void AbTestService::SetManifest(const std::shared_ptr<IAbTestManifestModel>& model, const std::string& groupName,
                                const Json& groupData, const std::string& eTag) {
    auto manifest = AbTestManifest::CreateDefault();
    manifest->abTestGroupName = groupName;
    if (model && model->RemoteConfig()) {
        manifest->remoteConfigData = model->RemoteConfig()->Data();
        manifest->remoteConfigVersion = model->RemoteConfig()->Version();
    }
    manifest->eTag = eTag;
    manifest->abTestData = groupData;

    const auto data = LoadServiceData();
    data->SetManifestVersion(AbTestManifest::kVersion);
    data->SetManifestData(manifest->ToJson());
    SaveServiceData(*data);
    manifest->PopulateTestsData(*_testsData);
}

// Clears stored state only. The records in memory and the service's status stay as they are, and
// the next start treats the player as new.
void AbTestService::ResetAbTestData() {
    IDataStateService& states = DataStateService::Instance();
    states.Remove(kServiceDataKey);
    states.Remove(ApiClient::kStorageKey);
    CustomPlayerPrefs::DeleteAll();
}

} // namespace yard

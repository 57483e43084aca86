/*
 * Decides per module whether its listed events are held back, by a random draw against a
 * percentage from the A/B test data, and stores the decisions as JSON. InitializeService fetches
 * the services and loads the stored decisions before SetupSampling, so that a known decision is
 * reused instead of drawn again. SetupSampling fills two maps, the event lists and the decisions,
 * and the two query methods only read them.
 */
#include "ads_analytics/analytics/SamplingService.h"

#include "engine/core/Json.h"
#include "engine/core/Random.h"
#include "engine/reflect/TypeBuilder.h"
#include "framework/abstraction/IAbTestService.h"
#include "framework/gate/RequiredAbDataStorage.h"
#include "framework/init_queue/InitQueueServiceAttribute.h"
#include "framework/ioc/Services.h"
#include "framework/state/DataStateService.h"

namespace yard {
namespace {

constexpr int kHundred = 100;

// An undecided module is written as null and not as false. StorageFromJson accepts only a boolean,
// so null comes back as undecided and the draw is still due.
Json ToJson(const SamplingService::SamplingServiceStorage& storage) {
    Json modules = Json::object();
    for (const auto& [name, datum] : storage.dataPerModule) {
        modules[name] = {{"EventSamplingData", datum.eventSamplingData},
                         {"IsEventSamplingEnabled",
                          datum.isEventSamplingEnabled ? Json(*datum.isEventSamplingEnabled) : Json(nullptr)}};
    }
    return {{"IsEventSamplingMigrated", storage.isEventSamplingMigrated}, {"DataPerModule", modules}};
}

// Missing or wrongly typed fields of a module keep their defaults. A root that is no object, or a
// list holding something other than strings, makes the library throw, which LoadStorage catches.
SamplingService::SamplingServiceStorage StorageFromJson(const Json& json) {
    SamplingService::SamplingServiceStorage storage;
    storage.isEventSamplingMigrated = json.value("IsEventSamplingMigrated", false);
    if (!json.contains("DataPerModule") || !json["DataPerModule"].is_object()) return storage;
    for (const auto& [name, item] : json["DataPerModule"].items()) {
        SamplingService::SamplingServiceStorageDatum datum;
        if (item.contains("EventSamplingData") && item["EventSamplingData"].is_array()) {
            datum.eventSamplingData = item["EventSamplingData"].get<std::vector<std::string>>();
        }
        if (item.contains("IsEventSamplingEnabled") && item["IsEventSamplingEnabled"].is_boolean()) {
            datum.isEventSamplingEnabled = item["IsEventSamplingEnabled"].get<bool>();
        }
        storage.dataPerModule.Set(name, std::move(datum));
    }
    return storage;
}

} // namespace

void SamplingService::Describe(TypeBuilder<SamplingService>& type) {
    type.Attribute(InitQueueServiceAttribute(
        3, TypeIdOf<IEventsSamplingService>(),
        {TypeIdOf<IAnalyticsManager>(), TypeIdOf<IAbTestService>(), TypeIdOf<IDataStateService>()}));
}

void SamplingService::InitializeService(IServiceContainer&, CompleteCallback onComplete, ErrorCallback onError) {
    _eventLogger = Services::AnalyticsManager();
    _dataStorage = &DataStateService::Instance();
    _abTest = Services::AbTestService();
    // On failure nothing is loaded or drawn. The maps are left as they were, so after a failed
    // first start the queries answer false and an empty list.
    if (!_abTest || !_eventLogger) {
        if (onError) onError(*this, InitializationStatus::Failed);
        return;
    }
    LoadStorage();
    SetupSampling();
    if (onComplete) onComplete();
}

void SamplingService::LoadStorage() {
    const std::string text = _dataStorage->Get<std::string>(kStorageKey, "");
    // Emptied first and assigned only after a full parse, so a failure part way leaves an empty
    // storage and not half of one.
    _serviceStorage = {};
    if (text.empty()) return;
    try {
        _serviceStorage = StorageFromJson(Json::parse(text));
    } catch (const std::exception& error) {
        // Decided afresh; the next save replaces the unreadable text.
        Log::Warning("The stored sampling decisions are unreadable and are ignored: {}", error.what());
    }
}

void SamplingService::SaveStorage() {
    _dataStorage->Set<std::string>(kStorageKey, ToJson(_serviceStorage).dump(), true);
}

void SamplingService::SetupSampling() {
    _samplingData = _abTest->GetTestData<ModulesSamplingAbTestData>();
    // Comes before the draws, so that the event lists are already in the storage when a save in
    // the loop writes the decisions.
    if (PopulateSamplingData()) SaveStorage();
    _blockingEventsStatusPerModule.clear();
    if (!_samplingData) return;
    for (const auto& [module, data] : _samplingData->samplingTestDataPerModule) {
        const auto [decision, isNew] =
            TryJoinEventsSamplingForModule(&data, _samplingData->isSamplingMigrationAllowed, module);
        _blockingEventsStatusPerModule[module] = decision;
        if (!isNew) continue;
        // False means that the module keeps sending. Decisions read back from storage are not new
        // and have left the loop body above, so later runs do not repeat the event.
        if (!decision) SendEventSamplingJoinedEvent(module);
        SaveStorage();
    }
}

bool SamplingService::PopulateSamplingData() {
    _blockedEventsPerModule.clear();
    if (_samplingData) {
        for (const auto& [module, data] : _samplingData->samplingTestDataPerModule) {
            _blockedEventsPerModule[module] = data.samplingDropEvents;
            // Replaces only the list; a decision already loaded for the module stays as it was.
            _serviceStorage.dataPerModule[module].eventSamplingData = data.samplingDropEvents;
        }
    }
    return _abTest->CurrentGroupName() == _abTest->GetDefaultGroupName();
}

// A stored decision is returned as it is, with one exception: a stored false is drawn again if
// migration is allowed and has not happened yet. A stored true is never reopened.
std::pair<bool, bool> SamplingService::TryJoinEventsSamplingForModule(const SamplingAbTestData* data,
                                                                      bool isMigrationAllowed,
                                                                      const std::string& moduleName) {
    if (!data) return {false, false};
    SamplingServiceStorageDatum& datum = _serviceStorage.dataPerModule[moduleName];
    if (datum.isEventSamplingEnabled) {
        const bool mayDecideAgain =
            isMigrationAllowed && !*datum.isEventSamplingEnabled && !_serviceStorage.isEventSamplingMigrated;
        if (!mayDecideAgain) return {*datum.isEventSamplingEnabled, false};
        // One flag serves the whole storage, not one per module. Saving it before the draw keeps a
        // later run from reopening the decision again.
        _serviceStorage.isEventSamplingMigrated = true;
        SaveStorage();
    }
    // With a percentage of 30, a draw of 29 holds events back and a draw of 30 does not. At 0 no
    // number is drawn and the decision is false.
    const bool decision =
        data->samplingDropPercent != 0 && Random::Services().RangeInt(0, kHundred) < data->samplingDropPercent;
    _serviceStorage.dataPerModule[moduleName].isEventSamplingEnabled = decision;
    return {decision, true};
}

void SamplingService::SendEventSamplingJoinedEvent(const std::string& moduleName) {
    if (_eventLogger) _eventLogger->SendEvent("analytics_join", {{"module_name", moduleName}});
}

// An unknown module and an undecided one both count as not blocking.
bool SamplingService::IsBlockingEventsEnabledForModule(const std::string& moduleName) {
    const auto found = _blockingEventsStatusPerModule.find(moduleName);
    return found != _blockingEventsStatusPerModule.end() && found->second.value_or(false);
}

// Gives the list whatever the decision was, so a caller must also ask
// IsBlockingEventsEnabledForModule before dropping events.
std::vector<std::string> SamplingService::FindBlockedEventsListForModule(const std::string& moduleName) {
    const auto found = _blockedEventsPerModule.find(moduleName);
    return found == _blockedEventsPerModule.end() ? std::vector<std::string>() : found->second;
}

} // namespace yard

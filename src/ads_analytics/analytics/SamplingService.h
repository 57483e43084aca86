#pragma once

#include <map>
#include <optional>

#include "engine/core/OrderedMap.h"
#include "framework/abstraction/AbTestRecords.h"
#include "framework/abstraction/IAnalyticsManager.h"
#include "framework/init_queue/IInitializableService.h"

namespace yard {

class IAbTestService;
class IDataStateService;

/// Decides once per analytics service whether this installation keeps back that service's listed events, and keeps
/// the decision across runs. An installation that keeps sending reports it once with "analytics_join".
class SamplingService final : public IEventsSamplingService, public IInitializableService {
public:
    static constexpr const char* kStorageKey = "app.sampling.new";

    struct SamplingServiceStorageDatum {
        std::vector<std::string> eventSamplingData;
        /// None while undecided.
        std::optional<bool> isEventSamplingEnabled;
    };

    struct SamplingServiceStorage {
        bool isEventSamplingMigrated = false;
        OrderedMap<std::string, SamplingServiceStorageDatum> dataPerModule;
    };

    static void Describe(TypeBuilder<SamplingService>& type);

    void InitializeService(IServiceContainer& container, CompleteCallback onComplete, ErrorCallback onError) override;
    bool IsBlockingEventsEnabledForModule(const std::string& moduleName) override;
    std::vector<std::string> FindBlockedEventsListForModule(const std::string& moduleName) override;

    void SetupSampling();
    /// Whether the player is in no A/B group.
    bool PopulateSamplingData();
    /// The decision, and whether it was made now.
    std::pair<bool, bool> TryJoinEventsSamplingForModule(const SamplingAbTestData* data, bool isMigrationAllowed,
                                                         const std::string& moduleName);
    void SendEventSamplingJoinedEvent(const std::string& moduleName);

private:
    void LoadStorage();
    void SaveStorage();

    std::shared_ptr<ModulesSamplingAbTestData> _samplingData;
    std::map<std::string, std::vector<std::string>> _blockedEventsPerModule;
    std::map<std::string, std::optional<bool>> _blockingEventsStatusPerModule;
    std::shared_ptr<IAnalyticsManager> _eventLogger;
    std::shared_ptr<IAbTestService> _abTest;
    IDataStateService* _dataStorage = nullptr;
    SamplingServiceStorage _serviceStorage;
};

} // namespace yard

#pragma once

#include <map>

#include "framework/abstraction/IAnalyticsManager.h"
#include "framework/init_queue/IInitializableService.h"
#include "framework/init_queue/ServicesInitializer.h"

namespace yard {

/// The name under which sampling and the caches know an analytics service's class.
std::string AnalyticsModuleName(TypeId serviceType);

/// Starts the analytics services once consent is settled and fans every report out to those that are up, less what
/// sampling drops. Registered only after all of them have answered, so that reports wait in the manager's caches.
class AnalyticsProcessor final : public ServicesInitializer, public IAnalyticsProcessor, public IInitializableService {
public:
    static constexpr const char* kInstallIdKey = "kc_uid";
    static constexpr const char* kInstallDateKey = "kc_install_date";

    static void Describe(TypeBuilder<AnalyticsProcessor>& type);
    /// The installation's identity, made on the first run and kept by the host.
    static InstallData GetInstallData();

    void InitializeService(IServiceContainer& container, CompleteCallback onComplete, ErrorCallback onError) override;
    void Initialize(const AnalyticsServiceList& analyticsServices) override;
    std::shared_ptr<IAnalyticsService> GetService(TypeId type) override;
    bool HasService(TypeId type) const override;
    using IAnalyticsProcessor::GetService;
    using IAnalyticsProcessor::HasService;

    void SendEvent(const std::string& eventName, const EventParameters& parameters = {}) override;
    void SendEvent(TypeId type, const std::string& eventName, const EventParameters& parameters = {}) override;
    void SendConversionEvent(const std::string& eventName, const ConversionParameters& parameters) override;
    void SendConversionEvent(TypeId type, const std::string& eventName,
                             const ConversionParameters& parameters) override;
    void SendImpressionEvent(const std::string& eventName, const std::string& impressionJsonData,
                             const std::string& adIdentifier, float revenue, const std::string& sessionId) override;
    void SendImpressionEvent(TypeId type, const std::string& eventName, const std::string& impressionJsonData,
                             const std::string& adIdentifier, float revenue, const std::string& sessionId) override;
    void SetUserProperty(const std::string& name, const std::string& value) override;
    void SetUserProperty(TypeId type, const std::string& name, const std::string& value) override;

    /// False when sampling drops this event of that service on this installation.
    bool IsEventSendingAvailable(TypeId type, const std::string& eventName);

protected:
    void AfterInitializationCallback(InitializationStatus status) override;
    void AvailableServices_OnCollectionChanged(const CollectionChange& change) override;

private:
    struct Entry {
        TypeId type;
        std::shared_ptr<IAnalyticsService> service;
    };

    /// The services that are up, in the order they came up.
    std::vector<Entry> Available() const;
    template <class Send>
    void SendToAll(const std::string& name, Send send);
    template <class Send>
    void SendTo(TypeId type, const std::string& name, const char* what, Send send);

    mutable std::mutex _lock;
    std::vector<Entry> _availableAnalyticsServices;
    bool _hasStartedTracking = false;
};

} // namespace yard

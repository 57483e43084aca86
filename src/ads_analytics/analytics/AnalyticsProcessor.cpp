/*
 * Starts the analytics services and passes each report on to those that are running. Start-up goes
 * in steps: install data is given to the services, the device id is requested, and only its answer
 * starts them through the base class. The base then reports services as they come and go, which
 * maintains a list guarded by a lock. Sending works on a copy of that list and asks the sampling
 * service, for each target, whether the name may pass.
 */
#include "ads_analytics/analytics/AnalyticsProcessor.h"

#include <fmt/format.h>

#include "ads_analytics/analytics/CommonEvents.h"
#include "engine/core/Clock.h"
#include "engine/io/Identity.h"
#include "engine/reflect/TypeRegistry.h"
#include "framework/init_queue/InitQueueServiceAttribute.h"
#include "framework/ioc/Services.h"
#include "framework/logging/CustomDebug.h"
#include "platform/device/DeviceInfo.h"
#include "platform/foundation/storage/PersistentStorage.h"

namespace yard {
namespace {} // namespace

// A null type gives an empty name instead of being dereferenced.
std::string AnalyticsModuleName(TypeId serviceType) {
    return serviceType ? serviceType->fullName : std::string();
}

void AnalyticsProcessor::Describe(TypeBuilder<AnalyticsProcessor>& type) {
    type.Attribute(InitQueueServiceAttribute(1, TypeIdOf<IAnalyticsProcessor>()));
}

InstallData AnalyticsProcessor::GetInstallData() {
    InstallData data{PersistentStorage::Get(kInstallIdKey), PersistentStorage::Get(kInstallDateKey)};
    // Both parts have to be present. If either is missing, both are made anew, so that the id and
    // the date always belong to the same moment.
    if (!data.uid.empty() && !data.date.empty()) return data;
    // Not from the seeded random source: every installation needs an id of its own.
    data.uid = NewGuid();
    // UTC with the month first; code that reads the stored text has to parse it the same way.
    data.date = Clock::UtcNow().Format("MM/dd/yyyy HH:mm:ss");
    PersistentStorage::Set(kInstallIdKey, data.uid);
    PersistentStorage::Set(kInstallDateKey, data.date);
    return data;
}

void AnalyticsProcessor::InitializeService(IServiceContainer& container, CompleteCallback onComplete,
                                           ErrorCallback onError) {
    const auto settings = ServiceProviderExtension::GetService<IAnalyticsManagerSettings>(container);
    if (!settings) {
        // Without settings there is no list of services, so nothing is started and the queue gets
        // its answer at once.
        if (onError) onError(*this, InitializationStatus::Failed);
        return;
    }
    // Shared with the handler below, which outlives this call. It makes sure that the queue is
    // answered at most once, even if OnInitialized fires again.
    auto answered = std::make_shared<bool>(false);
    OnInitialized += {this, [this, answered, onComplete, onError](InitializationStatus status) {
                          // exchange returns the old value: false the first time, so the handler
                          // goes on, and true from then on, so it stops.
                          if (std::exchange(*answered, true)) return;
                          // A warning is passed on as an error too; any other status counts as
                          // completion.
                          if (status == InitializationStatus::Warning || status == InitializationStatus::Failed) {
                              if (onError) onError(*this, status);
                          } else if (onComplete) {
                              onComplete();
                          }
                      }};
    // Has to come after the subscription, or a status raised during the call would be missed.
    Initialize(settings->Services());
}

void AnalyticsProcessor::Initialize(const AnalyticsServiceList& analyticsServices) {
    const InstallData installData = GetInstallData();
    CustomDebug::Log("Install Data: uid " + installData.uid + ", date " + installData.date);
    for (const auto& service : analyticsServices) service->SetInstallData(installData);
    // The list is captured by value because the answer may come after this method has returned,
    // when the caller's list could be gone. The device id is set before the services are started,
    // so it is there when they begin.
    DeviceInfo::RequestDeviceId([this, analyticsServices](const std::string& deviceId) {
        for (const auto& service : analyticsServices) service->SetDeviceId(deviceId);
        ServicesInitializer::Initialize({analyticsServices.begin(), analyticsServices.end()});
    });
}

void AnalyticsProcessor::AfterInitializationCallback(InitializationStatus) {
    // The status is ignored: tracking starts on the first call, whatever the outcome, and the flag
    // keeps later calls from starting it again.
    if (!std::exchange(_hasStartedTracking, true)) CommonGameAnalyticsTracker::Initialize();
}

void AnalyticsProcessor::AvailableServices_OnCollectionChanged(const CollectionChange& change) {
    // The base class deals with services in general; those that are not analytics services are
    // left out here.
    const auto service = std::dynamic_pointer_cast<IAnalyticsService>(change.service);
    if (!service) return;
    // The key is the object's actual class. Looking a service up by an interface or base class
    // that it has will not find it.
    const TypeId type = &DynamicTypeOf(*service);
    std::scoped_lock guard(_lock);
    // Erasing comes first for additions as well, so there is at most one entry per class. If a
    // second object of the first of two listed classes is added, it replaces the old one and moves
    // to the end.
    std::erase_if(_availableAnalyticsServices, [&](const Entry& entry) { return entry.type == type; });
    if (change.wasAdded) _availableAnalyticsServices.push_back({type, service});
}

// Returns a copy so that services are called without the lock. The mutex is not recursive, so a
// service that caused a change to the list while being called under it would deadlock. The shared
// pointers in the copy also keep a service alive until the loop is done, even if it is removed
// meanwhile.
std::vector<AnalyticsProcessor::Entry> AnalyticsProcessor::Available() const {
    std::scoped_lock guard(_lock);
    return _availableAnalyticsServices;
}

std::shared_ptr<IAnalyticsService> AnalyticsProcessor::GetService(TypeId type) {
    for (const Entry& entry : Available()) {
        if (entry.type == type) return entry.service;
    }
    CustomDebug::LogWarningFormat("Service with type {} is empty", type ? type->name : "null");
    return nullptr;
}

// Gives the same answer as GetService but logs nothing, so it suits routine checks such as those
// made by the manager's caches.
bool AnalyticsProcessor::HasService(TypeId type) const {
    const auto available = Available();
    return std::ranges::any_of(available, [&](const Entry& entry) { return entry.type == type; });
}

// An event passes if there is no sampling service, if blocking is off for the module, or if its
// name is not on the module's list. It is dropped only when blocking is on and the exact name is
// listed.
bool AnalyticsProcessor::IsEventSendingAvailable(TypeId type, const std::string& eventName) {
    const auto sampling = Services::EventsSamplingService();
    if (!sampling) return true;
    const std::string module = AnalyticsModuleName(type);
    if (!sampling->IsBlockingEventsEnabledForModule(module)) return true;
    const auto blocked = sampling->FindBlockedEventsListForModule(module);
    return std::ranges::find(blocked, eventName) == blocked.end();
}

template <class Send>
void AnalyticsProcessor::SendToAll(const std::string& name, Send send) {
    for (const Entry& entry : Available()) {
        // Checked for each service separately, so the same event can reach one service and be
        // dropped for another.
        if (IsEventSendingAvailable(entry.type, name)) send(*entry.service);
    }
}

template <class Send>
void AnalyticsProcessor::SendTo(TypeId type, const std::string& name, const char* what, Send send) {
    // Sampling is asked first, so a dropped event returns quietly and logs no error even if its
    // service is absent.
    if (!IsEventSendingAvailable(type, name)) return;
    for (const Entry& entry : Available()) {
        // Classes are unique in the list, so the first match is the only one.
        if (entry.type == type) return send(*entry.service);
    }
    // The text in what completes the sentence: "send event to" gives "Can't send event to service
    // with type ...".
    CustomDebug::LogError(fmt::format("Can't {} service with type {}. ", what, type ? type->name : "null") +
                          "Service is not available");
}

void AnalyticsProcessor::SendEvent(const std::string& eventName, const EventParameters& parameters) {
    SendToAll(eventName, [&](IAnalyticsService& service) { service.SendEvent(eventName, parameters); });
}

void AnalyticsProcessor::SendEvent(TypeId type, const std::string& eventName, const EventParameters& parameters) {
    SendTo(type, eventName, "send event to",
           [&](IAnalyticsService& service) { service.SendEvent(eventName, parameters); });
}

void AnalyticsProcessor::SendConversionEvent(const std::string& eventName, const ConversionParameters& parameters) {
    SendToAll(eventName, [&](IAnalyticsService& service) { service.SendConversionEvent(eventName, parameters); });
}

void AnalyticsProcessor::SendConversionEvent(TypeId type, const std::string& eventName,
                                             const ConversionParameters& parameters) {
    SendTo(type, eventName, "send conversion event to",
           [&](IAnalyticsService& service) { service.SendConversionEvent(eventName, parameters); });
}

void AnalyticsProcessor::SendImpressionEvent(const std::string& eventName, const std::string& impressionJsonData,
                                             const std::string& adIdentifier, float revenue,
                                             const std::string& sessionId) {
    // Sampling goes by the event name alone; the ad identifier and the revenue play no part in it.
    SendToAll(eventName, [&](IAnalyticsService& service) {
        service.SendImpressionEvent(eventName, impressionJsonData, adIdentifier, revenue, sessionId);
    });
}

void AnalyticsProcessor::SendImpressionEvent(TypeId type, const std::string& eventName,
                                             const std::string& impressionJsonData, const std::string& adIdentifier,
                                             float revenue, const std::string& sessionId) {
    SendTo(type, eventName, "send impression event to", [&](IAnalyticsService& service) {
        service.SendImpressionEvent(eventName, impressionJsonData, adIdentifier, revenue, sessionId);
    });
}

void AnalyticsProcessor::SetUserProperty(const std::string& name, const std::string& value) {
    // The property's name takes the place of the event name in sampling, so a blocked name stops a
    // property as well as an event.
    SendToAll(name, [&](IAnalyticsService& service) { service.SetUserProperty(name, value); });
}

void AnalyticsProcessor::SetUserProperty(TypeId type, const std::string& name, const std::string& value) {
    SendTo(type, name, "set property in", [&](IAnalyticsService& service) { service.SetUserProperty(name, value); });
}

} // namespace yard

/*
 * Accepts analytics reports from the game and decides for each whether it goes to the processor or
 * waits in a cache. The processor is looked up anew on every call, so the switch from caching to
 * sending needs no signal. Each kind of report has its own cache, and the order of reports is kept
 * within a kind but not between kinds. Instance gives callers a usable manager even before one is
 * registered.
 */
#include "ads_analytics/analytics/AnalyticsManager.h"

#include "engine/core/PerRun.h"
#include "framework/init_queue/InitQueueServiceAttribute.h"
#include "framework/ioc/Services.h"

namespace yard {
namespace {

// Owns the managers that Instance hands out by reference. Neither pointer is cleared once set, so
// a reference taken early stays valid after the registered manager takes over.
struct InstanceHolder {
    std::shared_ptr<IAnalyticsManager> registered;
    /// Stands in until the queue has registered the real one; both keep their caches in the same preferences.
    std::shared_ptr<AnalyticsManager> early;
};

/// Flushes the cache of one kind and forwards the item, or caches it while there is no processor.
template <class Report, class Forward>
void SendUntyped(AnalyticsCache<Report>& cache, Report report, Forward forward) {
    const auto processor = Services::AnalyticsProcessor();
    // The null type addresses the cached report to every service.
    if (!processor) return cache.Add(std::move(report), nullptr);
    // Flushing comes first so that older reports keep their place: with two events waiting, a
    // third goes out after both. A waiting user property is not touched by this and stays until
    // the next property is set.
    cache.Flush(*processor);
    forward(*processor);
}

// Differs from the untyped form in that the cached report keeps its target. Once there is a
// processor, the item is forwarded without asking whether the service is up, and the processor
// logs an error if it is not.
template <class Report, class Forward>
void SendTyped(AnalyticsCache<Report>& cache, TypeId type, Report report, Forward forward) {
    const auto processor = Services::AnalyticsProcessor();
    if (!processor) return cache.Add(std::move(report), type);
    cache.Flush(*processor);
    forward(*processor);
}

} // namespace

void AnalyticsManager::Describe(TypeBuilder<AnalyticsManager>& type) {
    type.Attribute(InitQueueServiceAttribute(-999, TypeIdOf<IAnalyticsManager>()));
}

IAnalyticsManager& AnalyticsManager::Instance() {
    auto& holder = PerRun<InstanceHolder>();
    // Looked up on each call until it succeeds, then kept. From that moment the early manager is
    // no longer returned.
    if (!holder.registered) holder.registered = Services::AnalyticsManager();
    if (holder.registered) return *holder.registered;
    if (!holder.early) holder.early = std::make_shared<AnalyticsManager>();
    return *holder.early;
}

void AnalyticsManager::SendEvent(const std::string& eventName, const EventParameters& parameters) {
    // The empty braces stand for the CachedReport base, whose type is filled in by Add. The lambda
    // may capture by reference because it runs, if at all, before this method returns.
    SendUntyped(_events, CachedEvent{{}, eventName, parameters},
                [&](IAnalyticsProcessor& processor) { processor.SendEvent(eventName, parameters); });
}

void AnalyticsManager::SendEvent(TypeId type, const std::string& eventName, const EventParameters& parameters) {
    const auto processor = Services::AnalyticsProcessor();
    // Runs even if the target of the new event turns out to be absent, since the waiting events
    // may be for other services.
    if (processor) _events.Flush(*processor);
    if (processor && processor->HasService(type)) {
        processor->SendEvent(type, eventName, parameters);
    } else {
        // Reached in two cases: there is no processor, or it lacks this service. In the second
        // case the event waits until a later flush finds the service up.
        _events.Add(CachedEvent{{}, eventName, parameters}, type);
    }
}

void AnalyticsManager::SendEvent(const std::vector<TypeId>& types, const std::string& eventName,
                                 const EventParameters& parameters) {
    // Each type is handled on its own, so one call can send to a service that is up and cache for
    // another that is not. An empty list does nothing.
    for (const TypeId type : types) SendEvent(type, eventName, parameters);
}

void AnalyticsManager::SendConversionEvent(const std::string& eventName, const ConversionParameters& parameters) {
    // The inner braces wrap the parameters in the report's Parameters struct.
    SendUntyped(_conversions, CachedConversionEvent{{}, eventName, {parameters}},
                [&](IAnalyticsProcessor& processor) { processor.SendConversionEvent(eventName, parameters); });
}

void AnalyticsManager::SendConversionEvent(TypeId type, const std::string& eventName,
                                           const ConversionParameters& parameters) {
    SendTyped(_conversions, type, CachedConversionEvent{{}, eventName, {parameters}},
              [&](IAnalyticsProcessor& processor) { processor.SendConversionEvent(type, eventName, parameters); });
}

void AnalyticsManager::SendImpressionEvent(const std::string& eventName, const std::string& impressionJsonData,
                                           const std::string& adIdentifier, float revenue,
                                           const std::string& sessionId) {
    SendUntyped(_impressions,
                CachedImpressionEvent{{}, eventName, impressionJsonData, adIdentifier, revenue, sessionId},
                [&](IAnalyticsProcessor& processor) {
                    processor.SendImpressionEvent(eventName, impressionJsonData, adIdentifier, revenue, sessionId);
                });
}

void AnalyticsManager::SendImpressionEvent(TypeId type, const std::string& eventName,
                                           const std::string& impressionJsonData, const std::string& adIdentifier,
                                           float revenue, const std::string& sessionId) {
    SendTyped(_impressions, type,
              CachedImpressionEvent{{}, eventName, impressionJsonData, adIdentifier, revenue, sessionId},
              [&](IAnalyticsProcessor& processor) {
                  processor.SendImpressionEvent(type, eventName, impressionJsonData, adIdentifier, revenue, sessionId);
              });
}

void AnalyticsManager::SetUserProperty(const std::string& name, const std::string& value) {
    SendUntyped(_properties, CachedUserProperty{{}, name, value},
                [&](IAnalyticsProcessor& processor) { processor.SetUserProperty(name, value); });
}

void AnalyticsManager::SetUserProperty(TypeId type, const std::string& name, const std::string& value) {
    SendTyped(_properties, type, CachedUserProperty{{}, name, value},
              [&](IAnalyticsProcessor& processor) { processor.SetUserProperty(type, name, value); });
}

void AnalyticsManager::SetUserProperty(const std::vector<TypeId>& types, const std::string& name,
                                       const std::string& value) {
    for (const TypeId type : types) SetUserProperty(type, name, value);
}

// Reports without a target stay, whatever the list holds. An empty list therefore drops all
// targeted reports and keeps the untargeted ones.
void AnalyticsManager::ValidateCacheForTypes(const std::vector<TypeId>& types) {
    _events.KeepOnly(types);
    _conversions.KeepOnly(types);
    _impressions.KeepOnly(types);
    _properties.KeepOnly(types);
}

} // namespace yard

#pragma once

#include "ads_analytics/analytics/AnalyticsCache.h"

namespace yard {

class AnalyticsManagerSettings final : public IAnalyticsManagerSettings {
public:
    explicit AnalyticsManagerSettings(AnalyticsServiceList services = {}) : _services(std::move(services)) {}
    const AnalyticsServiceList& Services() const override { return _services; }

private:
    AnalyticsServiceList _services;
};

/// Takes reports at any time. Until the processor is registered they wait in caches that outlast the run; afterwards
/// each report first flushes the cache of its own kind. Main thread only.
class AnalyticsManager final : public IAnalyticsManager {
public:
    static void Describe(TypeBuilder<AnalyticsManager>& type);
    /// The registered manager. Ahead of the start-up queue it is one whose caches the registered one will inherit.
    static IAnalyticsManager& Instance();

    void SendEvent(const std::string& eventName, const EventParameters& parameters = {}) override;
    /// Unlike the other kinds, an event for a service that is not there is kept for later.
    void SendEvent(TypeId type, const std::string& eventName, const EventParameters& parameters = {}) override;
    void SendEvent(const std::vector<TypeId>& types, const std::string& eventName,
                   const EventParameters& parameters = {}) override;
    void SendConversionEvent(const std::string& eventName, const ConversionParameters& parameters) override;
    void SendConversionEvent(TypeId type, const std::string& eventName,
                             const ConversionParameters& parameters) override;
    void SendImpressionEvent(const std::string& eventName, const std::string& impressionJsonData,
                             const std::string& adIdentifier, float revenue, const std::string& sessionId) override;
    void SendImpressionEvent(TypeId type, const std::string& eventName, const std::string& impressionJsonData,
                             const std::string& adIdentifier, float revenue, const std::string& sessionId) override;
    void SetUserProperty(const std::string& name, const std::string& value) override;
    void SetUserProperty(TypeId type, const std::string& name, const std::string& value) override;
    void SetUserProperty(const std::vector<TypeId>& types, const std::string& name, const std::string& value) override;

    void ClearEventsCache() { _events.Clear(); }
    void ClearConversionEventsCache() { _conversions.Clear(); }
    void ClearImpressionEventsCache() { _impressions.Clear(); }
    void ClearUserPropertiesCache() { _properties.Clear(); }
    /// Drops whatever waits for a service that is not among these.
    void ValidateCacheForTypes(const std::vector<TypeId>& types);

private:
    AnalyticsCache<CachedEvent> _events;
    AnalyticsCache<CachedConversionEvent> _conversions;
    AnalyticsCache<CachedImpressionEvent> _impressions;
    AnalyticsCache<CachedUserProperty> _properties;
};

} // namespace yard

#pragma once

#include <vector>

#include "engine/reflect/TypeInfo.h"
#include "framework/abstraction/IAnalyticsManager.h"

namespace yard {

/// Whom a cached report is for.
struct CachedReport {
    /// The full name of the service's class; nothing means every service.
    std::optional<std::string> type;
    /// Delivered by the flush that is under way.
    bool isComplete = false;

    static void Describe(TypeBuilder<CachedReport>& type);
};

// Each kind names its preference, and delivers itself to one service or, given null, to all.

struct CachedEvent : CachedReport {
    static constexpr const char* kKey = "analytics_event_cache";
    std::string eventName;
    EventParameters parameters;

    static void Describe(TypeBuilder<CachedEvent>& type);
    void Deliver(IAnalyticsProcessor& processor, TypeId service) const;
};

struct CachedConversionEvent : CachedReport {
    struct Parameters {
        ConversionParameters values;
    };

    static constexpr const char* kKey = "analytics_conversion_event_cache";
    std::string eventName;
    Parameters parameters;

    static void Describe(TypeBuilder<CachedConversionEvent>& type);
    void Deliver(IAnalyticsProcessor& processor, TypeId service) const;
};

struct CachedImpressionEvent : CachedReport {
    static constexpr const char* kKey = "analytics_impression_event_cache";
    std::string eventName;
    std::string impressionJsonData;
    std::string adIdentifier;
    float revenue = 0;
    std::string sessionId;

    static void Describe(TypeBuilder<CachedImpressionEvent>& type);
    void Deliver(IAnalyticsProcessor& processor, TypeId service) const;
};

struct CachedUserProperty : CachedReport {
    static constexpr const char* kKey = "analytics_property_cache";
    std::string name;
    std::string value;

    static void Describe(TypeBuilder<CachedUserProperty>& type);
    void Deliver(IAnalyticsProcessor& processor, TypeId service) const;
};

/// Reports of one kind that wait for their service, in order, mirrored in the preferences. A service's class must be
/// in the type registry to be found again.
template <class Report>
class AnalyticsCache {
public:
    /// Takes over what earlier runs left.
    AnalyticsCache();

    void Add(Report report, TypeId service);
    /// Delivers all reports but those for a service that the processor does not have.
    void Flush(IAnalyticsProcessor& processor);
    /// Drops the reports that are addressed to any other service.
    void KeepOnly(const std::vector<TypeId>& services);
    void Clear();

private:
    void SyncCacheStorage() const;

    std::vector<Report> _reports;
    bool _isFlushing = false;
};

} // namespace yard

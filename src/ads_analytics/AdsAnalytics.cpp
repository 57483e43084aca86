#include "ads_analytics/AdsAnalytics.h"

#include "ads_analytics/analytics/AnalyticsManager.h"
#include "ads_analytics/analytics/AnalyticsProcessor.h"
#include "ads_analytics/analytics/CommonEvents.h"
#include "ads_analytics/reporting/AdRevenueTracker.h"
#include "ads_analytics/reporting/FirebaseAnalyticsServiceImplementor.h"
#include "ads_analytics/reporting/FirebaseManager.h"
#include "ads_analytics/reporting/WuxAdjustManager.h"
#include "engine/reflect/TypeRegistry.h"

namespace yard {

void RegisterAdsAnalyticsTypes(TypeRegistry& registry) {
    registry.Add<AnalyticsManager, AnalyticsProcessor, PlaytimeTimer>();
    registry.Add<CachedEvent, CachedConversionEvent, CachedImpressionEvent, CachedUserProperty>();
    registry.Add<FirebaseAnalyticsServiceImplementor, AdjustAnalyticsServiceImplementor>();
    registry.Add<WuxFirebaseSettings, WuxAdjustSettings, CountriesGroupsSettings, AdRevenueAbTestData>();
}

void StartAdsAnalytics() {}

} // namespace yard

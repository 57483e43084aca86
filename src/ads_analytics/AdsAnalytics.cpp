/*
 * Enters the types of adverts, analytics, consent, reporting and A/B tests in a type registry, and
 * runs this module's start-up step. The two functions share no state here, and neither makes the
 * services' settings.
 */
#include "ads_analytics/AdsAnalytics.h"

#include "ads_analytics/ab_tests/AbTestDemo.h"
#include "ads_analytics/ab_tests/AbTestService.h"
#include "ads_analytics/ads/AdvertisingAbTestData.h"
#include "ads_analytics/ads/AdvertisingManager.h"
#include "ads_analytics/ads/EditorAdvertising.h"
#include "ads_analytics/analytics/AnalyticsManager.h"
#include "ads_analytics/analytics/AnalyticsProcessor.h"
#include "ads_analytics/analytics/CommonEvents.h"
#include "ads_analytics/analytics/SamplingService.h"
#include "ads_analytics/consent/AtTrackingManager.h"
#include "ads_analytics/consent/MaxPrivacyService.h"
#include "ads_analytics/mediation/MaxAdvertisingServiceImplementor.h"
#include "ads_analytics/mediation/WuxMaxSettings.h"
#include "ads_analytics/reporting/AdRevenueTracker.h"
#include "ads_analytics/reporting/FirebaseAnalyticsServiceImplementor.h"
#include "ads_analytics/reporting/FirebaseManager.h"
#include "ads_analytics/reporting/WuxAdjustManager.h"
#include "engine/reflect/TypeRegistry.h"
#include "host/adverts/LocalAdMediation.h"

namespace yard {

// The calls group the types by role: services and timers, cached events, implementors, settings,
// A/B records, the demo, and the editor's adverts. Nothing is conditional, so the demo's and the
// editor's types go into every registry passed in. A new type of this module is added to the call
// that fits its role.
void RegisterAdsAnalyticsTypes(TypeRegistry& registry) {
    registry.Add<AnalyticsManager, AnalyticsProcessor, SamplingService, AbTestService, AdvertisingManager>();
    registry.Add<MaxPrivacyService, AtTrackingManager, InactivityTimer, PlaytimeTimer>();
    registry.Add<CachedEvent, CachedConversionEvent, CachedImpressionEvent, CachedUserProperty>();
    registry.Add<FirebaseAnalyticsServiceImplementor, AdjustAnalyticsServiceImplementor,
                 MaxAdvertisingServiceImplementor>();
    registry.Add<WuxFirebaseSettings, WuxAdjustSettings, WuxMaxSettings, CountriesGroupsSettings,
                 MediationStandInSettings>();
    registry.Add<AdRevenueAbTestData, DefaultAdvertisingTestData, DefaultInterstitialForGameStateTestData,
                 DefaultInterstitialForPlacementsTestData>();
    registry.Add<GameTestData, DemoController>();
    registry.Add<AdvertisingEditorSettings, AdvertisingEditorCanvas>();
}

// Only makes one static call to the privacy service; it registers no types and starts no manager
// itself.
void StartAdsAnalytics() {
    MaxPrivacyService::DisableEngineAnalyticsOnLoad();
}

} // namespace yard

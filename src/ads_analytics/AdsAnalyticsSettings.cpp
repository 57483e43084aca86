/*
 * Makes the settings objects of adverts, analytics and A/B tests and hands each to Services as the
 * singleton for its interface. The caller supplies only what AdsAnalyticsSetup holds; the
 * implementors for mediation, analytics and attribution are chosen here. Each object is filled
 * before it is registered, so a lookup does not find one half set.
 */
#include "ads_analytics/AdsAnalyticsSettings.h"

#include "ads_analytics/ab_tests/AbTestServiceSettings.h"
#include "ads_analytics/ads/AdvertisingManagerSettings.h"
#include "ads_analytics/analytics/AnalyticsManager.h"
#include "ads_analytics/mediation/MaxAdvertisingServiceImplementor.h"
#include "ads_analytics/reporting/FirebaseAnalyticsServiceImplementor.h"
#include "ads_analytics/reporting/FirebaseManager.h"
#include "ads_analytics/reporting/WuxAdjustManager.h"
#include "engine/core/Log.h"
#include "framework/ioc/Services.h"

namespace yard {

// The setup is taken by value so that its lists can be moved into the settings. A field that has
// been moved from must not be read further down.
void RegisterAdsAnalyticsSettings(AdsAnalyticsSetup setup) {
    auto adverts = std::make_shared<AdvertisingManagerSettings>();
    adverts->SetAdServices({std::make_shared<MaxAdvertisingServiceImplementor>()});
    adverts->SetAdvertisingInfo(std::make_shared<AdsNecessaryInfoServiceImplementation>());
    adverts->SetAbTestData(std::move(setup.advertisingAbTestData));
    adverts->SetAdvertisingPlacements(std::move(setup.placements));
    Services::CreateServiceSingleton<IAdvertisingManagerSettings, AdvertisingManagerSettings>(adverts);
    Log::Info("AbTestsInitialized");

    Services::CreateServiceSingleton<IAnalyticsManagerSettings, AnalyticsManagerSettings>(
        std::make_shared<AnalyticsManagerSettings>(AnalyticsServiceList{
            std::make_shared<FirebaseAnalyticsServiceImplementor>(WuxFirebaseSettings::SharedInstance()),
            std::make_shared<AdjustAnalyticsServiceImplementor>(WuxAdjustSettings::SharedInstance())}));

    auto abTests = std::make_shared<AbTestServiceSettings>();
    abTests->SetProjectName(std::move(setup.projectName));
    abTests->SetTestData(setup.abTestData);
    Services::CreateServiceSingleton<IAbTestServiceSettings, AbTestServiceSettings>(abTests);
}

} // namespace yard

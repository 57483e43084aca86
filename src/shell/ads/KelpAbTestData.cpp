/*
 * Sets the game's default values for its A/B test data and describes those classes to the
 * reflection layer. Constructors fill in the defaults, and each `Describe` names a constructor
 * without arguments, so an object made through reflection starts from the same values. The
 * sampling data is the most involved: it builds a table of settings by analytics module, in which
 * one module drops most of a long list of advert events.
 */
#include "shell/ads/KelpAbTestData.h"

#include "engine/reflect/TypeBuilder.h"

namespace yard {

namespace {

/// The analytics and crash-report service drops most of the advert funnel's events.
constexpr std::string_view kReportingService = "Modules.Firebase.FirebaseAnalyticsServiceImplementor";
// A percentage: of 100 listed events about 5 remain.
constexpr int kReportingDropPercent = 95;

// The `mopub_` and `max_` names are not mirror images. Only the first group has `expire` events,
// and only the second has an availability check for interstitials, so one group cannot be derived
// from the other by changing the prefix.
std::vector<std::string> DroppedAdvertEvents() {
    return {"ads_debug_event",
            "ads_debug_event",
            "ads_test_event",
            "ads_legacy_event",
            "ads_legacy_request",
            "ads_legacy_answer",
            "mopub_interstitial_try_show",
            "mopub_interstitial_close",
            "mopub_video_try_show",
            "mopub_video_close",
            "mopub_interstitial_expire",
            "mopub_video_expire",
            "max_interstitial_availability_check",
            "max_interstitial_request",
            "max_interstitial_answer",
            "max_video_request",
            "max_video_answer",
            "max_interstitial_show",
            "max_video_show",
            "max_video_availability_check",
            "max_interstitial_click",
            "max_video_click",
            "max_banner_availability_check",
            "max_banner_show",
            "max_banner_click",
            "af_max_video_reward_placement_show",
            "af_max_video_reward",
            "max_interstitial_try_show",
            "max_interstitial_close",
            "max_video_try_show",
            "max_video_close",
            "mopub_interstitial_request",
            "mopub_interstitial_answer",
            "mopub_video_request",
            "mopub_video_answer",
            "mopub_interstitial_show",
            "mopub_video_show",
            "mopub_video_availability_check",
            "mopub_interstitial_click",
            "mopub_video_click",
            "mopub_banner_availability_check",
            "mopub_banner_show",
            "mopub_banner_click",
            "af_mopub_video_reward_placement_show",
            "af_mopub_video_reward"};
}

} // namespace

// The body runs after the base class's constructor, so these values replace whatever it set.
// Neither field is among those that `Describe` lists for this class itself.
InGameAdvertisingAbTestData::InGameAdvertisingAbTestData() {
    minLevelForBannerShowing = -2;
    minLevelForInterstitialShowing = -2;
}

void InGameAdvertisingAbTestData::Describe(TypeBuilder<InGameAdvertisingAbTestData>& type) {
    type.Base<IInGameAdvertisingAbTestData>();
    type.Constructor<>();
    // Each text is paired with its member by hand. Several members share a type, so a text paired
    // with the wrong one would still compile.
    type.Field("isInGameInterstitialAvailable", &InGameAdvertisingAbTestData::isInGameInterstitialAvailable);
    type.Field("isNeedShowInterstitialAfterTutorialWindow",
               &InGameAdvertisingAbTestData::isNeedShowInterstitialAfterTutorialWindow);
    type.Field("isNeedShowInterstitialAfterSaveObject",
               &InGameAdvertisingAbTestData::isNeedShowInterstitialAfterSaveObject);
    type.Field("isNeedShowInterstitialAfterReturnToMenu",
               &InGameAdvertisingAbTestData::isNeedShowInterstitialAfterReturnToMenu);
    type.Field("isNeedShowInterstitialAfterMapChanged",
               &InGameAdvertisingAbTestData::isNeedShowInterstitialAfterMapChanged);
    type.Field("isNeedShowInterstitialAfterWeaponSpawned",
               &InGameAdvertisingAbTestData::isNeedShowInterstitialAfterWeaponSpawned);
    type.Field("interstitialPerSceneCleaning", &InGameAdvertisingAbTestData::interstitialPerSceneCleaning);
    type.Field("interstitialPerUndo", &InGameAdvertisingAbTestData::interstitialPerUndo);
    type.Field("interstitialPerWeaponSpawned", &InGameAdvertisingAbTestData::interstitialPerWeaponSpawned);
}

// Adds no fields of its own; the described data comes from the base. The same holds for the
// placements class below.
void KelpInterstitialForGameStateTestData::Describe(TypeBuilder<KelpInterstitialForGameStateTestData>& type) {
    type.Base<IInterstitialForGameStateAbTestData>();
    type.Constructor<>();
}

void KelpInterstitialForPlacementsTestData::Describe(TypeBuilder<KelpInterstitialForPlacementsTestData>& type) {
    type.Base<IInterstitialForPlacementsAbTestData>();
    type.Constructor<>();
}

KelpSamplingAbTestData::KelpSamplingAbTestData() {
    isSamplingMigrationAllowed = false;
    // The table is emptied first, so that entries made by the base class do not mix with the three
    // added below.
    samplingTestDataPerModule = {};
    // Starts from the defaults and changes just the percentage and the event list; other settings
    // stay as `SamplingAbTestData` makes them.
    SamplingAbTestData reporting;
    reporting.samplingDropPercent = kReportingDropPercent;
    reporting.samplingDropEvents = DroppedAdvertEvents();
    // Adjust and AppsFlyer get entries with default settings, so the event list above does not
    // apply to them. The keys are plain strings, which renaming a service class would not change.
    samplingTestDataPerModule.Add("Modules.Adjust.AdjustAnalyticsServiceImplementor", SamplingAbTestData());
    samplingTestDataPerModule.Add("Modules.AppsFlyer.AppsFlyerAnalyticsServiceImplementor", SamplingAbTestData());
    // Added last, once `reporting` is complete. The key is a `string_view`, so it is turned into a
    // `std::string` explicitly.
    samplingTestDataPerModule.Add(std::string(kReportingService), reporting);
}

// The values set in the constructor are not listed here as fields; the description relies on the
// base for them.
void KelpSamplingAbTestData::Describe(TypeBuilder<KelpSamplingAbTestData>& type) {
    type.Base<ModulesSamplingAbTestData>();
    type.Constructor<>();
}

// Unlike the other four classes described here, this one names no base, so its two fields are its
// whole description.
void InGameAbTestData::Describe(TypeBuilder<InGameAbTestData>& type) {
    type.Constructor<>();
    type.Field("testData", &InGameAbTestData::testData);
    type.Field("testBool", &InGameAbTestData::testBool);
}

} // namespace yard

/*
 * Supplies the default contents of the A/B test records and the names under which their fields are
 * described. The sampling defaults build on each other: the event table fills every new
 * SamplingAbTestData, and ModulesSamplingAbTestData holds one such record per analytics service.
 */
#include "framework/abstraction/AbTestRecords.h"

#include "engine/reflect/TypeBuilder.h"

namespace yard {
namespace {

// Default list of events subject to sampling. The ad prefixes do not cover the same steps: the
// expire events stand under one prefix and the try_show events under two, so an event added for
// one is not implied for the others.
constexpr const char* kSampledEvents[] = {
    "mopub_interstitial_availability_check",
    "sublevel_finish",
    "sublevel_start",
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
    "af_mopub_video_reward",
    "sessions_count_3",
    "sessions_count_10",
    "sessions_count_15",
    "sessions_count_20",
    "sessions_count_30",
    "chests9_finish",
    "chest_finish",
    "lottery_finish",
    "upgrade_purchased",
    "collection_open_by_button",
    "collection_item_selected",
    "piggy_bank_finish",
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
    "huawei_interstitial_availability_check",
    "huawei_interstitial_request",
    "huawei_interstitial_answer",
    "huawei_video_request",
    "huawei_video_answer",
    "huawei_interstitial_show",
    "huawei_video_show",
    "huawei_video_availability_check",
    "huawei_interstitial_click",
    "huawei_video_click",
    "huawei_banner_availability_check",
    "huawei_banner_show",
    "huawei_banner_click",
    "af_huawei_video_reward_placement_show",
    "af_huawei_video_reward",
    "huawei_interstitial_close",
    "huawei_video_close",
};

} // namespace

// The quoted names are separate from the members and start with a capital. Renaming a member
// leaves its quoted name as it was.
void RemoteAvailabilityAbTestData::Describe(TypeBuilder<RemoteAvailabilityAbTestData>& type) {
    type.Field("IsApplicationEnabled", &RemoteAvailabilityAbTestData::isApplicationEnabled);
    type.Field("IsAppsflyerInitializationEnabled", &RemoteAvailabilityAbTestData::isAppsflyerInitializationEnabled);
}

// Copies the table into strings of its own, so a record can change or clear its list without
// touching the others.
SamplingAbTestData::SamplingAbTestData() : samplingDropEvents(std::begin(kSampledEvents), std::end(kSampledEvents)) {}

void SamplingAbTestData::Describe(TypeBuilder<SamplingAbTestData>& type) {
    type.Field("SamplingDropPercent", &SamplingAbTestData::samplingDropPercent);
    type.Field("SamplingDropEvents", &SamplingAbTestData::samplingDropEvents);
}

ModulesSamplingAbTestData::ModulesSamplingAbTestData() {
    // A new record already has 95 percent and the full event list, so both are reset to get one
    // that drops nothing.
    SamplingAbTestData unsampled;
    unsampled.samplingDropPercent = 0;
    unsampled.samplingDropEvents.clear();

    // The keys are plain text, so the compiler will not notice if a service class is renamed and
    // its key is not.
    samplingTestDataPerModule.Add("Modules.Adjust.AdjustAnalyticsServiceImplementor", SamplingAbTestData());
    samplingTestDataPerModule.Add("Modules.AppsFlyer.AppsFlyerAnalyticsServiceImplementor", SamplingAbTestData());
    samplingTestDataPerModule.Add("Modules.Firebase.FirebaseAnalyticsServiceImplementor", unsampled);
}

void ModulesSamplingAbTestData::Describe(TypeBuilder<ModulesSamplingAbTestData>& type) {
    type.Field("IsSamplingMigrationAllowed", &ModulesSamplingAbTestData::isSamplingMigrationAllowed);
    type.Field("SamplingTestDataPerModule", &ModulesSamplingAbTestData::samplingTestDataPerModule);
}

void AbTestPopupData::Describe(TypeBuilder<AbTestPopupData>& type) {
    // A property, not a field, because the target is held as a parsed Version: reading turns it
    // into text and writing parses it, so malformed text throws. The current version is not
    // described; at its default of 1.0 against a target of 14.5, IsShowGdprPopup is true.
    type.Property("AttPopupTargetIosVersion", &AbTestPopupData::AttPopupTargetIosVersion,
                  &AbTestPopupData::SetAttPopupTargetIosVersion);
}

} // namespace yard

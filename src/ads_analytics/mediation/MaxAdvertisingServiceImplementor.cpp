/*
 * Runs banner, interstitial and rewarded adverts over the mediation and reports their requests,
 * answers, shows and earnings to the game's advert events. The service makes one module for each
 * format that the settings allow, and each module subscribes to its format's events as it is made.
 * A module loads an advert, notes the times for its delays, and loads the next one when an advert
 * is hidden or fails; failed loads wait longer each time. The settings are looked up afresh for
 * each use and may be absent, in which case unit names are empty and the service reports failure.
 */
#include "ads_analytics/mediation/MaxAdvertisingServiceImplementor.h"

#include <algorithm>
#include <cmath>

#include "ads_analytics/mediation/WuxMaxManager.h"
#include "ads_analytics/mediation/WuxMaxSettings.h"
#include "engine/core/Clock.h"
#include "engine/core/Json.h"
#include "engine/core/PerRun.h"
#include "engine/core/Strings.h"
#include "engine/core/Version.h"
#include "engine/reflect/TypeBuilder.h"
#include "framework/logging/CustomDebug.h"
#include "framework/scheduler/Scheduler.h"

namespace yard {
namespace {

constexpr int kMaxRetryExponent = 6;

// Gives null rather than asking for an instance that doesn't exist, so callers have to check the
// result.
std::shared_ptr<WuxMaxSettings> Settings() {
    return WuxMaxSettings::DoesInstanceExist() ? WuxMaxSettings::SharedInstance() : nullptr;
}

// Takes a pointer to the settings field, so that one lookup serves every format:
// UnitOf(&WuxMaxSettings::BannerId) gives the banner's unit, or an empty string without settings.
std::string UnitOf(std::string WuxMaxSettings::*unit) {
    const auto settings = Settings();
    return settings ? (*settings).*unit : std::string();
}

IAdMediation& Mediation() {
    return IAdMediation::Current();
}

std::string ErrorText(const MediationError& error) {
    return error.message + " Info: " + error.loadFailureInfo;
}

/// Milliseconds, half to even.
int RoundedMilliseconds(TimeSpan span) {
    // nearbyint follows the current rounding mode, which is to even by default: 2.5 becomes 2 and
    // 3.5 becomes 4.
    return static_cast<int>(std::nearbyint(span.TotalMilliseconds()));
}

// Shared by WuxMaxManager, which keeps the consent here, and MaxUtils, which keeps the version.
// Consent reads as refused until it is set, and the version is empty until MaxUtils::Initialize
// has run.
struct ManagerState {
    bool hasUserConsent = false;
    std::string appVersion;
};

} // namespace

const std::vector<std::string>& WuxMaxSettings::DefaultAdapters() {
    static const std::vector<std::string> adapters{
        "ByteDanceAdapter", "FacebookAdapter",     "FyberAdapter",       "GoogleAdapter",   "IronSourceAdapter",
        "MintegralAdapter", "ExtraNetworkAdapter", "VungleAdapter",      "AdColonyAdapter", "GoogleAdManagerAdapter",
        "HyprMXAdapter",    "InMobiAdapter",       "OguryPresageAdapter"};
    return adapters;
}

// The strings are the names by which the type description knows the fields. They don't follow a
// renamed member by themselves.
void WuxMaxSettings::Describe(TypeBuilder<WuxMaxSettings>& type) {
    type.Base<Asset>();
    type.Field("SdkKey", &WuxMaxSettings::SdkKey);
    type.Field("AmazonAppId", &WuxMaxSettings::AmazonAppId);
    type.Field("IsBannerEnabled", &WuxMaxSettings::IsBannerEnabled);
    type.Field("BannerId", &WuxMaxSettings::BannerId);
    type.Field("AmazonBannerSlotId", &WuxMaxSettings::AmazonBannerSlotId);
    type.Field("IsInterstitialEnabled", &WuxMaxSettings::IsInterstitialEnabled);
    type.Field("InterstitialId", &WuxMaxSettings::InterstitialId);
    type.Field("AmazonInterstitialSlotId", &WuxMaxSettings::AmazonInterstitialSlotId);
    type.Field("IsRewardedEnabled", &WuxMaxSettings::IsRewardedEnabled);
    type.Field("RewardedId", &WuxMaxSettings::RewardedId);
    type.Field("AmazonRewardedSlotId", &WuxMaxSettings::AmazonRewardedSlotId);
    type.Field("BannerPosition", &WuxMaxSettings::BannerPosition);
    type.Field("PhoneBannerWidth", &WuxMaxSettings::PhoneBannerWidth);
    type.Field("TabletBannerWidth", &WuxMaxSettings::TabletBannerWidth);
    type.Field("EnableAdaptiveBanners", &WuxMaxSettings::EnableAdaptiveBanners);
    type.Field("ForceBanners", &WuxMaxSettings::ForceBanners);
    type.Field("ShouldStopAutoRefreshOnAdExpand", &WuxMaxSettings::ShouldStopAutoRefreshOnAdExpand);
    type.Field("IsLduModeEnabled", &WuxMaxSettings::IsLduModeEnabled);
    type.Field("IsNonDefaultAdaptersInUse", &WuxMaxSettings::IsNonDefaultAdaptersInUse);
    type.Field("AdaptersOverride", &WuxMaxSettings::AdaptersOverride);
    type.Field("ConsentApiClasses", &WuxMaxSettings::ConsentApiClasses);
}

// The override replaces the default list instead of adding to it, so an empty override enables no
// adapter. Both branches are const lists, so the reference leads to the real list and not to a
// copy; it may not outlive the settings.
const std::vector<std::string>& WuxMaxSettings::EnabledAdapters() const {
    return IsNonDefaultAdaptersInUse ? AdaptersOverride : DefaultAdapters();
}

// Without settings no adapter counts as enabled, not even the default ones. The name has to match
// exactly, case included.
bool WuxMaxSettings::IsAdapterEnabled(const std::string& name) {
    const auto settings = Settings();
    if (!settings) return false;
    const auto& enabled = settings->EnabledAdapters();
    return std::ranges::find(enabled, name) != enabled.end();
}

namespace WuxMaxManager {

bool HasUserConsent() {
    return PerRun<ManagerState>().hasUserConsent;
}

// Only records the answer for HasUserConsent. MaxAdvertisingServiceImplementor::SetUserConsent is
// what also tells the mediation.
void SetUserConsent(bool isConsentAvailable) {
    Log::Info("[SetUserConsent] WuxMaxManager isConsentAvailable: {}", strings::FormatBool(isConsentAvailable));
    PerRun<ManagerState>().hasUserConsent = isConsentAvailable;
}

void ShowMediationDebugger() {
    Mediation().ShowDebugger();
}

} // namespace WuxMaxManager

namespace MaxUtils {

void Initialize() {
    PerRun<ManagerState>().appVersion = std::string(ProgramVersion());
}

// The country and the user segment are read from the mediation at the time of the report, and the
// version from the state that MaxUtils::Initialize filled. The format comes from the module and
// the rest from the advert.
std::string GetRevenueInfo(AdModule module, const MediatedAd& ad) {
    const Json info{{"ad_format", EnumName(module)},
                    {"country_code", Mediation().Configuration().countryCode},
                    {"id", ad.creativeId},
                    {"max_ad_unit_id", ad.unitId},
                    {"network_name", ad.networkName},
                    {"revenue", strings::FormatDouble(ad.revenue)},
                    {"placement", ad.placement},
                    {"network_placement", ad.networkPlacement},
                    {"app_version", PerRun<ManagerState>().appVersion},
                    {"user_segment", Mediation().UserSegment()},
                    {"waterfall_info_name", ad.waterfallName},
                    {"waterfall_info_test_name", ad.waterfallTestName}};
    return info.dump();
}

} // namespace MaxUtils

// Both dates start at construction, so a delay asked for before the first request or answer counts
// from there.
MaxModuleState::MaxModuleState() : requestDate(Clock::Now()), responseDate(Clock::Now()) {}

int MaxModuleState::ResponseDelay() const {
    return RoundedMilliseconds(Clock::Now() - requestDate);
}

// Counts from the last load's answer, successful or not, so it includes the time an advert lay
// ready before it was shown.
int MaxModuleState::ShowDelay() const {
    return RoundedMilliseconds(Clock::Now() - responseDate);
}

// Two to the power of the failures in a row, with the exponent capped: 3 failures give 8 seconds,
// and 9 are cut to 6 and give 64. OnLoadFailed counts the failure first, so the wait is never
// shorter than 2 seconds there.
float MaxModuleState::RetryDelay() const {
    return std::pow(2.0f, static_cast<float>(std::min(kMaxRetryExponent, retryAttempt)));
}

template <class Format, class Self>
MaxModuleImplementor<Format, Self>::MaxModuleImplementor(MaxAdvertisingServiceImplementor& service, AdFormat format)
    : Format(service) {
    // Only the events that all three formats handle are subscribed here. The constructors of the
    // formats add the rest, since a banner, for one, reports its own showing and hiding.
    AdFormatEvents& events = Mediation().Events(format);
    events.loaded += {this, &MaxModuleImplementor::OnLoaded};
    events.loadFailed += {this, &MaxModuleImplementor::OnLoadFailed};
    events.clicked += {this, &MaxModuleImplementor::OnClicked};
}

template <class Format, class Self>
void MaxModuleImplementor<Format, Self>::OnLoaded(const MediatedAd& ad) {
    _isAvailable = true;
    _state.responseDate = Clock::Now();
    // A success ends the row of failures, so the next one waits 2 seconds again, however long the
    // last wait was.
    _state.retryAttempt = 0;
    // The call needs `this->` because the base class depends on a template parameter, and a plain
    // name wouldn't be looked up there.
    this->Invoke_OnAdRespond(_state.ResponseDelay(), AdActionResultType::Success, "", ad.unitId, ad.networkName);
}

template <class Format, class Self>
void MaxModuleImplementor<Format, Self>::OnLoadFailed(const MediatedAd& ad, const MediationError& error) {
    _state.responseDate = Clock::Now();
    // Has to come before RetryDelay below, which works from the new count.
    ++_state.retryAttempt;
    Self& self = static_cast<Self&>(*this);
    // kLoad points to a member of the format's own class, so the delegate needs the object as
    // Self. The cast holds because each format passes itself as Self.
    Scheduler::Instance().CallMethodWithDelay(this, {&self, Self::kLoad}, _state.RetryDelay());
    this->Invoke_OnAdRespond(_state.ResponseDelay(), AdActionResultType::Error, ErrorText(error), ad.unitId, "");
}

// Reached only from the formats that subscribe to `displayed`, the interstitial and the rewarded
// advert.
template <class Format, class Self>
void MaxModuleImplementor<Format, Self>::OnDisplayed(const MediatedAd& ad) {
    this->Invoke_OnAdShow(AdActionResultType::Success, _state.ShowDelay(), "", ad.unitId);
}

template <class Format, class Self>
void MaxModuleImplementor<Format, Self>::OnDisplayFailed(const MediatedAd& ad, const MediationError& error) {
    // The next load is requested before the failure is reported. LoadInterstitial and
    // LoadRewardedAd renew the request date but not the answer's, from which ShowDelay below
    // counts.
    Load();
    this->Invoke_OnAdShow(AdActionResultType::Error, _state.ShowDelay(), ErrorText(error), ad.unitId);
}

template <class Format, class Self>
void MaxModuleImplementor<Format, Self>::OnClicked(const MediatedAd& ad) {
    this->Invoke_OnAdClick(ad.unitId);
}

template <class Format, class Self>
void MaxModuleImplementor<Format, Self>::ReportRevenue(const MediatedAd& ad) {
    this->Invoke_OnImpressionDataReceive(MaxUtils::GetRevenueInfo(this->Module(), ad), ad.unitId,
                                         static_cast<float>(ad.revenue));
}

// The bodies of the template's members are in this file alone, so they are instantiated here for
// each format. A format added elsewhere needs a line of its own, after the definitions above.
template class MaxModuleImplementor<InterstitialModuleImplementor, MaxInterstitialModuleImplementor>;
template class MaxModuleImplementor<RewardedVideoModuleImplementor, MaxRewardedAdModuleImplementor>;
template class MaxModuleImplementor<BannerModuleImplementor, MaxBannerModuleImplementor>;

MaxInterstitialModuleImplementor::MaxInterstitialModuleImplementor(MaxAdvertisingServiceImplementor& service)
    : MaxModuleImplementor(service, AdFormat::Interstitial) {
    AdFormatEvents& events = Mediation().Events(AdFormat::Interstitial);
    events.displayed += {this, &MaxInterstitialModuleImplementor::OnDisplayed};
    events.hidden += {this, &MaxInterstitialModuleImplementor::OnHidden};
    events.displayFailed += {this, &MaxInterstitialModuleImplementor::OnDisplayFailed};
    events.revenuePaid += {this, &MaxInterstitialModuleImplementor::OnRevenuePaid};
}

void MaxInterstitialModuleImplementor::LoadInterstitial() {
    // The flag goes down and the date is taken before the call to the mediation, so that even an
    // immediate answer finds both in place: OnLoaded raises the flag and measures from this date.
    _isAvailable = false;
    _state.requestDate = Clock::Now();
    const std::string unit = UnitOf(&WuxMaxSettings::InterstitialId);
    Log::Info("[MaxInterstitialModuleImplementor - LoadInterstitial] {}", unit);
    Mediation().Load(AdFormat::Interstitial, unit);
    Invoke_OnAdRequested(unit);
}

// Goes straight to the mediation. A caller who needs to know whether an advert is ready asks
// IsInterstitialAvailable first.
void MaxInterstitialModuleImplementor::ShowInterstitial(const std::string& placement) {
    Mediation().Show(AdFormat::Interstitial, UnitOf(&WuxMaxSettings::InterstitialId), placement);
}

// An interstitial gives no reward, so its closing is reported as Skip each time. The next advert
// is requested first, which means listeners hear of the closing with a new load under way.
void MaxInterstitialModuleImplementor::OnHidden(const MediatedAd& ad) {
    LoadInterstitial();
    Invoke_OnAdHide(AdActionResultType::Skip, "", ad.unitId);
}

void MaxInterstitialModuleImplementor::OnRevenuePaid(const MediatedAd& ad) {
    Log::Info("---> Inter1 revenue paid {}", strings::FormatDouble(ad.revenue));
    ReportRevenue(ad);
}

MaxRewardedAdModuleImplementor::MaxRewardedAdModuleImplementor(MaxAdvertisingServiceImplementor& service)
    : MaxModuleImplementor(service, AdFormat::Rewarded) {
    AdFormatEvents& events = Mediation().Events(AdFormat::Rewarded);
    events.displayed += {this, &MaxRewardedAdModuleImplementor::OnDisplayed};
    events.revenuePaid += {this, &MaxRewardedAdModuleImplementor::OnRevenuePaid};
    events.hidden += {this, &MaxRewardedAdModuleImplementor::OnHidden};
    events.displayFailed += {this, &MaxRewardedAdModuleImplementor::OnDisplayFailed};
    events.rewarded += {this, &MaxRewardedAdModuleImplementor::OnRewarded};
}

// Runs from Initialize, after each closing or failed showing, and again from the scheduler after a
// failed load. As with the interstitial, the flag and the date are set before the mediation is
// called.
void MaxRewardedAdModuleImplementor::LoadRewardedAd() {
    _isAvailable = false;
    _state.requestDate = Clock::Now();
    const std::string unit = UnitOf(&WuxMaxSettings::RewardedId);
    Mediation().Load(AdFormat::Rewarded, unit);
    Invoke_OnAdRequested(unit);
}

void MaxRewardedAdModuleImplementor::ShowVideo(const std::string& placement) {
    const std::string unit = UnitOf(&WuxMaxSettings::RewardedId);
    Log::Info("[MaxRewardedAdModuleImplementor - ShowVideo] {}", unit);
    // Cleared before the video starts, or a reward from the last showing would make OnHidden keep
    // quiet about a video that was skipped.
    _isWatched = false;
    Mediation().Show(AdFormat::Rewarded, unit, placement);
}

// The reward itself counts as the successful end of the video and is reported here, without
// waiting for the advert to close.
void MaxRewardedAdModuleImplementor::OnRewarded(const MediatedAd& ad) {
    _isWatched = true;
    Invoke_OnAdHide(AdActionResultType::Success, "", ad.unitId);
}

void MaxRewardedAdModuleImplementor::OnHidden(const MediatedAd& ad) {
    LoadRewardedAd();
    // Skip is reported only if no reward came. When the reward arrives before the closing, a
    // showing thus gives one report: Success for a watched video, Skip for one closed early.
    if (!_isWatched) Invoke_OnAdHide(AdActionResultType::Skip, "", ad.unitId);
}

void MaxRewardedAdModuleImplementor::OnRevenuePaid(const MediatedAd& ad) {
    Log::Info("---> Rewarded1 revenue {}", strings::FormatDouble(ad.revenue));
    ReportRevenue(ad);
}

MaxBannerModuleImplementor::MaxBannerModuleImplementor(MaxAdvertisingServiceImplementor& service)
    : MaxModuleImplementor(service, AdFormat::Banner) {
    // No event for showing or hiding is taken here, because ShowBanner and HideBanner send those
    // reports themselves when called.
    Mediation().Events(AdFormat::Banner).revenuePaid += {this, &MaxBannerModuleImplementor::OnRevenuePaid};
}

int MaxBannerModuleImplementor::BannerWidth() {
    const auto settings = Settings();
    const bool isTablet = Mediation().IsTablet();
    // Without settings the widths are fixed: 728 on a tablet and 320 otherwise.
    if (!settings) return isTablet ? 728 : 320;
    return isTablet ? settings->TabletBannerWidth : settings->PhoneBannerWidth;
}

// Unlike the width, the height can't be changed in the settings and depends on the device alone.
int MaxBannerModuleImplementor::BannerHeight() {
    return Mediation().IsTablet() ? 90 : 50;
}

void MaxBannerModuleImplementor::LoadBanner() {
    _isAvailable = false;
    const std::string unit = UnitOf(&WuxMaxSettings::BannerId);
    Log::Info("[MaxBannerModuleImplementor - LoadBanner] {}", unit);
    _state.requestDate = Clock::Now();
    const auto settings = Settings();
    IAdMediation& mediation = Mediation();
    // A width of zero or less in the settings sends no width, which leaves the choice to the
    // mediation.
    if (BannerWidth() > 0) mediation.SetBannerWidth(unit, BannerWidth());
    // The mediation takes these switches as text. Without settings the fallback decides, so the
    // calls below send "false", "false" and "true".
    const auto flag = [&](bool WuxMaxSettings::*member, bool fallback) {
        return (settings ? (*settings).*member : fallback) ? "true" : "false";
    };
    mediation.SetBannerParameter(unit, "adaptive_banner", flag(&WuxMaxSettings::EnableAdaptiveBanners, false));
    mediation.SetBannerParameter(unit, "force_banner", flag(&WuxMaxSettings::ForceBanners, false));
    mediation.SetBannerParameter(unit, "should_stop_auto_refresh_on_ad_expand",
                                 flag(&WuxMaxSettings::ShouldStopAutoRefreshOnAdExpand, true));
    // Comes last, once the width and the switches have been set for the unit. A failed load leads
    // back to this method after the back-off, so these steps run again for each retry.
    mediation.CreateBanner(unit, settings ? settings->BannerPosition : BannerPlace::BottomCenter);
}

// The placement is ignored. The showing is reported as a success at once, with the delay since the
// last load's answer, or since the module was made if none has come.
void MaxBannerModuleImplementor::ShowBanner(const std::string&) {
    const std::string unit = UnitOf(&WuxMaxSettings::BannerId);
    Mediation().ShowBanner(unit);
    Invoke_OnAdShow(AdActionResultType::Success, _state.ShowDelay(), "", unit);
}

void MaxBannerModuleImplementor::HideBanner() {
    const std::string unit = UnitOf(&WuxMaxSettings::BannerId);
    Mediation().HideBanner(unit);
    Invoke_OnAdHide(AdActionResultType::Success, "", unit);
}

void MaxBannerModuleImplementor::OnRevenuePaid(const MediatedAd& ad) {
    ReportRevenue(ad);
}

// The formats are chosen once, here. Initialize loads only the modules that exist, so the settings
// have to be there before the service is made; a format enabled later gets no module.
MaxAdvertisingServiceImplementor::MaxAdvertisingServiceImplementor() {
    const auto settings = Settings();
    if (!settings) {
        Log::Error("[MaxAdvertisingServiceImplementor] Need WuxMaxSettings to init Max");
        return;
    }
    if (settings->IsBannerEnabled && !settings->BannerId.empty()) {
        // Kept twice, in the list handed out as event sources and under its own type, which
        // Initialize needs to call LoadBanner. A format left out has a null pointer and no
        // subscriptions.
        _banner = std::make_shared<MaxBannerModuleImplementor>(*this);
        _modules.push_back(_banner);
    }
    if (settings->IsInterstitialEnabled && !settings->InterstitialId.empty()) {
        _interstitial = std::make_shared<MaxInterstitialModuleImplementor>(*this);
        _modules.push_back(_interstitial);
    }
    if (settings->IsRewardedEnabled && !settings->RewardedId.empty()) {
        _rewarded = std::make_shared<MaxRewardedAdModuleImplementor>(*this);
        _modules.push_back(_rewarded);
    }
}

void MaxAdvertisingServiceImplementor::Describe(TypeBuilder<MaxAdvertisingServiceImplementor>&) {}

// Consent goes to two places: the record that HasUserConsent reads, and the mediation itself.
void MaxAdvertisingServiceImplementor::SetUserConsent(bool isConsentAvailable) {
    Log::Info("[SetUserConsent] MaxAdvertisingServiceImplementor isConsentAvailable: {}",
              strings::FormatBool(isConsentAvailable));
    WuxMaxManager::SetUserConsent(isConsentAvailable);
    Mediation().SetConsent(isConsentAvailable);
}

void MaxAdvertisingServiceImplementor::Initialize() {
    Log::Info("[max.ads] initialize");
    const auto settings = Settings();
    // Without an SDK key nothing is requested and the service reports Failed, as it does without
    // settings; the two cases differ only in the log.
    if (settings && !settings->SdkKey.empty()) {
        if (_interstitial) _interstitial->LoadInterstitial();
        if (_rewarded) _rewarded->LoadRewardedAd();
        if (_banner) _banner->LoadBanner();
        // Success means that the loads have been requested, not that an advert has arrived. A load
        // that fails later is left to the module's retries and doesn't change this result.
        OnServiceInitialized(*this, InitializationStatus::Success);
        return;
    }
    if (settings) {
        Log::Error("[MaxAdvertisingServiceImplementor - Initialize] no SdkKey specified in WuxMaxSettings");
    } else {
        Log::Error("[MaxAdvertisingServiceImplementor - Initialize] Need WuxMaxSettings asset to init Max");
    }
    OnServiceInitialized(*this, InitializationStatus::Failed);
}

} // namespace yard

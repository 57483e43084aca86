/*
 * Moves a show request from the caller to one advertising service and brings the outcome back.
 * Initialize takes the first fitting implementor of a service and subscribes to it at once, but
 * the service joins the list that show calls search only when it reports a successful start. A
 * show call stores the callback and sets _isShowing before it calls the implementor, whose events
 * return through the Invoke_ methods to the controller's handlers. These report to the tracker,
 * log, raise the controller's own events and release the callback. No lock guards this state: keep
 * to one thread.
 */
#include "ads_analytics/ads/AdControllers.h"

#include <fmt/format.h>

#include "ads_analytics/ads/AdPlacements.h"
#include "ads_analytics/analytics/CommonEvents.h"
#include "engine/core/Clock.h"
#include "engine/reflect/TypeBuilder.h"
#include "framework/helpers/Errors.h"
#include "framework/ioc/Services.h"
#include "framework/logging/CustomDebug.h"
#include "framework/state/CustomPlayerPrefs.h"

namespace yard {
namespace {

// OnRespond, AdvertisingService_OnAdShow and OnClick compare this with ServiceName() and send no
// analytics on a match. Skipping the show report also leaves WatchedInterstitialCounter where it
// was, so these adverts use up no attempt number. Logging and the relayed events go on as for
// other services.
constexpr const char* kCrossPromoServiceName = "crosspromo";

} // namespace

// Each Invoke_ method puts the service and the format in front of the implementor's own arguments,
// so one handler can serve several services and tell them apart.
void EventAdsImplementor::Invoke_OnImpressionDataReceive(Text impressionJsonData, Text adIdentifier, float revenue) {
    OnImpressionDataReceive(AdvertisingService(), Module(), impressionJsonData, adIdentifier, revenue);
}

void EventAdsImplementor::Invoke_OnAdRequested(Text adIdentifier) {
    OnAdRequested(AdvertisingService(), Module(), adIdentifier);
}

void EventAdsImplementor::Invoke_OnAdRespond(int delay, AdActionResultType responseResultType, Text errorDescription,
                                             Text adIdentifier, Text networkName) {
    OnAdRespond(AdvertisingService(), Module(), delay, responseResultType, errorDescription, adIdentifier, networkName);
}

// The result comes before the delay here, while OnAdRespond has the delay first.
void EventAdsImplementor::Invoke_OnAdShow(AdActionResultType responseResultType, int delay, Text errorDescription,
                                          Text adIdentifier) {
    OnAdShow(AdvertisingService(), Module(), responseResultType, delay, errorDescription, adIdentifier);
}

void EventAdsImplementor::Invoke_OnAdHide(AdActionResultType responseResultType, Text errorDescription,
                                          Text adIdentifier) {
    OnAdHide(AdvertisingService(), Module(), responseResultType, errorDescription, adIdentifier);
}

void EventAdsImplementor::Invoke_OnAdClick(Text adIdentifier) {
    OnAdClick(AdvertisingService(), Module(), adIdentifier);
}

void EventAdsImplementor::Invoke_OnAdExpire(int delay, Text adIdentifier) {
    OnAdExpire(AdvertisingService(), Module(), delay, adIdentifier);
}

// These names go into the analytics reports, while the log lines use EnumName. A format without a
// case of its own becomes "None".
std::string AdAnalyticsTracker::AdType(AdModule module) {
    switch (module) {
        case AdModule::Banner: return "banner";
        case AdModule::Interstitial: return "interstitial";
        case AdModule::RewardedVideo: return "video";
        default: return "None";
    }
}

// Gives the number of the attempt in progress, not of adverts already watched, since both counters
// start at 1. A banner has no number and gets 0.
int AdAnalyticsTracker::GetAdCounterByModule(AdModule module) const {
    if (module == AdModule::RewardedVideo) return WatchedRewardVideoCounter;
    if (module == AdModule::Interstitial) return WatchedInterstitialCounter;
    return 0;
}

// Closes the current attempt. SendAdShow calls it after its report, and ShowFullScreen calls it
// for a refused attempt, except when no service has started. Banners match neither line.
void AdAnalyticsTracker::UpdateAdCounterByModule(AdModule module) {
    if (module == AdModule::RewardedVideo) ++WatchedRewardVideoCounter;
    if (module == AdModule::Interstitial) ++WatchedInterstitialCounter;
}

void AdAnalyticsTracker::SendAdRequested(IAdvertisingService& service, AdModule module, const std::string& adId) {
    // Banners are left out of the request, response, expiry and availability reports, but their
    // impressions, shows and clicks are sent.
    if (module == AdModule::Banner) return;
    CommonEvents::SendAdRequest(service.ServiceName(), AdType(module), adId, GetAdCounterByModule(module));
}

void AdAnalyticsTracker::SendAdRespond(IAdvertisingService& service, AdModule module, int delay,
                                       AdActionResultType result, const std::string& error, const std::string& adId) {
    if (module == AdModule::Banner) return;
    CommonEvents::SendAdRespond(service.ServiceName(), AdType(module), delay, EnumName(result), error, adId,
                                GetAdCounterByModule(module));
}

// Sent for banners as well. The format is not part of this report, hence the unnamed parameter.
void AdAnalyticsTracker::SendImpressionDataReceive(IAdvertisingService& service, AdModule, const std::string& json,
                                                   const std::string& adId, float revenue) {
    CommonEvents::SendImpressionData(service.ServiceName(), json, adId, revenue);
}

void AdAnalyticsTracker::SendAdShow(IAdvertisingService& service, AdModule module, AdActionResultType result, int delay,
                                    const std::string& error, const std::string& adId, const std::string& placement) {
    // The report must read the counter before UpdateAdCounterByModule moves it. With a fresh
    // tracker, the availability check and the show of the first video both carry 1, and the second
    // attempt carries 2.
    CommonEvents::SendAdShow(service.ServiceName(), AdType(module), EnumName(result), delay, error, adId, placement,
                             GetAdCounterByModule(module));
    const auto settings = Services::AdvertisingManagerSettings();
    if (settings && settings->ShouldSendMarketingOptimizationEvents())
        CommonEvents::SendAdShowOptimizationEvent(module);
    // Runs for a failed show too, so an Error uses up its number just as a Success does.
    UpdateAdCounterByModule(module);
}

void AdAnalyticsTracker::SendAdClick(IAdvertisingService& service, AdModule module, const std::string& adId,
                                     const std::string& placement) {
    CommonEvents::SendAdClick(service.ServiceName(), AdType(module), adId, placement);
}

void AdAnalyticsTracker::SendAdExpire(IAdvertisingService& service, AdModule module, int delay,
                                      const std::string& adId) {
    if (module == AdModule::Banner) return;
    CommonEvents::SendAdExpire(service.ServiceName(), AdType(module), delay, adId);
}

void AdAnalyticsTracker::SendAdAvailabilityCheck(IAdvertisingService& service, AdModule module, bool available,
                                                 const std::string& placement, const std::string& description) {
    if (module == AdModule::Banner) return;
    CommonEvents::SendAdAvailabilityCheck(service.ServiceName(), AdType(module), available, placement, description,
                                          GetAdCounterByModule(module));
}

// An empty lastError is allowed; ShowFullScreen then adds nothing after its "NoAdAvailable_"
// prefix.
AdvertisingController::AdvertisingController(AdModule module, LastErrorSource lastError)
    : _module(module), _lastError(std::move(lastError)) {}

// Call this before the services start, because a service joins the list only through its
// OnServiceInitialized event. The tracker is kept as a plain pointer and must outlive the
// controller's use of it.
void AdvertisingController::Initialize(const AdServiceList& services, AdAnalyticsTracker& tracker) {
    _analyticsTracker = &tracker;
    for (const auto& service : services) {
        std::shared_ptr<EventAdsImplementor> first;
        // The first implementor that passes Accepts wins and the service's remaining modules are
        // not examined, so a service has at most one entry in this controller.
        for (const auto& module : service->SupportedAdsModules()) {
            auto implementor = std::dynamic_pointer_cast<EventAdsImplementor>(module);
            if (implementor && Accepts(*implementor)) {
                first = std::move(implementor);
                break;
            }
        }
        if (!first) continue;
        // The handler lives inside the service's own event, so a shared_ptr to the service
        // captured here would keep the service alive through itself. The implementor can be
        // captured strongly, because it points back to the service with a plain pointer.
        service->OnServiceInitialized +=
            {this, [this, weak = std::weak_ptr(service), first](ServicesInitialization::IInitializable&,
                                                                InitializationStatus status) {
                 if (const auto held = weak.lock()) OnServiceInitialized(held, first, status);
             }};
        // Subscribed before the service has started, so events raised during its start are relayed
        // as well.
        SubscribeOnServiceEvents(*first);
    }
}

// Services are appended in the order in which they succeed, and FindAvailable searches from the
// front, so an earlier start means preference. If B starts before A, B's advert is taken when both
// have one loaded, whatever their order in the list given to Initialize.
void AdvertisingController::OnServiceInitialized(std::shared_ptr<IAdvertisingService> service,
                                                 std::shared_ptr<EventAdsImplementor> implementor,
                                                 InitializationStatus status) {
    // A failed start keeps the subscription, so a later Success from the same service can still
    // add it.
    if (status != InitializationStatus::Success) return;
    // Dropping the handler after the first Success keeps a repeated report from adding the service
    // twice.
    service->OnServiceInitialized.RemoveOwner(this);
    // Growth can move the vector's storage, so pointers handed out by FindAvailable must not be
    // kept across a service start.
    _advertisingServiceInfos.push_back({std::move(service), std::move(implementor), ""});
}

void AdvertisingController::SubscribeOnServiceEvents(EventAdsImplementor& implementor) {
    implementor.OnImpressionDataReceive += {this, &AdvertisingController::OnImpression};
    implementor.OnAdRequested += {this, &AdvertisingController::OnRequested};
    implementor.OnAdRespond += {this, &AdvertisingController::OnRespond};
    // The member pointer dispatches virtually, so BannerController and CrossPromoController
    // receive this event in their own overrides.
    implementor.OnAdShow += {this, &AdvertisingController::AdvertisingService_OnAdShow};
    implementor.OnAdHide += {this, &AdvertisingController::OnHide};
    implementor.OnAdClick += {this, &AdvertisingController::OnClick};
    implementor.OnAdExpire += {this, &AdvertisingController::OnExpire};
}

// Leaves info on the chosen service, on the last one when none has an advert, and on null only
// when the list is empty. For A and B both without an advert it returns false with info at B,
// which gives the failure report a service to name.
bool AdvertisingController::FindAvailable(const AdvertisingServiceInfo*& info) {
    info = nullptr;
    for (const AdvertisingServiceInfo& candidate : _advertisingServiceInfos) {
        info = &candidate;
        if (IsLoaded(*candidate.controlledElement)) return true;
    }
    return false;
}

void AdvertisingController::SendAdAvailabilityCheck(const std::string& placement, bool available,
                                                    const AdvertisingServiceInfo* info,
                                                    const std::string& description) {
    // Without an entry there is no service or format to report, and before Initialize there is no
    // tracker.
    if (!info || !_analyticsTracker) return;
    _analyticsTracker->SendAdAvailabilityCheck(*info->advertisingService, info->controlledElement->Module(), available,
                                               placement, description);
}

// A refusal calls the new callback at once with NotAvailable and does not store it, so the
// callback of an advert on screen stays in place. Only an accepted show changes the controller's
// placement, callback and flag.
void AdvertisingController::ShowFullScreen(const std::string& placement, ResultCallback callback,
                                           const std::function<void(EventAdsImplementor&, const std::string&)>& show) {
    const AdvertisingServiceInfo* info = nullptr;
    // Searched even while an advert is showing, so that the refusal report below has a service to
    // name.
    const bool hasAd = FindAvailable(info);
    std::string description;
    if (_isShowing) {
        description = AdAvailabilityErrorType::AdIsShowing;
    } else if (_advertisingServiceInfos.empty()) {
        SendAdAvailabilityCheck(placement, false, nullptr, "NoAdServiceAvailable");
        if (callback) callback(AdActionResultType::NotAvailable);
        return;
    } else if (hasAd) {
        // All three must be set before show, because the implementor may raise events from inside
        // that call. If _isShowing were set afterwards, it would overwrite the false left by an
        // Error raised there, and later requests would be refused.
        _advertisingPlacement = placement;
        _advertisingResultCallback = std::move(callback);
        _isShowing = true;
        // Sent before show so that it carries the same attempt number as the show report that
        // follows.
        SendAdAvailabilityCheck(placement, true, info, "");
        show(*info->controlledElement, placement);
        return;
    } else {
        // Adds the last load error of the format: if the source gives "NoFill", the description is
        // "NoAdAvailable_NoFill".
        description = std::string("NoAdAvailable_") + (_lastError ? _lastError(_module) : std::string());
    }
    SendAdAvailabilityCheck(placement, false, info, description);
    // A refused attempt gets no show event to move the counter, so it is moved here, after the
    // report has used the number. If the check carried 3, the next attempt has 4.
    if (_analyticsTracker) _analyticsTracker->UpdateAdCounterByModule(_module);
    if (callback) callback(AdActionResultType::NotAvailable);
}

// Empties the slot first, so a stored callback runs at most once, and with none stored nothing
// happens. The show and hide handlers can therefore both call this for the same advert.
void AdvertisingController::Answer(AdActionResultType result) {
    // The callback may start the next advert, which keeps a callback of its own.
    if (ResultCallback callback = std::exchange(_advertisingResultCallback, nullptr)) callback(result);
}

void AdvertisingController::OnImpression(IAdvertisingService& service, AdModule module, const std::string& json,
                                         const std::string& adId, float revenue) {
    if (_analyticsTracker) _analyticsTracker->SendImpressionDataReceive(service, module, json, adId, revenue);
    CustomDebug::Log("On " + service.ServiceName() +
                     " ImpressionDataReceive: " + fmt::format("AdType = {}; AdId = {};", EnumName(module), adId));
}

void AdvertisingController::OnRequested(IAdvertisingService& service, AdModule module, const std::string& adId) {
    if (_analyticsTracker) _analyticsTracker->SendAdRequested(service, module, adId);
    CustomDebug::Log("On " + service.ServiceName() +
                     " AdRequested: " + fmt::format("AdType = {}; AdId = {}", EnumName(module), adId));
    OnAdRequested(module, adId, _advertisingPlacement);
}

void AdvertisingController::OnRespond(IAdvertisingService& service, AdModule module, int delay,
                                      AdActionResultType result, const std::string& error, const std::string& adId,
                                      const std::string& network) {
    // Only a success replaces the unit id; a failed load keeps the earlier one. A response that
    // arrives before the service is on the list finds no entry to update, but is still relayed.
    if (result == AdActionResultType::Success) {
        for (AdvertisingServiceInfo& info : _advertisingServiceInfos) {
            if (info.advertisingService.get() != &service) continue;
            info.unitId = adId;
            break;
        }
    }
    if (_analyticsTracker && service.ServiceName() != kCrossPromoServiceName) {
        _analyticsTracker->SendAdRespond(service, module, delay, result, error, adId);
    }
    CustomDebug::Log(fmt::format("On {} AdRespond: AdType = {}; ", service.ServiceName(), EnumName(module)) +
                     fmt::format("AdId = {}; Result = {}; ", adId, EnumName(result)) +
                     fmt::format("Error: {}; Delay = {}", error, delay));
    OnAdRespond(module, delay, result, error, adId, network);
}

// The base handler settles the callback for Error alone. For a full-screen advert, other results
// leave it stored until OnHide, so the caller hears once, at the end.
void AdvertisingController::AdvertisingService_OnAdShow(IAdvertisingService& service, AdModule module,
                                                        AdActionResultType result, int delay, const std::string& error,
                                                        const std::string& adId) {
    if (_analyticsTracker && service.ServiceName() != kCrossPromoServiceName) {
        _analyticsTracker->SendAdShow(service, module, result, delay, error, adId, _advertisingPlacement);
    }
    if (result == AdActionResultType::Error) {
        // Cleared before the callback runs, so a callback that asks for another advert is not
        // refused as AdIsShowing.
        _isShowing = false;
        Answer(AdActionResultType::Error);
    }
    CustomDebug::Log(fmt::format("On {} AdShow: AdType = {}; ", service.ServiceName(), EnumName(module)) +
                     fmt::format("AdId = {}; Result = {}; ", adId, EnumName(result)) +
                     fmt::format("Error: {}; Delay = {}", error, delay));
    OnAdShow(module, result, delay, error, adId, _advertisingPlacement);
}

void AdvertisingController::OnHide(IAdvertisingService& service, AdModule module, AdActionResultType result,
                                   const std::string& error, const std::string& adId) {
    // The flag falls before anyone is told, so IsShowing() is already false for OnAdHide listeners
    // and for the callback.
    _isShowing = false;
    CustomDebug::Log(fmt::format("On {} AdHide: AdType = {}; ", service.ServiceName(), EnumName(module)) +
                     fmt::format("AdId = {}; Result = {}; Error: {};", adId, EnumName(result), error));
    OnAdHide(module, result, error, adId);
    // The caller of a full-screen advert gets the result of the hide event, not of the show event.
    // A banner's callback is released at its show event, and then nothing is left to answer here.
    Answer(result);
}

void AdvertisingController::OnClick(IAdvertisingService& service, AdModule module, const std::string& adId) {
    if (_analyticsTracker && service.ServiceName() != kCrossPromoServiceName) {
        _analyticsTracker->SendAdClick(service, module, adId, _advertisingPlacement);
    }
    CustomDebug::Log(fmt::format("On {} AdClick: AdType = {}; ", service.ServiceName(), EnumName(module)) +
                     "AdId = " + adId + ";");
    OnAdClick(module, adId, _advertisingPlacement);
}

// An expiry is reported and logged but not relayed, as the controller has no event of its own for
// it. The service's entry stays in the list.
void AdvertisingController::OnExpire(IAdvertisingService& service, AdModule module, int delay,
                                     const std::string& adId) {
    if (_analyticsTracker) _analyticsTracker->SendAdExpire(service, module, delay, adId);
    CustomDebug::Log("On " + service.ServiceName() +
                     " AdExpire: " + fmt::format("AdType = {}; AdId = {}; Delay = {}", EnumName(module), adId, delay));
}

// Tests the type and not Module(): a CrossPromoModuleImplementor answers Interstitial too, but
// does not derive from InterstitialModuleImplementor and so is turned away here.
bool InterstitialController::Accepts(const EventAdsImplementor& implementor) const {
    return dynamic_cast<const InterstitialModuleImplementor*>(&implementor) != nullptr;
}

// The static_cast relies on Accepts, since only implementors that passed it enter the list. The
// same holds for the casts in the other controllers.
bool InterstitialController::IsLoaded(EventAdsImplementor& implementor) {
    return static_cast<InterstitialModuleImplementor&>(implementor).IsInterstitialAvailable();
}

void InterstitialController::ShowInterstitial(const std::string& placement, ResultCallback callback) {
    ShowFullScreen(placement, std::move(callback), [](EventAdsImplementor& implementor, const std::string& at) {
        static_cast<InterstitialModuleImplementor&>(implementor).ShowInterstitial(at);
    });
}

void InterstitialController::HideInterstitial(ResultCallback callback) {
    _isShowing = false;
    if (callback) callback(AdActionResultType::Error);
    throw NotImplementedError("HideInterstitial method for IInterstitial not implemented");
}

bool RewardedVideoController::Accepts(const EventAdsImplementor& implementor) const {
    return dynamic_cast<const RewardedVideoModuleImplementor*>(&implementor) != nullptr;
}

bool RewardedVideoController::IsLoaded(EventAdsImplementor& implementor) {
    return static_cast<RewardedVideoModuleImplementor&>(implementor).IsVideoAvailable();
}

// Only the show step is particular to this format; refusals, state and reports are those of
// ShowFullScreen.
void RewardedVideoController::ShowVideo(const std::string& placement, ResultCallback callback) {
    ShowFullScreen(placement, std::move(callback), [](EventAdsImplementor& implementor, const std::string& at) {
        static_cast<RewardedVideoModuleImplementor&>(implementor).ShowVideo(at);
    });
}

void RewardedVideoController::HideRewardedVideo(ResultCallback callback) {
    _isShowing = false;
    if (callback) callback(AdActionResultType::Error);
    throw NotImplementedError("HideRewardedVideo method for IRewardedVideo not implemented");
}

bool BannerController::Accepts(const EventAdsImplementor& implementor) const {
    return dynamic_cast<const BannerModuleImplementor*>(&implementor) != nullptr;
}

bool BannerController::IsLoaded(EventAdsImplementor& implementor) {
    return static_cast<BannerModuleImplementor&>(implementor).IsBannerAvailable();
}

// Searches like FindAvailable, with the same meaning of info, but passes on a check for each
// service it looks at. If the first has no advert and the second has one, that makes one false
// check and one true check.
bool BannerController::IsBannerAvailable(const std::string& placement, const AdvertisingServiceInfo*& info) {
    info = nullptr;
    for (const AdvertisingServiceInfo& candidate : ServiceInfos()) {
        info = &candidate;
        const bool loaded = IsLoaded(*candidate.controlledElement);
        SendAdAvailabilityCheck(placement, loaded, info, loaded ? "" : "NoAdAvailable");
        if (loaded) return true;
    }
    return false;
}

// An empty placement keeps the last one, which at first is kEmptyPlacement.
void BannerController::ShowBanner(const std::string& placement, ResultCallback callback) {
    if (!placement.empty()) _advertisingPlacement = placement;
    ShowBanner(std::move(callback));
}

void BannerController::ShowBanner(ResultCallback callback) {
    // A banner already on screen counts as success: the new callback is called at once, and one
    // still stored is left alone.
    if (_isShowing) {
        if (callback) callback(AdActionResultType::Success);
        return;
    }
    const AdvertisingServiceInfo* info = nullptr;
    if (!IsBannerAvailable(_advertisingPlacement, info)) {
        if (callback) callback(AdActionResultType::NotAvailable);
        return;
    }
    _advertisingResultCallback = std::move(callback);
    _isShowing = true;
    // A copy is needed, because info points into a vector that grows when another service starts,
    // while the banner may stay up longer than that. HideBanner must reach the service that showed
    // the banner, not the one a new search would find.
    _activeBannerServiceInfo = *info;
    static_cast<BannerModuleImplementor&>(*info->controlledElement).ShowBanner(_advertisingPlacement);
}

// With no banner up this changes nothing and answers Success, so repeated calls do no harm.
void BannerController::HideBanner(ResultCallback callback) {
    if (_isShowing) {
        if (!_activeBannerServiceInfo) {
            if (callback) callback(AdActionResultType::Error);
            CustomDebug::LogError("No active banner showing");
            return;
        }
        _isShowing = false;
        // The local shared_ptr keeps the implementor alive once the stored entry is gone. The
        // state is cleared before the call, so a hide event raised inside it meets a controller
        // that already counts the banner as hidden.
        const auto implementor = _activeBannerServiceInfo->controlledElement;
        _activeBannerServiceInfo.reset();
        static_cast<BannerModuleImplementor&>(*implementor).HideBanner();
    }
    if (callback) callback(AdActionResultType::Success);
}

void BannerController::AdvertisingService_OnAdShow(IAdvertisingService& service, AdModule module,
                                                   AdActionResultType result, int delay, const std::string& error,
                                                   const std::string& adId) {
    AdvertisingController::AdvertisingService_OnAdShow(service, module, result, delay, error, adId);
    // The base handler has already answered an Error and emptied the slot, so that callback is not
    // called twice. Any other result is answered here: the caller of a banner hears when it
    // appears, not when it goes.
    Answer(result);
}

bool CrossPromoController::Accepts(const EventAdsImplementor& implementor) const {
    return dynamic_cast<const CrossPromoModuleImplementor*>(&implementor) != nullptr;
}

bool CrossPromoController::IsLoaded(EventAdsImplementor& implementor) {
    return static_cast<CrossPromoModuleImplementor&>(implementor).IsInterstitialAvailable();
}

int CrossPromoController::CountInterstitialShownPerDay() const {
    return CustomPlayerPrefs::GetInt(kTimesShownKey, 0);
}

void CrossPromoController::SetCountInterstitialShownPerDay(int count) {
    CustomPlayerPrefs::SetInt(kTimesShownKey, count);
}

// The default -1 stands for no show on record. UpdateInterstitialDailyData needs no special case
// for it, because a present-day time minus -1 is far above kDaySeconds and the count becomes 0.
int CrossPromoController::FirstInterstitialShownDataInSeconds() const {
    return CustomPlayerPrefs::GetInt(kFirstShownKey, -1);
}

void CrossPromoController::SetFirstInterstitialShownDataInSeconds(int seconds) {
    CustomPlayerPrefs::SetInt(kFirstShownKey, seconds);
}

// The window runs from its first show, not from midnight. With a first show at 1000000 the count
// survives at 1086400, where the difference is exactly 86400, and is reset at 1086401. The start
// time is left alone here; the next first show replaces it.
void CrossPromoController::UpdateInterstitialDailyData() {
    const auto now = static_cast<std::int32_t>(Clock::UnixSeconds());
    // Widened to 64 bits before subtracting: 2147483647 minus the default -1 would overflow an
    // int.
    if (static_cast<std::int64_t>(now) - FirstInterstitialShownDataInSeconds() > kDaySeconds) {
        SetCountInterstitialShownPerDay(0);
    }
}

// Refreshes the count before the search, so ShowInterstitial, which comes through here, adds to
// the current window and not to one that is over. The placement plays no part in the search.
bool CrossPromoController::IsInterstitialAvailable(const std::string&, const AdvertisingServiceInfo*& info) {
    UpdateInterstitialDailyData();
    return FindAvailable(info);
}

void CrossPromoController::ShowInterstitial(const std::string& placement, ResultCallback callback) {
    _advertisingPlacement = placement;
    const AdvertisingServiceInfo* info = nullptr;
    if (IsInterstitialAvailable(placement, info) && !_isShowing && !ServiceInfos().empty()) {
        _advertisingResultCallback = std::move(callback);
        // Raised before the implementor is called, because the show event may come during that
        // call and its handler looks for a count of 1.
        SetCountInterstitialShownPerDay(CountInterstitialShownPerDay() + 1);
        _isShowing = true;
        static_cast<CrossPromoModuleImplementor&>(*info->controlledElement).ShowInterstitial();
        return;
    }
    if (callback) callback(AdActionResultType::NotAvailable);
}

void CrossPromoController::AdvertisingService_OnAdShow(IAdvertisingService& service, AdModule module,
                                                       AdActionResultType result, int delay, const std::string& error,
                                                       const std::string& adId) {
    AdvertisingController::AdvertisingService_OnAdShow(service, module, result, delay, error, adId);
    // A count of 1 marks the first show of a window, so its time becomes the window's start. At 2
    // or more the start stays, and the window does not slide forward with each show.
    if (CountInterstitialShownPerDay() == 1) {
        SetFirstInterstitialShownDataInSeconds(static_cast<std::int32_t>(Clock::UnixSeconds()));
    }
}

} // namespace yard

/*
 * Splits advertising into two layers: implementors, which deal with one service and one format,
 * and controllers, which serve the app for one format across the services that offer it. Commands
 * go down from a controller to the implementor it picked, and events come back up with the service
 * and the format attached. The base controller holds the common logic and leaves the implementor
 * type and the test for a loaded advert to its subclasses, through Accepts and IsLoaded. A
 * controller needs its services and tracker from Initialize before it can show anything.
 */
#pragma once

#include <functional>
#include <map>
#include <memory>

#include "engine/core/Object.h"
#include "framework/abstraction/IAdvertisingManager.h"

namespace yard {

/// What one service does with adverts of one format. Each event starts with the service and the format.
class EventAdsImplementor : public Object, public IEventAds {
public:
    // Only a plain pointer is kept, so the service must live for as long as the implementor raises
    // events.
    explicit EventAdsImplementor(IAdvertisingService& service) : _advertisingService(&service) {}

    // Stamped on each event. It does not identify the class, as plain interstitials and cross
    // promotion give the same value.
    virtual AdModule Module() const = 0;
    IAdvertisingService& AdvertisingService() const { return *_advertisingService; }

    void Invoke_OnImpressionDataReceive(Text impressionJsonData, Text adIdentifier, float revenue) override;
    void Invoke_OnAdRequested(Text adIdentifier) override;
    void Invoke_OnAdRespond(int delay, AdActionResultType responseResultType, Text errorDescription, Text adIdentifier,
                            Text networkName) override;
    void Invoke_OnAdShow(AdActionResultType responseResultType, int delay, Text errorDescription,
                         Text adIdentifier) override;
    void Invoke_OnAdHide(AdActionResultType responseResultType, Text errorDescription, Text adIdentifier) override;
    void Invoke_OnAdClick(Text adIdentifier) override;
    void Invoke_OnAdExpire(int delay, Text adIdentifier) override;

private:
    /// The service owns its implementors.
    IAdvertisingService* _advertisingService;
};

// InterstitialController finds its implementors by this type, so an interstitial that does not
// derive from it is never picked there.
class InterstitialModuleImplementor : public EventAdsImplementor {
public:
    using EventAdsImplementor::EventAdsImplementor;
    AdModule Module() const override { return AdModule::Interstitial; }
    virtual bool IsInterstitialAvailable() const = 0;
    virtual void ShowInterstitial(const std::string& placement) = 0;
};

class RewardedVideoModuleImplementor : public EventAdsImplementor {
public:
    using EventAdsImplementor::EventAdsImplementor;
    AdModule Module() const override { return AdModule::RewardedVideo; }
    virtual bool IsVideoAvailable() const = 0;
    // Returns nothing: the outcome reaches the controller through the show and hide events.
    virtual void ShowVideo(const std::string& placement) = 0;
};

class BannerModuleImplementor : public EventAdsImplementor {
public:
    using EventAdsImplementor::EventAdsImplementor;
    AdModule Module() const override { return AdModule::Banner; }
    virtual bool IsBannerAvailable() const = 0;
    virtual void ShowBanner(const std::string& placement) = 0;
    // Banners alone have a hide command; the other kinds are over when their hide event or a show
    // error arrives.
    virtual void HideBanner() = 0;
};

/// Interstitials that advertise the maker's other apps.
class CrossPromoModuleImplementor : public EventAdsImplementor {
public:
    using EventAdsImplementor::EventAdsImplementor;
    // The same format as a plain interstitial, but the class does not derive from
    // InterstitialModuleImplementor. That keeps it out of InterstitialController and leaves it to
    // CrossPromoController.
    AdModule Module() const override { return AdModule::Interstitial; }
    virtual bool IsInterstitialAvailable() const = 0;
    // Takes no placement; the controller keeps it and adds it to the show and click events it
    // relays.
    virtual void ShowInterstitial() = 0;
};

/// An implementor that needs a start of its own.
class IAdsInitializer {
public:
    virtual ~IAdsInitializer() = default;
    virtual void Initialize() = 0;
};

/// Numbers the attempts of a run per format and reports the advert funnel to analytics.
class AdAnalyticsTracker {
public:
    // The number of the current attempt, not a tally of adverts watched: refused and failed
    // attempts move it too. It lives in memory only, so a new tracker starts again at 1.
    int WatchedInterstitialCounter = 1;
    int WatchedRewardVideoCounter = 1;

    static std::string AdType(AdModule module);
    int GetAdCounterByModule(AdModule module) const;
    // Call it after the reports of an attempt, since they read the number as it stands.
    void UpdateAdCounterByModule(AdModule module);

    void SendAdRequested(IAdvertisingService& service, AdModule module, const std::string& adId);
    void SendAdRespond(IAdvertisingService& service, AdModule module, int delay, AdActionResultType result,
                       const std::string& error, const std::string& adId);
    void SendImpressionDataReceive(IAdvertisingService& service, AdModule module, const std::string& impressionJson,
                                   const std::string& adId, float revenue);
    // Also moves the attempt counter, so call it once per show.
    void SendAdShow(IAdvertisingService& service, AdModule module, AdActionResultType result, int delay,
                    const std::string& error, const std::string& adId, const std::string& placement);
    void SendAdClick(IAdvertisingService& service, AdModule module, const std::string& adId,
                     const std::string& placement);
    void SendAdExpire(IAdvertisingService& service, AdModule module, int delay, const std::string& adId);
    void SendAdAvailabilityCheck(IAdvertisingService& service, AdModule module, bool available,
                                 const std::string& placement, const std::string& description);
};

// The controller makes an entry only when a service has started successfully, so both pointers are
// set in its list.
struct AdvertisingServiceInfo {
    std::shared_ptr<IAdvertisingService> advertisingService;
    // Has passed the controller's Accepts, which the unchecked casts in the subclasses depend on.
    std::shared_ptr<EventAdsImplementor> controlledElement;
    /// The advert of the last successful load.
    std::string unitId;
};

/// Collects one format's implementors from the services that started, picks one to show, keeps the caller's
/// callback until the advert ends, and relays the implementors' events.
class AdvertisingController : public Object {
public:
    using ResultCallback = IAdvertisingManager::ResultCallback;
    using LastErrorSource = std::function<std::string(AdModule)>;

    // Stands in as the placement until a show call or SetAdvertisingPlacement gives another.
    static constexpr const char* kEmptyPlacement = "EMPTY_PLACEMENT";

    // The arguments are format, delay, result, error, advert id and network.
    Event<AdModule, int, AdActionResultType, const std::string&, const std::string&, const std::string&> OnAdRespond;
    // The arguments are format, advert id and the placement last set, as a request is not tied to
    // a show.
    Event<AdModule, const std::string&, const std::string&> OnAdRequested;
    // The arguments are format, result, delay, error, advert id and placement. Mind the order of
    // result and delay, which is the reverse of OnAdRespond.
    Event<AdModule, AdActionResultType, int, const std::string&, const std::string&, const std::string&> OnAdShow;
    // The arguments are format, result, error and advert id. Raised before the caller's callback
    // is answered.
    Event<AdModule, AdActionResultType, const std::string&, const std::string&> OnAdHide;
    Event<AdModule, const std::string&, const std::string&> OnAdClick;

    /// `lastError` gives the manager's last load error of a format.
    AdvertisingController(AdModule module, LastErrorSource lastError);

    void Initialize(const AdServiceList& services, AdAnalyticsTracker& tracker);
    // True from an accepted show until a hide event, a show error or a hide call.
    bool IsShowing() const { return _isShowing; }
    const std::string& AdvertisingPlacement() const { return _advertisingPlacement; }
    void SetAdvertisingPlacement(std::string placement) { _advertisingPlacement = std::move(placement); }
    // Entries stand in the order of successful starts, which is also the order of preference. A
    // later start can move them, so do not keep pointers to them.
    const std::vector<AdvertisingServiceInfo>& ServiceInfos() const { return _advertisingServiceInfos; }
    /// Reports a check for the service of `info`; nothing without one.
    void SendAdAvailabilityCheck(const std::string& placement, bool available, const AdvertisingServiceInfo* info,
                                 const std::string& description);
    /// The first service with an advert loaded; otherwise false, and the last one examined.
    bool FindAvailable(const AdvertisingServiceInfo*& info);

protected:
    // Must let through only the type that the subclass casts to in IsLoaded and in its show call.
    virtual bool Accepts(const EventAdsImplementor& implementor) const = 0;
    virtual bool IsLoaded(EventAdsImplementor& implementor) = 0;
    virtual void SubscribeOnServiceEvents(EventAdsImplementor& implementor);
    // An override must call this version, which relays the event and, on Error, clears the showing
    // state and answers the callback.
    virtual void AdvertisingService_OnAdShow(IAdvertisingService& service, AdModule module, AdActionResultType result,
                                             int delay, const std::string& error, const std::string& adId);
    /// The show path of the full-screen formats.
    void ShowFullScreen(const std::string& placement, ResultCallback callback,
                        const std::function<void(EventAdsImplementor&, const std::string&)>& show);
    void Answer(AdActionResultType result);

    AdModule _module;
    // Null until Initialize, so each use tests it first.
    AdAnalyticsTracker* _analyticsTracker = nullptr;
    std::string _advertisingPlacement = kEmptyPlacement;
    // One slot is enough, because a new show is not started while another advert of this
    // controller is up.
    ResultCallback _advertisingResultCallback;
    // Protects the callback slot: a show stores its callback only while this is false.
    bool _isShowing = false;

private:
    // The pointers are taken by value, so they last through the call even after the handler that
    // held them is removed.
    void OnServiceInitialized(std::shared_ptr<IAdvertisingService> service,
                              std::shared_ptr<EventAdsImplementor> implementor, InitializationStatus status);
    void OnImpression(IAdvertisingService& service, AdModule module, const std::string& json, const std::string& adId,
                      float revenue);
    void OnRequested(IAdvertisingService& service, AdModule module, const std::string& adId);
    void OnRespond(IAdvertisingService& service, AdModule module, int delay, AdActionResultType result,
                   const std::string& error, const std::string& adId, const std::string& network);
    void OnHide(IAdvertisingService& service, AdModule module, AdActionResultType result, const std::string& error,
                const std::string& adId);
    void OnClick(IAdvertisingService& service, AdModule module, const std::string& adId);
    void OnExpire(IAdvertisingService& service, AdModule module, int delay, const std::string& adId);

    LastErrorSource _lastError;
    std::vector<AdvertisingServiceInfo> _advertisingServiceInfos;
};

class InterstitialController final : public AdvertisingController {
public:
    explicit InterstitialController(LastErrorSource lastError)
        : AdvertisingController(AdModule::Interstitial, std::move(lastError)) {}

    bool IsInterstitialAvailable(const AdvertisingServiceInfo*& info) { return FindAvailable(info); }
    void ShowInterstitial(const std::string& placement, ResultCallback callback);
    /// Answers Error and throws NotImplementedError: the app cannot close a full-screen advert.
    void HideInterstitial(ResultCallback callback);

protected:
    bool Accepts(const EventAdsImplementor& implementor) const override;
    bool IsLoaded(EventAdsImplementor& implementor) override;
};

class RewardedVideoController final : public AdvertisingController {
public:
    explicit RewardedVideoController(LastErrorSource lastError)
        : AdvertisingController(AdModule::RewardedVideo, std::move(lastError)) {}

    bool IsRewardedVideoAvailable(const AdvertisingServiceInfo*& info) { return FindAvailable(info); }
    void ShowVideo(const std::string& placement, ResultCallback callback);
    void HideRewardedVideo(ResultCallback callback);

protected:
    bool Accepts(const EventAdsImplementor& implementor) const override;
    bool IsLoaded(EventAdsImplementor& implementor) override;
};

// Answers its callback when the banner appears, unlike the full-screen formats, and can take the
// advert down itself.
class BannerController final : public AdvertisingController {
public:
    explicit BannerController(LastErrorSource lastError)
        : AdvertisingController(AdModule::Banner, std::move(lastError)) {}

    bool IsBannerAvailable(const std::string& placement, const AdvertisingServiceInfo*& info);
    void ShowBanner(const std::string& placement, ResultCallback callback);
    // Uses the placement already set.
    void ShowBanner(ResultCallback callback);
    void HideBanner(ResultCallback callback);

protected:
    bool Accepts(const EventAdsImplementor& implementor) const override;
    bool IsLoaded(EventAdsImplementor& implementor) override;
    void AdvertisingService_OnAdShow(IAdvertisingService& service, AdModule module, AdActionResultType result,
                                     int delay, const std::string& error, const std::string& adId) override;

private:
    // The entry the banner came from, set by ShowBanner and emptied by HideBanner. It is a copy,
    // so it outlasts changes to the list.
    std::optional<AdvertisingServiceInfo> _activeBannerServiceInfo;
};

/// Keeps its day window in the plain preferences.
class CrossPromoController final : public AdvertisingController {
public:
    // Keys of stored values: renaming one would lose the count or the start time already saved on
    // a device.
    static constexpr const char* kTimesShownKey = "interstitialTimesShown";
    static constexpr const char* kFirstShownKey = "interstitialFirstShown";
    // The window is over only when more than this many seconds have passed.
    static constexpr int kDaySeconds = 86400;

    explicit CrossPromoController(LastErrorSource lastError)
        : AdvertisingController(AdModule::Interstitial, std::move(lastError)) {}

    // Not a pure query: it resets the stored count when the window is over.
    bool IsInterstitialAvailable(const std::string& placement, const AdvertisingServiceInfo*& info);
    void ShowInterstitial(const std::string& placement, ResultCallback callback);
    void UpdateInterstitialDailyData();
    int CountInterstitialShownPerDay() const;
    void SetCountInterstitialShownPerDay(int count);
    // Unix time in seconds of the window's first show, or -1 when none is stored.
    int FirstInterstitialShownDataInSeconds() const;
    void SetFirstInterstitialShownDataInSeconds(int seconds);

protected:
    bool Accepts(const EventAdsImplementor& implementor) const override;
    bool IsLoaded(EventAdsImplementor& implementor) override;
    // Runs the base handling, then records the window's start if this was its first show.
    void AdvertisingService_OnAdShow(IAdvertisingService& service, AdModule module, AdActionResultType result,
                                     int delay, const std::string& error, const std::string& adId) override;
};

} // namespace yard

/*
 * Runs the app's adverts in two layers. BaseAdvertisingManager owns the controllers, the lock
 * reasons and the last load errors, and takes requests to show or hide a format.
 * AdvertisingManager sits on top, overriding the show request and the respond, show and hide
 * handlers, and holds the test data and the closing time that its delay rule needs.
 * InactivityTimer is a separate component that reports idle time through an event. Requests go
 * down from the public methods to a controller, and results come back through the virtual
 * Controller_ handlers.
 */
#pragma once

#include <map>
#include <memory>

#include "ads_analytics/ads/AdControllers.h"
#include "ads_analytics/ads/AdPlacements.h"
#include "ads_analytics/ads/AdvertisingManagerSettings.h"
#include "engine/core/DateTime.h"
#include "framework/init_queue/IInitializableService.h"
#include "framework/init_queue/ServicesInitializer.h"
#include "framework/singletons/SingletonComponent.h"

namespace yard {

// Forward declarations are enough here because the header uses these types just as shared_ptr
// targets, references and pointers. A source file that reads their fields needs the full
// definitions.
struct IInGameAdvertisingAbTestData;
struct IInterstitialForGameStateAbTestData;
struct IInterstitialForPlacementsAbTestData;
class ICrossPromoAdvertisingAbTestData;

/// Counts the seconds of game time without a press of the primary pointer, and ticks once a second while it counts.
/// It outlives scene loads.
class InactivityTimer final : public SingletonComponent<InactivityTimer> {
public:
    static constexpr float kInvokeDelay = 1.0f;

    Event<> OnUpdateInactivityTimer;
    /// While set, the time grows only when it answers yes.
    std::function<bool()> UpdateTimerCondition;

    static void Describe(TypeBuilder<InactivityTimer>& type);

    float InactivityTime() const { return _inactivityTime; }
    void ResetInactivityTimer();

private:
    void OnCreate() override;
    void OnFrame() override;

    float _inactivityTime = 0;
    float _lastInvokeTime = 0;
};

/// The format-neutral core: placements, one controller per format, locks, the banner's wish and the last load errors.
class BaseAdvertisingManager : public ServicesInitializer, public IAdvertisingManager {
public:
    BaseAdvertisingManager();
    ~BaseAdvertisingManager() override;

    void TryShowAdByModule(AdModule module, const std::string& placement, ResultCallback callback = {}) override;
    void TryHideAdByModule(AdModule module, ResultCallback callback = {}) override;
    bool IsAdModuleByPlacementAvailable(AdModule module, const std::string& placement,
                                        const RefusalCallback& callback = {}) override;
    bool IsFullScreenAdShowing() const override;
    void LockAd(AdModule module, const std::string& reason) override;
    void UnlockAd(AdModule module, const std::string& reason) override;
    // An override with this name hides other GetService overloads inherited from
    // IAdvertisingManager, so the using-declaration below makes them callable again on this type.
    std::shared_ptr<IAdvertisingService> GetService(TypeId type) override;
    using IAdvertisingManager::GetService;

    // Dereferences the controller without a null test, so _bannerController must have been created
    // before the first call.
    bool IsBannerShowing() const { return _bannerController->IsShowing(); }
    bool IsCrossPromoInterstitialAvailable();
    /// The last load error of a format; empty after a successful load.
    std::string LastAdRequestError(AdModule module) const;

protected:
    void AvailableServices_OnCollectionChanged(const CollectionChange& change) override;

    /// Keeps the supported services, prepares the controllers and placements and starts the services.
    void InitializeBase(const AdServiceList& adServices, const std::vector<AdAvailabilityParameter>& parameters,
                        const std::vector<AdPlacementModel>& placements);
    // This hook and the next are virtual so that the derived manager can supply its own entries.
    // They can't do that from the base constructor: a virtual call made there runs the base
    // version, because the derived part doesn't exist yet.
    virtual void FillPreDefinedAvailabilityParameters();
    virtual void FillPreDefinedPlacements();
    void ShowAdByModule(AdModule module, const std::string& placement, ResultCallback callback);
    void UpdateBannerVisibility(const std::string& placement, ResultCallback callback = {});
    void CheckAdShowByError(AdModule module, const std::string& placement, const std::string& reason);
    bool IsLocked(AdModule module) const;
    void AnswerUnavailable(const ResultCallback& callback) const;

    // Mind the argument order: delay comes before result here but after it in Controller_OnAdShow.
    // The trailing strings differ too, ending in network here and in placement there, and swapped
    // strings still compile.
    virtual void Controller_OnAdRespond(AdModule module, int delay, AdActionResultType result, const std::string& error,
                                        const std::string& adId, const std::string& network);
    virtual void Controller_OnAdShow(AdModule module, AdActionResultType result, int delay, const std::string& error,
                                     const std::string& adId, const std::string& placement);
    virtual void Controller_OnAdHide(AdModule module, AdActionResultType result, const std::string& error,
                                     const std::string& adId);
    // The one Controller_ handler that AdvertisingManager doesn't override, so clicks are handled
    // at this level.
    virtual void Controller_OnAdClick(AdModule module, const std::string& adId, const std::string& placement);

    // Members are destroyed in reverse order of declaration, so the controllers go before the
    // parameters, placements and tracker above them. Keep that order if a controller refers to one
    // of those.
    AdAvailabilityParametersLib _availabilityParametersLib;
    AdPlacementsController _adPlacementsController;
    AdAnalyticsTracker _analyticsTracker;
    // The four controllers are null until they are assigned, since a unique_ptr starts empty.
    std::unique_ptr<CrossPromoController> _crossPromoController;
    std::unique_ptr<BannerController> _bannerController;
    std::unique_ptr<InterstitialController> _interstitialController;
    std::unique_ptr<RewardedVideoController> _rewardedVideoController;
    // Keyed by type, so it holds at most one service per TypeId. The shared_ptr keeps a service
    // alive for as long as its entry stays in the map.
    std::map<TypeId, std::shared_ptr<IAdvertisingService>> _availableAdvertisingServices;
    // Records that a banner is wanted, which is separate from IsBannerShowing, where the
    // controller is asked what is on screen. The two can differ, for example while a wanted banner
    // is not yet visible.
    bool _isNeedShowBanner = false;
    // Holds a list of reasons per format rather than one flag, so one format can be locked by
    // several holders at once. A const method such as IsLocked can't use operator[] here, because
    // that inserts a missing key.
    std::map<AdModule, std::vector<std::string>> _lockAdReasons;
    std::map<AdModule, std::string> _lastAdRequestErrors;
};

/// The app's advertising service: the game's rules on delays, level gates, interstitials after the background and
/// after inactivity, and muting while a full-screen advert is on screen.
class AdvertisingManager final : public BaseAdvertisingManager, public IInitializableService {
public:
    static constexpr const char* kMuteReason = "AdvertisingManager";

    static void Describe(TypeBuilder<AdvertisingManager>& type);
    /// The registered manager, or null.
    static std::shared_ptr<IAdvertisingManager> Instance();

    void InitializeService(IServiceContainer& container, CompleteCallback onComplete, ErrorCallback onError) override;
    void Initialize(const AdServiceList& adServices, std::shared_ptr<IAdvertisingNecessaryInfo> advertisingInfo,
                    const AdTestDataList& abTestData,
                    const std::vector<AdAvailabilityParameter>& adAvailabilityParameters,
                    const std::vector<AdPlacementModel>& advertisingPlacements) override;
    bool InitializeRequested() const override { return _initializeRequested; }
    // Default arguments are chosen by the static type of the caller's pointer, not by the override
    // that runs. Keep this default equal to the one in the base, or the same call will differ
    // depending on the type it's made through.
    void TryShowAdByModule(AdModule module, const std::string& placement, ResultCallback callback = {}) override;
    // The lookup in AdsRewardedVideoPlacementsController also needs a player level and throws
    // ArgumentError when the level is below 1. This signature carries just the placement, so the
    // level has to come from the manager's own state.
    RewardedVideoPlacementSettings GetPlacementSettings(const std::string& placement) override;
    void CreateInactivityTimer(std::function<bool()> checkCondition) override;

    /// When the last full-screen advert closed, on the local clock.
    DateTime LastInterstitialShowDateTime() const { return _lastInterstitialShowDateTime; }

protected:
    void FillPreDefinedAvailabilityParameters() override;
    void FillPreDefinedPlacements() override;
    void Controller_OnAdRespond(AdModule module, int delay, AdActionResultType result, const std::string& error,
                                const std::string& adId, const std::string& network) override;
    void Controller_OnAdShow(AdModule module, AdActionResultType result, int delay, const std::string& error,
                             const std::string& adId, const std::string& placement) override;
    void Controller_OnAdHide(AdModule module, AdActionResultType result, const std::string& error,
                             const std::string& adId) override;

private:
    // The three accessors that return references can't express absence, so their data must be set
    // before they are used. The two that return pointers can yield null, and their callers have to
    // test for it.
    IInGameAdvertisingAbTestData& InGameData() const;
    ICrossPromoAdvertisingAbTestData& CrossPromoData() const;
    IAdvertisingNecessaryInfo& NecessaryInfo() const;
    IInterstitialForGameStateAbTestData* GameStateData() const;
    IInterstitialForPlacementsAbTestData* PlacementsData() const;

    bool IsDelayBetweenInterstitialsEnded() const;
    bool IsCrossPromoOffsetReached() const;
    void SetMuted(bool isMuted) const;
    void OnApplicationEnteredBackground(bool isInBackground);
    void OnPersonalDataDeleted();
    void OnPlayerLevelUpdated(int level);
    void OnInactivityTick();

    // Starts at the minimum date, so time measured from it before a first advert has closed is far
    // longer than an ordinary delay.
    DateTime _lastInterstitialShowDateTime = DateTime::Min();
    std::shared_ptr<IAdvertisingNecessaryInfo> _advertisingNecessaryInfo;
    std::shared_ptr<IInGameAdvertisingAbTestData> _inGameAdvertisingAbTestData;
    std::shared_ptr<IInterstitialForGameStateAbTestData> _interstitialForGameStateAbTestData;
    std::shared_ptr<IInterstitialForPlacementsAbTestData> _interstitialForPlacementsAbTestData;
    std::shared_ptr<ICrossPromoAdvertisingAbTestData> _crossPromoAdvertisingAbTestData;
    AdsRewardedVideoPlacementsController _adsRewardedVideoPlacementsController;
    int _interstitialTimesShown = 0;
    bool _initializeRequested = false;
};

} // namespace yard

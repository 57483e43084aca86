/*
 * Runs the adverts of a game: it sorts out the tuning records, registers availability parameters
 * and placements, and routes show and hide requests to one controller per format. A request first
 * passes the placement's parameters and checker, then reaches a controller, whose events come back
 * through the Controller_ handlers to update the banner, the show counter, the delay clock and the
 * sound. The base manager holds the common flow; AdvertisingManager adds cross promo, delays,
 * level limits and the inactivity timer. Records have to be stored before parameters are filled,
 * and parameters before placements.
 */
#include "ads_analytics/ads/AdvertisingManager.h"

#include "ads_analytics/ads/AdvertisingAbTestData.h"
#include "engine/core/Clock.h"
#include "engine/core/PerRun.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "framework/abstraction/ICrossPromo.h"
#include "framework/helpers/Errors.h"
#include "framework/init_queue/InitQueueServiceAttribute.h"
#include "framework/ioc/EventDispatcher.h"
#include "framework/ioc/FrameworkEvents.h"
#include "framework/ioc/Services.h"
#include "framework/logging/CustomDebug.h"
#include "framework/scheduler/Scheduler.h"
#include "platform/native/Reachability.h"
#include "platform/native/WuxApplicationStateRegister.h"

namespace yard {
namespace {

namespace Parameter = AdAvailabilityParameterType;
namespace Placement = AdPlacementType;

// Lower values are asked earlier. kFirst and kSecond run ahead of ordinary parameters, so the
// cross-promo data is refreshed and known to exist before other parameters read it; kLast leaves
// the question to the ad controllers until the other parameters have passed.
constexpr int kFirst = std::numeric_limits<int>::min() + 1;
constexpr int kSecond = std::numeric_limits<int>::min() + 2;
constexpr int kLast = std::numeric_limits<int>::max();

bool IsReachable() {
    return ReachabilityHandler::Instance().NetworkStatus() != NetworkStatus::NotReachable;
}

} // namespace

void InactivityTimer::Describe(TypeBuilder<InactivityTimer>& type) {
    type.Base<Component>();
}

// Keeping the owner across loads lets the idle time run on through a scene change.
void InactivityTimer::OnCreate() {
    SingletonComponent::OnCreate();
    Scenes::KeepAcrossLoads(Owner());
}

// Both values lie on the same time scale and must be cleared together. With the idle time at 0 and
// the last tick still at 40, the difference would stay negative and no tick would come until the
// idle time had passed 40 again.
void InactivityTimer::ResetInactivityTimer() {
    _inactivityTime = 0;
    _lastInvokeTime = 0;
}

// Counts the time without a pressed button or touch and raises OnUpdateInactivityTimer at
// intervals of kInvokeDelay while the player stays idle. Input resets the count and skips the rest
// of the frame.
void InactivityTimer::OnFrame() {
    if (Input::Held(KeyCode::MouseLeft) || Input::TouchCount() > 0) {
        ResetInactivityTimer();
        return;
    }
    // A refusing condition pauses the count without resetting it: 20 idle seconds are still 20
    // when the condition holds again. With no condition set, the count runs freely.
    if (UpdateTimerCondition && !UpdateTimerCondition()) return;
    _inactivityTime += Time::Delta();
    if (_inactivityTime - _lastInvokeTime < kInvokeDelay) return;
    // Takes the actual time, overshoot included, so the next tick is at least a full kInvokeDelay
    // away and ticks don't bunch up after a long frame.
    _lastInvokeTime = _inactivityTime;
    OnUpdateInactivityTimer();
}

BaseAdvertisingManager::BaseAdvertisingManager() {
    // Handed to the controllers as a function, so they get the error that is current when they ask
    // and not the one known at construction.
    const auto lastError = [this](AdModule module) { return LastAdRequestError(module); };
    _crossPromoController = std::make_unique<CrossPromoController>(lastError);
    _bannerController = std::make_unique<BannerController>(lastError);
    _interstitialController = std::make_unique<InterstitialController>(lastError);
    _rewardedVideoController = std::make_unique<RewardedVideoController>(lastError);
    for (AdvertisingController* controller :
         std::initializer_list<AdvertisingController*>{_crossPromoController.get(), _bannerController.get(),
                                                       _interstitialController.get(), _rewardedVideoController.get()}) {
        // The handlers are attached here, before InitializeBase gives the controllers their
        // services, so answers that come during start-up are heard as well.
        controller->OnAdRespond += {this, &BaseAdvertisingManager::Controller_OnAdRespond};
        controller->OnAdShow += {this, &BaseAdvertisingManager::Controller_OnAdShow};
        controller->OnAdHide += {this, &BaseAdvertisingManager::Controller_OnAdHide};
        controller->OnAdClick += {this, &BaseAdvertisingManager::Controller_OnAdClick};
    }
    for (const AdModule module : {AdModule::Banner, AdModule::Interstitial, AdModule::RewardedVideo}) {
        // The subscript creates an empty list. LockAd and UnlockAd throw for a format without an
        // entry, so this loop decides which formats can be locked.
        _lockAdReasons[module];
    }
    _lastAdRequestErrors[AdModule::Interstitial];
    _lastAdRequestErrors[AdModule::RewardedVideo];
}

BaseAdvertisingManager::~BaseAdvertisingManager() = default;

// Looks up without inserting; a format that has had no answer yet gives the same empty string as
// one whose last request succeeded.
std::string BaseAdvertisingManager::LastAdRequestError(AdModule module) const {
    const auto found = _lastAdRequestErrors.find(module);
    return found == _lastAdRequestErrors.end() ? std::string() : found->second;
}

// Services are filed under their dynamic type, one for each type: adding a second of the same type
// replaces the first, and a removal erases whatever is stored for that type. Services that aren't
// advertising services are ignored.
void BaseAdvertisingManager::AvailableServices_OnCollectionChanged(const CollectionChange& change) {
    const auto service = std::dynamic_pointer_cast<IAdvertisingService>(change.service);
    if (!service) return;
    const TypeId type = &DynamicTypeOf(*service);
    if (change.wasAdded) {
        _availableAdvertisingServices[type] = service;
    } else {
        _availableAdvertisingServices.erase(type);
    }
}

// The order matters. The host's parameters come after the predefined ones and before the
// predefined placements, so a host parameter with a known name, such as the interstitial
// "Default", is the one those placements pick up. The host's placements come last and can
// therefore extend or replace predefined ones.
void BaseAdvertisingManager::InitializeBase(const AdServiceList& adServices,
                                            const std::vector<AdAvailabilityParameter>& parameters,
                                            const std::vector<AdPlacementModel>& placements) {
    AdServiceList supported;
    for (const auto& service : adServices) {
        // Null entries and services for other platforms are dropped here, so neither the
        // controllers nor the initializer receive them.
        if (service && service->IsSupportedByCurrentPlatform()) supported.push_back(service);
    }
    _interstitialController->Initialize(supported, _analyticsTracker);
    _bannerController->Initialize(supported, _analyticsTracker);
    _rewardedVideoController->Initialize(supported, _analyticsTracker);
    _crossPromoController->Initialize(supported, _analyticsTracker);

    FillPreDefinedAvailabilityParameters();
    _availabilityParametersLib.Add(parameters);
    FillPreDefinedPlacements();
    // The builder refers to the live controller and each result is added before the next model is
    // built. A model can thus name an earlier one in the list as its base, while naming a later
    // one throws.
    const AdPlacementBuilder builder(_availabilityParametersLib, _adPlacementsController);
    for (const AdPlacementModel& model : placements)
        _adPlacementsController.AddPlacement(builder.CreatePlacementSpec(model));

    // Started last, when the controllers, parameters and placements that deal with a service's
    // answers are ready.
    ServicesInitializer::Initialize({supported.begin(), supported.end()});
}

void BaseAdvertisingManager::FillPreDefinedAvailabilityParameters() {
    // The shared part of the four parameters below: no full-screen advert is on screen and the
    // format has no lock. It is copied into each lambda, so it outlives this call.
    const auto isFree = [this](AdModule module) { return !IsFullScreenAdShowing() && !IsLocked(module); };
    _availabilityParametersLib.Add({
        {AdModule::Interstitial, Parameter::DefaultParameter,
         [this, isFree](const std::string&) {
             // Required as an output argument; the parameter needs the yes or no and drops the
             // details.
             const AdvertisingServiceInfo* info = nullptr;
             return isFree(AdModule::Interstitial) && _interstitialController->IsInterstitialAvailable(info);
         },
         kLast},
        {AdModule::Banner, Parameter::DefaultParameter,
         [this, isFree](const std::string&) {
             const AdvertisingServiceInfo* info = nullptr;
             return isFree(AdModule::Banner) && _bannerController->FindAvailable(info);
         },
         kLast},
        {AdModule::RewardedVideo, Parameter::DefaultParameter,
         [this, isFree](const std::string&) {
             const AdvertisingServiceInfo* info = nullptr;
             return isFree(AdModule::RewardedVideo) && _rewardedVideoController->IsRewardedVideoAvailable(info);
         },
         kLast},
        {AdModule::Interstitial, Parameter::DefaultCrossPromoAvailability,
         [this, isFree](const std::string&) {
             // Cross promo obeys the interstitial lock, so LockAd on interstitials stops both.
             return isFree(AdModule::Interstitial) && IsCrossPromoInterstitialAvailable();
         },
         kLast},
    });
}

// Gives the three formats a "Default" placement that asks the controller alone. A placement added
// later under the same name replaces it, as AdvertisingManager's own filling does with all three.
void BaseAdvertisingManager::FillPreDefinedPlacements() {
    for (const AdModule module : {AdModule::Interstitial, AdModule::RewardedVideo, AdModule::Banner}) {
        _adPlacementsController.AddPlacement(std::make_shared<const AdPlacementSpec>(
            module, Placement::DefaultPlacement,
            std::vector{_availabilityParametersLib.GetAdAvailabilityParameter(module, Parameter::DefaultParameter)},
            nullptr));
    }
}

bool BaseAdvertisingManager::IsCrossPromoInterstitialAvailable() {
    const AdvertisingServiceInfo* info = nullptr;
    return _crossPromoController->IsInterstitialAvailable(Placement::DefaultCrossPromoPlacement, info);
}

// A banner doesn't count as full screen, so a visible banner doesn't block other adverts.
bool BaseAdvertisingManager::IsFullScreenAdShowing() const {
    return _interstitialController->IsShowing() || _rewardedVideoController->IsShowing() ||
           _crossPromoController->IsShowing();
}

// Locked as long as at least one reason is left in the list. A format without a list is not
// locked.
bool BaseAdvertisingManager::IsLocked(AdModule module) const {
    const auto found = _lockAdReasons.find(module);
    return found != _lockAdReasons.end() && !found->second.empty();
}

// Tells the caller whether the lack of a network explains the refusal. An empty callback is
// accepted.
void BaseAdvertisingManager::AnswerUnavailable(const ResultCallback& callback) const {
    if (callback) callback(IsReachable() ? AdActionResultType::NotAvailable : AdActionResultType::NoInternet);
}

void BaseAdvertisingManager::TryShowAdByModule(AdModule module, const std::string& placement, ResultCallback callback) {
    if (module == AdModule::Banner) ShowAdByModule(AdModule::Banner, placement, callback);
    // The refusal callback runs inside this call, so CheckAdShowByError has finished its report
    // before the requester gets an answer from AnswerUnavailable.
    const bool available = IsAdModuleByPlacementAvailable(
        module, placement, [this](AdModule format, const std::string& at, const std::string& reason) {
            CheckAdShowByError(format, at, reason);
        });
    if (available) {
        ShowAdByModule(module, placement, std::move(callback));
    } else {
        AnswerUnavailable(callback);
    }
}

// Answers whether a placement may show now and, when a callback is given, also passes it a reason.
// Formats other than the three are refused with a log entry and without calling back.
bool BaseAdvertisingManager::IsAdModuleByPlacementAvailable(AdModule module, const std::string& placement,
                                                            const RefusalCallback& callback) {
    if (module != AdModule::Banner && module != AdModule::Interstitial && module != AdModule::RewardedVideo) {
        CustomDebug::LogError(EnumName(module) + " is not implemented!");
        return false;
    }
    const bool isShowing = IsFullScreenAdShowing();
    // While a full-screen advert is showing, the placement isn't asked at all. That matters
    // because asking can have effects, such as refreshing the cross-promo daily data or storing a
    // fallback copy.
    const bool available = !isShowing && _adPlacementsController.IsAdModuleByPlacementAvailable(module, placement);
    if (callback) {
        // One reason is chosen in a fixed order: no network, then an advert on screen, then no
        // advert to show. It stays empty when something else refused: an interstitial blocked just
        // by its delay, with the network up and an advert ready, is passed on with an empty
        // reason.
        std::string reason;
        if (!IsReachable()) {
            reason = AdAvailabilityErrorType::NoInternet;
        } else if (isShowing) {
            reason = AdAvailabilityErrorType::AdIsShowing;
        } else if (module != AdModule::Banner &&
                   !_availabilityParametersLib.GetAdAvailabilityParameter(module, Parameter::DefaultParameter)
                        ->IsAvailable(placement)) {
            reason = AdAvailabilityErrorType::NoAdAvailable;
        }
        callback(module, placement, reason);
    }
    return available;
}

// Reports to analytics that an advert was wanted but blocked. Nothing is sent for banners, for an
// empty reason, or when the placement's own parameters refuse, since then the game's settings
// didn't want the advert anyway.
void BaseAdvertisingManager::CheckAdShowByError(AdModule module, const std::string& placement,
                                                const std::string& reason) {
    if (module == AdModule::Banner) return;
    if (!_adPlacementsController.IsAdModuleByPlacementConfigAvailable(module, placement)) return;
    const bool isBlocking =
        reason == AdAvailabilityErrorType::AdIsShowing || reason == AdAvailabilityErrorType::NoAdAvailable ||
        reason == AdAvailabilityErrorType::NoInternet || reason == AdAvailabilityErrorType::NoAdServiceAvailable;
    if (!isBlocking) return;
    // Builds one string from the parts: reason NoAdAvailable with a last error of "timeout" gives
    // BlockedBy_NoAdAvailable_timeout, and without an error just BlockedBy_NoAdAvailable.
    std::string description = std::string(AdAvailabilityErrorType::BlockedBy) + "_" + reason;
    if (const std::string error = LastAdRequestError(module); !error.empty()) description += "_" + error;

    // Banners have left above and IsAdModuleByPlacementAvailable lets no other format call back,
    // so what isn't a rewarded video is an interstitial here. The cast gives both branches the
    // common base type.
    AdvertisingController& controller = module == AdModule::RewardedVideo
                                            ? static_cast<AdvertisingController&>(*_rewardedVideoController)
                                            : *_interstitialController;
    const AdvertisingServiceInfo* info = nullptr;
    // Called for the service details and not for the answer. If it leaves them null there is no
    // service to name in the report, so the report and the counter are both skipped.
    controller.FindAvailable(info);
    if (!info) return;
    controller.SendAdAvailabilityCheck(placement, false, info, description);
    _analyticsTracker.UpdateAdCounterByModule(module);
}

// Shows without asking the placement for the two full-screen formats, so callers check
// availability first. A banner is checked again in UpdateBannerVisibility.
void BaseAdvertisingManager::ShowAdByModule(AdModule module, const std::string& placement, ResultCallback callback) {
    switch (module) {
        case AdModule::RewardedVideo:
            // Hides the banner but leaves _isNeedShowBanner as it is, which lets
            // UpdateBannerVisibility bring the banner back after the video.
            _bannerController->HideBanner(nullptr);
            _rewardedVideoController->ShowVideo(placement, std::move(callback));
            break;
        case AdModule::Interstitial:
            _bannerController->HideBanner(nullptr);
            _interstitialController->ShowInterstitial(placement, std::move(callback));
            break;
        case AdModule::Banner:
            // Records the wish even if the banner can't show yet, so a later load, unlock or
            // hidden full-screen advert can make it appear.
            _isNeedShowBanner = true;
            // Set before the refresh, because later refreshes have no placement of their own and
            // take it from the banner controller.
            _bannerController->SetAdvertisingPlacement(placement);
            UpdateBannerVisibility(placement, std::move(callback));
            break;
        default: CustomDebug::LogError(EnumName(module) + " is not implemented!");
    }
}

// Brings the banner in line with the wish and the current checks. It is called again after the
// events that can change the answer: a loaded banner, a lock or unlock, and the end of a
// full-screen advert. No refusal callback is passed, so these refreshes send no analytics.
void BaseAdvertisingManager::UpdateBannerVisibility(const std::string& placement, ResultCallback callback) {
    if (_isNeedShowBanner && IsAdModuleByPlacementAvailable(AdModule::Banner, placement)) {
        _bannerController->ShowBanner(placement, std::move(callback));
    } else {
        _bannerController->HideBanner(nullptr);
    }
}

void BaseAdvertisingManager::TryHideAdByModule(AdModule module, ResultCallback callback) {
    switch (module) {
        case AdModule::Banner:
            // The wish is dropped before hiding; otherwise the next UpdateBannerVisibility, for
            // instance from UnlockAd, could show the banner again.
            _isNeedShowBanner = false;
            _bannerController->HideBanner(std::move(callback));
            break;
        case AdModule::RewardedVideo: _rewardedVideoController->HideRewardedVideo(std::move(callback)); break;
        case AdModule::Interstitial: _interstitialController->HideInterstitial(std::move(callback)); break;
        default: CustomDebug::LogError(EnumName(module) + " is not implemented!");
    }
}

// Adds a reason without looking for duplicates, so locks are counted: "tutorial" locked twice
// needs two unlocks. A banner reacts at once, while the full-screen formats are affected at their
// next availability check.
void BaseAdvertisingManager::LockAd(AdModule module, const std::string& reason) {
    const auto found = _lockAdReasons.find(module);
    if (found == _lockAdReasons.end()) throw KeyNotFoundError("No lock for " + EnumName(module));
    found->second.push_back(reason);
    if (module == AdModule::Banner) UpdateBannerVisibility(_bannerController->AdvertisingPlacement());
}

void BaseAdvertisingManager::UnlockAd(AdModule module, const std::string& reason) {
    const auto found = _lockAdReasons.find(module);
    if (found == _lockAdReasons.end()) throw KeyNotFoundError("No lock for " + EnumName(module));
    // Removes a single matching entry and ignores a reason that isn't there. With the list
    // ["shop", "tutorial"], unlocking "shop" leaves the format locked by "tutorial".
    if (const auto at = std::ranges::find(found->second, reason); at != found->second.end()) found->second.erase(at);
    if (module == AdModule::Banner) UpdateBannerVisibility(_bannerController->AdvertisingPlacement());
}

// Finds a service by its exact dynamic type; the type of an interface or base class it implements
// doesn't match. Callers must be ready for a null result, which is logged.
std::shared_ptr<IAdvertisingService> BaseAdvertisingManager::GetService(TypeId type) {
    const auto found = _availableAdvertisingServices.find(type);
    if (found != _availableAdvertisingServices.end()) return found->second;
    CustomDebug::LogError("Service with type " + std::string(type ? type->name : "null") + " is empty");
    return nullptr;
}

void BaseAdvertisingManager::Controller_OnAdRespond(AdModule module, int, AdActionResultType result,
                                                    const std::string& error, const std::string&, const std::string&) {
    const bool isBannerLoaded = module == AdModule::Banner && result == AdActionResultType::Success;
    if (isBannerLoaded) UpdateBannerVisibility(_bannerController->AdvertisingPlacement());
    // A success clears the stored error, so a later refusal report doesn't carry the text of a
    // failure that is over. This is done before OnAdRespond, so listeners that ask
    // LastAdRequestError see the new state.
    _lastAdRequestErrors[module] = result == AdActionResultType::Success ? std::string() : error;
    OnAdRespond(module, result);
    if (isBannerLoaded) TryShowAdByModule(AdModule::Banner, Placement::DefaultPlacement);
}

void BaseAdvertisingManager::Controller_OnAdShow(AdModule module, AdActionResultType result, int, const std::string&,
                                                 const std::string&, const std::string&) {
    OnAdShow(module, result);
}

void BaseAdvertisingManager::Controller_OnAdHide(AdModule module, AdActionResultType result, const std::string&,
                                                 const std::string&) {
    OnAdHide(module, result);
}

void BaseAdvertisingManager::Controller_OnAdClick(AdModule module, const std::string&, const std::string&) {
    OnAdClick(module);
}

void AdvertisingManager::Describe(TypeBuilder<AdvertisingManager>& type) {
    type.Attribute(InitQueueServiceAttribute(4, TypeIdOf<IAdvertisingManager>()));
}

std::shared_ptr<IAdvertisingManager> AdvertisingManager::Instance() {
    return Services::AdvertisingManager();
}

// Starts the manager from the settings in the container and turns OnInitialized into one call of
// onComplete or onError. Missing settings or an empty list of records fail at once, before
// anything is subscribed.
void AdvertisingManager::InitializeService(IServiceContainer& container, CompleteCallback onComplete,
                                           ErrorCallback onError) {
    const auto settings = ServiceProviderExtension::GetService<IAdvertisingManagerSettings>(container);
    if (!settings || settings->AbTestData().empty()) {
        if (onError) onError(*this, InitializationStatus::Failed);
        return;
    }
    // Shared by the copies of the handler. The handler stays subscribed after its first call, and
    // the flag keeps a later OnInitialized from answering the same request twice.
    auto answered = std::make_shared<bool>(false);
    OnInitialized += {this, [this, answered, onComplete, onError](InitializationStatus status) {
                          if (std::exchange(*answered, true)) return;
                          // None is treated like Success, so it completes the request too.
                          if (status == InitializationStatus::None || status == InitializationStatus::Success) {
                              if (onComplete) onComplete();
                          } else if (status == InitializationStatus::Failed && onError) {
                              onError(*this, InitializationStatus::Failed);
                          }
                      }};
    // Tested after the subscription on purpose: a second request made while the first is still
    // running gets its answer from OnInitialized, and Initialize isn't run again.
    if (_initializeRequested) {
        Log::Warning("AdvertisingManager::InitializeService: For \"AdvertisingManager\" already requested initialize!");
        return;
    }
    // Set before Initialize, so a request that arrives from inside it takes the branch above.
    _initializeRequested = true;
    Initialize(settings->AdServices(), settings->AdvertisingInfo(), settings->AbTestData(),
               settings->AdAvailabilityParameters(), settings->AdvertisingPlacements());
}

// Stores the game's information and records, then hands over to InitializeBase. The records must
// be in place by then, because filling the parameters and placements depends on which of them
// exist.
void AdvertisingManager::Initialize(const AdServiceList& adServices,
                                    std::shared_ptr<IAdvertisingNecessaryInfo> advertisingInfo,
                                    const AdTestDataList& abTestData,
                                    const std::vector<AdAvailabilityParameter>& adAvailabilityParameters,
                                    const std::vector<AdPlacementModel>& advertisingPlacements) {
    WuxApplicationStateRegister::OnApplicationEnteredBackground() +=
        {this, &AdvertisingManager::OnApplicationEnteredBackground};
    _advertisingNecessaryInfo = std::move(advertisingInfo);
    // A missing object is accepted here, but the checks that need the player's level or the
    // personal-data state will throw through NecessaryInfo.
    if (_advertisingNecessaryInfo) {
        _advertisingNecessaryInfo->OnPersonalDataDeletingDetect += {this, &AdvertisingManager::OnPersonalDataDeleted};
        _advertisingNecessaryInfo->OnPlayerLevelUpdate += {this, &AdvertisingManager::OnPlayerLevelUpdated};
    }

    std::map<std::string, AbTestRvSettings> rewards;
    for (const auto& data : abTestData) {
        // The tests are separate and not chained with else, because one record can implement
        // several interfaces and then serves several roles. When two records fit the same role,
        // the later one in the list is kept.
        if (auto gameState = std::dynamic_pointer_cast<IInterstitialForGameStateAbTestData>(data)) {
            _interstitialForGameStateAbTestData = std::move(gameState);
        }
        if (auto placements = std::dynamic_pointer_cast<IInterstitialForPlacementsAbTestData>(data)) {
            _interstitialForPlacementsAbTestData = std::move(placements);
        }
        if (auto inGame = std::dynamic_pointer_cast<IInGameAdvertisingAbTestData>(data)) {
            _inGameAdvertisingAbTestData = std::move(inGame);
        }
        if (const auto rewardData = std::dynamic_pointer_cast<IAbTestRewardSettingsData>(data)) {
            for (const RvPlacementAbTestData& placement : rewardData->GetRewardsSettings()) {
                // emplace doesn't overwrite and reports a known key through second. Placement
                // names must therefore be unique across the reward records together, not just
                // within one: "Shop" in two records throws.
                if (!rewards.emplace(placement.PlacementName(), placement.RvSettings()).second) {
                    throw ArgumentError("An item with the same key has already been added: " +
                                        placement.PlacementName());
                }
            }
        }
        if (auto crossPromo = std::dynamic_pointer_cast<ICrossPromoAdvertisingAbTestData>(data)) {
            _crossPromoAdvertisingAbTestData = std::move(crossPromo);
        }
    }
    _adsRewardedVideoPlacementsController = AdsRewardedVideoPlacementsController(std::move(rewards));
    InitializeBase(adServices, adAvailabilityParameters, advertisingPlacements);
}

// This accessor and the next two are for data the manager can't do without. They throw when it is
// absent, and a parameter that uses them passes the exception on to whoever asked for
// availability.
IInGameAdvertisingAbTestData& AdvertisingManager::InGameData() const {
    if (!_inGameAdvertisingAbTestData) throw NotImplementedError("Empty value for inGameAdvertisingAbTestData.");
    return *_inGameAdvertisingAbTestData;
}

ICrossPromoAdvertisingAbTestData& AdvertisingManager::CrossPromoData() const {
    if (!_crossPromoAdvertisingAbTestData) throw NotImplementedError("Empty value for advertisingAbTestData.");
    return *_crossPromoAdvertisingAbTestData;
}

IAdvertisingNecessaryInfo& AdvertisingManager::NecessaryInfo() const {
    if (!_advertisingNecessaryInfo) {
        throw NotImplementedError(
            "Empty value for advertisingNecessaryInfo. You should call Initialize before use them.");
    }
    return *_advertisingNecessaryInfo;
}

// Optional data, unlike the accessors above: a missing record is logged and returned as null,
// which the caller has to test. PlacementsData works the same way.
IInterstitialForGameStateAbTestData* AdvertisingManager::GameStateData() const {
    if (!_interstitialForGameStateAbTestData) {
        CustomDebug::LogWarning("Optional Interstitial Necessity Ab Test Data For Game State is not initialized.");
    }
    return _interstitialForGameStateAbTestData.get();
}

IInterstitialForPlacementsAbTestData* AdvertisingManager::PlacementsData() const {
    if (!_interstitialForPlacementsAbTestData) {
        CustomDebug::LogWarning("Optional Interstitial Necessity Ab Test Data For Placements is not initialized.");
    }
    return _interstitialForPlacementsAbTestData.get();
}

// Counts from the moment the last full-screen advert was hidden, not from when it appeared. With a
// delay of 30 and an advert hidden at second 100, the answer is true from second 130 on.
bool AdvertisingManager::IsDelayBetweenInterstitialsEnded() const {
    return (Clock::Now() - _lastInterstitialShowDateTime).TotalSeconds() >= InGameData().delayBetweenInterstitials;
}

// Decides whether the coming interstitial is one that cross promo may take. n is its distance from
// the first permitted one. With a first number of 3 and an offset of 2, the 3rd, 5th and 7th
// qualify: after four shows n is 4 + 1 - 3 = 2, and 2 % 2 is 0; after three shows n is 1 and it is
// refused.
bool AdvertisingManager::IsCrossPromoOffsetReached() const {
    const ICrossPromoAdvertisingAbTestData& data = CrossPromoData();
    const int n = _interstitialTimesShown + 1 - data.xPromoFirstInterstitialShowNumber;
    if (n < 0) return false;
    const int offset = data.xPromoIntersititalPresentationOffset;
    // Zero means once, at the first permitted number; it must be caught before the remainder
    // below, which would divide by zero.
    if (offset == 0) return n == 0;
    // Allows the first permitted number and every one after it.
    if (offset == -1) return true;
    return n % offset == 0;
}

// Adds this manager's checks to those of the base. The lambdas read records and player data when
// they are asked, so a changed level or record value counts at the next check without registering
// again.
void AdvertisingManager::FillPreDefinedAvailabilityParameters() {
    BaseAdvertisingManager::FillPreDefinedAvailabilityParameters();
    // Registered once for each format below, because the library looks names up within a format.
    const auto personalData = [this](const std::string&) { return !NecessaryInfo().IsPersonalDataDeleted(); };
    std::vector<AdAvailabilityParameter> parameters{
        {AdModule::RewardedVideo, Parameter::PersonalDataNotDeleted, personalData},
        {AdModule::Banner, Parameter::PersonalDataNotDeleted, personalData},
        {AdModule::Banner, Parameter::MinLevelForBannerShowing,
         [this](const std::string&) {
             return InGameData().minLevelForBannerShowing < NecessaryInfo().CurrentPlayerLevel();
         }},
        {AdModule::Interstitial, Parameter::CrossPromoAbTestDataExist,
         [this](const std::string&) { return _crossPromoAdvertisingAbTestData != nullptr; }, kSecond},
        {AdModule::Interstitial, Parameter::UpdateCrossPromoDailyData,
         [this](const std::string&) {
             // Asked for its effect and answers true so as not to block. Its priority puts it
             // ahead of CrossPromoDailyLimit, which would otherwise compare a count that hasn't
             // been refreshed.
             _crossPromoController->UpdateInterstitialDailyData();
             return true;
         },
         kFirst},
        {AdModule::Interstitial, Parameter::CrossPromoPresentationOffset,
         [this](const std::string&) { return IsCrossPromoOffsetReached(); }},
        {AdModule::Interstitial, Parameter::CrossPromoDailyLimit,
         [this](const std::string&) {
             // A strict limit: with a maximum of 3, counts 0 to 2 pass. CrossPromoData throws
             // without a record, and CrossPromoAbTestDataExist, asked earlier in the cross-promo
             // placement, prevents that.
             return _crossPromoController->CountInterstitialShownPerDay() <
                    CrossPromoData().xPromoInterstitialMaxPerDay;
         }},
        {AdModule::Interstitial, Parameter::PersonalDataNotDeleted, personalData},
        {AdModule::Interstitial, Parameter::DelayBetweenInterstitials,
         [this](const std::string&) { return IsDelayBetweenInterstitialsEnded(); }},
        {AdModule::Interstitial, Parameter::MinLevelForIntestitialShowing,
         [this](const std::string&) {
             return InGameData().minLevelForInterstitialShowing < NecessaryInfo().CurrentPlayerLevel();
         }},
    };
    // FillPreDefinedPlacements tests the same condition. The two must stay in step, because a
    // placement that names an unregistered parameter makes GetAdAvailabilityParameter throw.
    if (_interstitialForPlacementsAbTestData) {
        // Turns a pointer to a bool member into a check. The inner lambda keeps the member pointer
        // and fetches the record at each call; without a record it answers false.
        const auto flag = [this](bool IInterstitialForPlacementsAbTestData::*member) {
            return [this, member](const std::string&) {
                const auto* data = PlacementsData();
                return data && data->*member;
            };
        };
        using Data = IInterstitialForPlacementsAbTestData;
        parameters.insert(parameters.end(), {{AdModule::Interstitial, Parameter::GalleryOpenInterstitialAvailable,
                                              flag(&Data::isNeedShowGalleryOpenInterstitials)},
                                             {AdModule::Interstitial, Parameter::GalleryCloseInterstitialAvailable,
                                              flag(&Data::isNeedShowGalleryCloseInterstitials)},
                                             {AdModule::Interstitial, Parameter::SettingsOpenInterstitialAvailable,
                                              flag(&Data::isNeedShowSettingsOpenInterstitials)},
                                             {AdModule::Interstitial, Parameter::SettingsCloseInterstitialAvailable,
                                              flag(&Data::isNeedShowSettingsCloseInterstitials)},
                                             {AdModule::Interstitial, Parameter::NineChestInterstitialAvailable,
                                              flag(&Data::isNeedShow9ChestInterstitial)}});
    }
    // Same pattern as above for the game-state record, again matched by a test in
    // FillPreDefinedPlacements.
    if (_interstitialForGameStateAbTestData) {
        const auto flag = [this](bool IInterstitialForGameStateAbTestData::*member) {
            return [this, member](const std::string&) {
                const auto* data = GameStateData();
                return data && data->*member;
            };
        };
        using Data = IInterstitialForGameStateAbTestData;
        parameters.insert(parameters.end(),
                          {{AdModule::Interstitial, Parameter::AfterBackgroundInterstitialAvailable,
                            flag(&Data::isNeedShowInterstitialAfterBackground)},
                           {AdModule::Interstitial, Parameter::BeforeResultInterstitialAvailable,
                            flag(&Data::isNeedShowInterstitialBeforeResult)},
                           {AdModule::Interstitial, Parameter::AfterResultInterstitialAvailable,
                            flag(&Data::isNeedShowInterstitialAfterResult)},
                           {AdModule::Interstitial, Parameter::InGameRestartInterstitialAvailable,
                            flag(&Data::isNeedShowInGameRestartInterstitial)},
                           {AdModule::Interstitial, Parameter::InterstitialBetweenLevelSegmentsAvailable,
                            flag(&Data::isNeedShowInterstitialAfterSegment)}});
    }
    parameters.push_back({AdModule::Interstitial, Parameter::InactivityInterstitialAvailable,
                          [this](const std::string&) { return InGameData().isNeedShowInactivityInterstitial; }});
    parameters.push_back(
        {AdModule::Interstitial, Parameter::DelayBetweenInactivityInterstitials, [this](const std::string&) {
             // Asking for availability shouldn't create a timer, so this takes an existing one or
             // none. Without a timer the idle time is 0, which refuses for a positive delay.
             const InactivityTimer* timer = InactivityTimer::InstanceIfExist();
             const float idle = timer ? timer->InactivityTime() : 0;
             return idle >= InGameData().delayBetweenInactivityInterstitials;
         }});
    _availabilityParametersLib.Add(parameters);
}

// Registers the placements, replacing the plain defaults of the base with stricter ones. A base
// placement is built before those derived from it, since they copy its parameters and checker at
// that moment.
void AdvertisingManager::FillPreDefinedPlacements() {
    BaseAdvertisingManager::FillPreDefinedPlacements();
    const auto parameters = [this](AdModule module, std::initializer_list<const char*> names) {
        std::vector<AdParameterPtr> list;
        for (const char* name : names)
            list.push_back(_availabilityParametersLib.GetAdAvailabilityParameter(module, name));
        return list;
    };
    // Returns what it stored, so that a placement can be registered and used as a base in one
    // step.
    const auto add = [this](AdPlacementPtr placement) {
        _adPlacementsController.AddPlacement(placement);
        return placement;
    };
    const auto fresh = [&](AdModule module, const char* name, std::vector<AdParameterPtr> list, PlacementCheck check) {
        return add(std::make_shared<const AdPlacementSpec>(module, name, std::move(list), std::move(check)));
    };
    // Passes no checker of its own; the constructor still carries over the one from the base.
    const auto derived = [&](const char* name, const AdPlacementPtr& base, std::vector<AdParameterPtr> list) {
        return add(std::make_shared<const AdPlacementSpec>(name, *base, std::move(list), nullptr));
    };
    using enum AdModule;

    fresh(Banner, Placement::DefaultPlacement,
          parameters(Banner, {Parameter::PersonalDataNotDeleted, Parameter::MinLevelForBannerShowing,
                              Parameter::DefaultParameter}),
          nullptr);
    fresh(RewardedVideo, Placement::DefaultPlacement,
          parameters(RewardedVideo, {Parameter::PersonalDataNotDeleted, Parameter::DefaultParameter}), nullptr);
    // The list order isn't what decides here. By priority the data is refreshed first, then the
    // record's existence is tested, then offset and daily limit, and the controller is asked last.
    fresh(Interstitial, Placement::DefaultCrossPromoPlacement,
          parameters(Interstitial, {Parameter::UpdateCrossPromoDailyData, Parameter::CrossPromoAbTestDataExist,
                                    Parameter::CrossPromoPresentationOffset, Parameter::CrossPromoDailyLimit,
                                    Parameter::DefaultCrossPromoAvailability}),
          nullptr);
    // Kept by the checker below, which asks it after cross promo has declined. It isn't in the
    // parameter list, because there a missing regular advert would refuse the placement even with
    // cross promo ready.
    const AdParameterPtr interstitialDefault =
        _availabilityParametersLib.GetAdAvailabilityParameter(Interstitial, Parameter::DefaultParameter);
    const AdPlacementPtr unlimited = fresh(Interstitial, Placement::DefaultPlacementWithoutTimeAndMinLevelLimit,
                                           parameters(Interstitial, {Parameter::PersonalDataNotDeleted}),
                                           [this, interstitialDefault](const std::string& placement) {
                                               // Either source is enough: a ready cross promo
                                               // answers true, otherwise the regular interstitial
                                               // decides. Placements derived from this one inherit
                                               // the check, and it then receives their names.
                                               if (_adPlacementsController.IsAdModuleByPlacementAvailable(
                                                       Interstitial, Placement::DefaultCrossPromoPlacement)) {
                                                   return true;
                                               }
                                               return interstitialDefault->IsAvailable(placement);
                                           });
    // The ordinary interstitial: the unlimited one plus the delay and the minimum level.
    const AdPlacementPtr interstitial = derived(
        Placement::DefaultPlacement, unlimited,
        parameters(Interstitial, {Parameter::DelayBetweenInterstitials, Parameter::MinLevelForIntestitialShowing,
                                  Parameter::PersonalDataNotDeleted}));

    if (_interstitialForPlacementsAbTestData) {
        // Built on the unlimited placement, so its own checks contain neither the delay nor the
        // minimum level. The screens below build on the ordinary interstitial and have both.
        derived(
            Placement::NineChests, unlimited,
            parameters(Interstitial, {Parameter::NineChestInterstitialAvailable, Parameter::PersonalDataNotDeleted}));
        const std::pair<const char*, const char*> screens[] = {
            {Placement::GalleryOpen, Parameter::GalleryOpenInterstitialAvailable},
            {Placement::GalleryClose, Parameter::GalleryCloseInterstitialAvailable},
            {Placement::SettingsOpen, Parameter::SettingsOpenInterstitialAvailable},
            {Placement::SettingsClose, Parameter::SettingsCloseInterstitialAvailable}};
        // For GalleryOpen this means its flag, the delay, the level and the personal-data check
        // must pass; after them the inherited checker looks for a cross promo or a regular advert.
        for (const auto& [name, flag] : screens) derived(name, interstitial, parameters(Interstitial, {flag}));
    }
    if (_interstitialForGameStateAbTestData) {
        const std::pair<const char*, const char*> states[] = {
            {Placement::Background, Parameter::AfterBackgroundInterstitialAvailable},
            {Placement::InGameRestart, Parameter::InGameRestartInterstitialAvailable},
            {Placement::BeforeResult, Parameter::BeforeResultInterstitialAvailable},
            {Placement::AfterResult, Parameter::AfterResultInterstitialAvailable},
            {Placement::NextLevelSegment, Parameter::InterstitialBetweenLevelSegmentsAvailable}};
        for (const auto& [name, flag] : states) derived(name, interstitial, parameters(Interstitial, {flag}));
    }
    // Registered whether or not the optional records exist, since its two parameters are
    // registered without a condition as well.
    derived(Placement::Inactivity, interstitial,
            parameters(Interstitial,
                       {Parameter::InactivityInterstitialAvailable, Parameter::DelayBetweenInactivityInterstitials}));
}

// Gives cross promo the first chance at an interstitial; the other formats go straight to the
// base.
void AdvertisingManager::TryShowAdByModule(AdModule module, const std::string& placement, ResultCallback callback) {
    if (module != AdModule::Interstitial) return BaseAdvertisingManager::TryShowAdByModule(module, placement, callback);
    if (_adPlacementsController.IsAdModuleByPlacementAvailable(module, Placement::DefaultCrossPromoPlacement)) {
        // A ready cross promo isn't enough: the requested placement must agree too. If it refuses,
        // the request ends as NotAvailable and no regular interstitial is tried.
        if (IsAdModuleByPlacementAvailable(module, placement)) {
            // This path doesn't go through ShowAdByModule, so it has to hide the banner itself.
            _bannerController->HideBanner(nullptr);
            _crossPromoController->ShowInterstitial(placement, std::move(callback));
        } else if (callback) {
            callback(AdActionResultType::NotAvailable);
        }
        return;
    }
    // Tested before the base is entered, so a request that comes too early is answered without a
    // refusal report to analytics.
    if (IsDelayBetweenInterstitialsEnded())
        return BaseAdvertisingManager::TryShowAdByModule(module, placement, callback);
    if (callback) callback(AdActionResultType::NotAvailable);
}

// The settings depend on the player's current level as well as the placement, so the call throws
// when no advertising information was supplied.
RewardedVideoPlacementSettings AdvertisingManager::GetPlacementSettings(const std::string& placement) {
    return _adsRewardedVideoPlacementsController.GetPlacementSettings(placement, NecessaryInfo().CurrentPlayerLevel());
}

void AdvertisingManager::CreateInactivityTimer(std::function<bool()> checkCondition) {
    InactivityTimer* timer = InactivityTimer::Instance();
    if (!timer) return;
    // Removing the handler before adding it keeps a repeated call from subscribing twice, which
    // would try two adverts per tick. The condition is simply replaced.
    timer->OnUpdateInactivityTimer -= {this, &AdvertisingManager::OnInactivityTick};
    timer->OnUpdateInactivityTimer += {this, &AdvertisingManager::OnInactivityTick};
    timer->UpdateTimerCondition = std::move(checkCondition);
}

void AdvertisingManager::OnInactivityTick() {
    // A quiet check without a refusal callback. Ticks keep coming while the player is idle, and
    // without this test TryShowAdByModule could report a refusal at each of them.
    if (!IsAdModuleByPlacementAvailable(AdModule::Interstitial, Placement::Inactivity)) return;
    TryShowAdByModule(AdModule::Interstitial, Placement::Inactivity, [](AdActionResultType) {
        // Runs whatever the result was, so a failed attempt also starts a new idle period. The
        // timer is looked up again because it may be gone by the time the advert answers.
        if (InactivityTimer* timer = InactivityTimer::InstanceIfExist()) timer->ResetInactivityTimer();
    });
}

void AdvertisingManager::SetMuted(bool isMuted) const {
    EventDispatcher::Dispatch(ChangeSoundStateEvent(isMuted, kMuteReason));
}

void AdvertisingManager::Controller_OnAdRespond(AdModule module, int delay, AdActionResultType result,
                                                const std::string& error, const std::string& adId,
                                                const std::string& network) {
    BaseAdvertisingManager::Controller_OnAdRespond(module, delay, result, error, adId, network);
}

void AdvertisingManager::Controller_OnAdShow(AdModule module, AdActionResultType result, int delay,
                                             const std::string& error, const std::string& adId,
                                             const std::string& placement) {
    BaseAdvertisingManager::Controller_OnAdShow(module, result, delay, error, adId, placement);
    if (result != AdActionResultType::Success) return;
    // Feeds IsCrossPromoOffsetReached. Failed shows have returned above and don't move the
    // cross-promo sequence on.
    if (module == AdModule::Interstitial) ++_interstitialTimesShown;
    // Undone in Controller_OnAdHide for the same two formats; a banner leaves the sound alone.
    if (module == AdModule::Interstitial || module == AdModule::RewardedVideo) SetMuted(true);
}

void AdvertisingManager::Controller_OnAdHide(AdModule module, AdActionResultType result, const std::string& error,
                                             const std::string& adId) {
    const bool isFullScreen = module == AdModule::Interstitial || module == AdModule::RewardedVideo;
    // The banner was hidden when the full-screen advert started; this shows it again if it is
    // still wanted and available.
    if (isFullScreen) UpdateBannerVisibility(_bannerController->AdvertisingPlacement());
    BaseAdvertisingManager::Controller_OnAdHide(module, result, error, adId);
    if (!isFullScreen) return;
    // Set for a rewarded video as well, so an interstitial also has to wait out the delay after a
    // video.
    _lastInterstitialShowDateTime = Clock::Now();
    SetMuted(false);
}

void AdvertisingManager::OnApplicationEnteredBackground(bool isInBackground) {
    // Acts on the return to the foreground, not on leaving it.
    if (isInBackground) return;
    // Goes through the scheduler with a delay of 0 instead of showing from inside the platform's
    // notification. If no Background placement is registered, the controller falls back to a copy
    // of the default interstitial.
    Scheduler::Instance().CallMethodWithDelay(
        this, [this] { TryShowAdByModule(AdModule::Interstitial, Placement::Background); }, 0, true);
}

// Goes through TryHideAdByModule so that the wish for a banner is dropped too. Later requests are
// refused by PersonalDataNotDeleted in the predefined placements.
void AdvertisingManager::OnPersonalDataDeleted() {
    TryHideAdByModule(AdModule::Banner);
}

// The new level isn't needed as an argument, because MinLevelForBannerShowing reads the current
// one. With a minimum of 5, the change from level 5 to 6 is the one that lets the banner through.
void AdvertisingManager::OnPlayerLevelUpdated(int) {
    TryShowAdByModule(AdModule::Banner, Placement::DefaultPlacement);
}

} // namespace yard

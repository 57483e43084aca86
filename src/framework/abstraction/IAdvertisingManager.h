/*
 * Declares how a game sets up and drives its advertising. The game fills
 * IAdvertisingManagerSettings with ad services, player information, A/B data, shared conditions
 * and placements, which are the same five inputs that IAdvertisingManager::Initialize takes. From
 * then on ads are shown, hidden and queried by format and placement, and outcomes come back
 * through the optional callbacks and the events. IAdvertisingNecessaryInfo is how the manager
 * learns about the player without knowing the game's own model.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Delegate.h"
#include "framework/abstraction/AdRecords.h"
#include "framework/abstraction/IAbTestData.h"
#include "framework/abstraction/IAdvertisingService.h"
#include "framework/ioc/TypeId.h"

namespace yard {

/// A/B data that tunes advertising.
class IAdvertisingAbTestData : public virtual IAbTestData {};

// The virtual inheritance gives a class that implements several of these interfaces a single
// IAbTestData base, so converting it to that base is not ambiguous.
class IAbTestRewardSettingsData : public virtual IAdvertisingAbTestData {
public:
    virtual std::vector<RvPlacementAbTestData> GetRewardsSettings() const = 0;
};

/// What advertising has to know about the player.
class IAdvertisingNecessaryInfo {
public:
    // Carries no value; a listener reads the state from IsPersonalDataDeleted.
    Event<> OnPersonalDataDeletingDetect;
    Event<int> OnPlayerLevelUpdate;

    virtual ~IAdvertisingNecessaryInfo() = default;

    virtual bool IsPersonalDataDeleted() = 0;
    virtual int CurrentPlayerLevel() = 0;
};

using AdServiceList = std::vector<std::shared_ptr<IAdvertisingService>>;
using AdTestDataList = std::vector<std::shared_ptr<IAdvertisingAbTestData>>;

/// What the game hands to the advertising manager, through Services, before start-up.
class IAdvertisingManagerSettings {
public:
    virtual ~IAdvertisingManagerSettings() = default;

    // The list getters return references, so copy a list that has to outlive the settings object
    // or a later call to its setter.
    virtual const AdServiceList& AdServices() const = 0;
    virtual void SetAdServices(AdServiceList services) = 0;
    virtual std::shared_ptr<IAdvertisingNecessaryInfo> AdvertisingInfo() const = 0;
    virtual void SetAdvertisingInfo(std::shared_ptr<IAdvertisingNecessaryInfo> info) = 0;
    virtual const AdTestDataList& AbTestData() const = 0;
    virtual void SetAbTestData(AdTestDataList data) = 0;
    virtual const std::vector<AdAvailabilityParameter>& AdAvailabilityParameters() const = 0;
    virtual void SetAdAvailabilityParameters(std::vector<AdAvailabilityParameter> parameters) = 0;
    virtual const std::vector<AdPlacementModel>& AdvertisingPlacements() const = 0;
    virtual void SetAdvertisingPlacements(std::vector<AdPlacementModel> placements) = 0;
    virtual bool ShouldSendMarketingOptimizationEvents() const = 0;
    virtual void SetShouldSendMarketingOptimizationEvents(bool shouldSend) = 0;
};

/// Shows and hides ads by format and placement. Every callback is optional.
class IAdvertisingManager : public virtual IInitializationResultNotifier {
public:
    using ResultCallback = std::function<void(AdActionResultType)>;
    using RefusalCallback = std::function<void(AdModule, const std::string& placement, const std::string& reason)>;

    // These events name the format but not the placement. Code that needs the placement has to
    // remember it from its own TryShowAdByModule call.
    Event<AdModule, AdActionResultType> OnAdRespond;
    Event<AdModule, AdActionResultType> OnAdShow;
    Event<AdModule, AdActionResultType> OnAdHide;
    Event<AdModule> OnAdClick;

    // The lists arrive as const references, so an implementation that needs them after the call
    // has to copy them; copying the shared pointers keeps the services alive.
    virtual void Initialize(const AdServiceList& adServices, std::shared_ptr<IAdvertisingNecessaryInfo> advertisingInfo,
                            const AdTestDataList& abTestData,
                            const std::vector<AdAvailabilityParameter>& adAvailabilityParameters,
                            const std::vector<AdPlacementModel>& advertisingPlacements) = 0;
    virtual bool InitializeRequested() const = 0;

    // Returns nothing: the callback receives the outcome, and its values tell NoInternet and
    // NotAvailable apart from a plain Error.
    virtual void TryShowAdByModule(AdModule module, const std::string& adShowingPlacement,
                                   ResultCallback callback = {}) = 0;
    virtual void TryHideAdByModule(AdModule module, ResultCallback callback = {}) = 0;
    // Answers at once; the callback adds the format, the placement and a reason in words when the
    // answer is a refusal.
    virtual bool IsAdModuleByPlacementAvailable(AdModule module, const std::string& placementName,
                                                const RefusalCallback& callback = {}) = 0;
    virtual bool IsFullScreenAdShowing() const = 0;
    virtual RewardedVideoPlacementSettings GetPlacementSettings(const std::string& placement) = 0;

    // UnlockAd takes the same pair of format and reason, so keep the reason in one constant for
    // both calls.
    virtual void LockAd(AdModule adModule, const std::string& reason) = 0;
    virtual void UnlockAd(AdModule adModule, const std::string& reason) = 0;
    virtual void CreateInactivityTimer(std::function<bool()> checkCondition) = 0;

    /// The started ad service of exactly this class, or null.
    virtual std::shared_ptr<IAdvertisingService> GetService(TypeId type) = 0;
    // Looks the service up by its exact class and then casts it. Asking for a base class therefore
    // finds nothing, and a null lookup stays null through the cast, so test the result before use.
    template <class T>
    std::shared_ptr<T> GetService() {
        return std::dynamic_pointer_cast<T>(GetService(TypeIdOf<T>()));
    }
};

} // namespace yard

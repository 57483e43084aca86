#pragma once

#include "ads_analytics/ads/AdControllers.h"
#include "engine/core/DateTime.h"
#include "host/adverts/IAdMediation.h"

namespace yard {

class MaxAdvertisingServiceImplementor;

/// The load, the back-off after failures and the delays that every format of the mediation shares.
class MaxModuleState {
public:
    int retryAttempt = 0;
    DateTime requestDate;
    DateTime responseDate;

    MaxModuleState();
    /// Milliseconds since the request, and since the answer, rounded half to even.
    int ResponseDelay() const;
    int ShowDelay() const;
    /// Seconds before the next try: 2, 4, 8, 16, 32, then 64.
    float RetryDelay() const;
};

/// The answers that every format of the mediation handles alike. `Format` is the implementor it extends, `Self` the
/// format's own class, which names the call that asks for its next advert as `kLoad`.
template <class Format, class Self>
class MaxModuleImplementor : public Format {
protected:
    /// Subscribes to the mediation's loads, failures and clicks of the format.
    MaxModuleImplementor(MaxAdvertisingServiceImplementor& service, AdFormat format);

    void OnLoaded(const MediatedAd& ad);
    /// Tries again after the back-off.
    void OnLoadFailed(const MediatedAd& ad, const MediationError& error);
    void OnDisplayed(const MediatedAd& ad);
    /// Loads the next advert at once.
    void OnDisplayFailed(const MediatedAd& ad, const MediationError& error);
    void OnClicked(const MediatedAd& ad);
    void ReportRevenue(const MediatedAd& ad);

    void Load() { (static_cast<Self&>(*this).*Self::kLoad)(); }

    MaxModuleState _state;
    bool _isAvailable = false;
};

class MaxInterstitialModuleImplementor final
    : public MaxModuleImplementor<InterstitialModuleImplementor, MaxInterstitialModuleImplementor> {
public:
    explicit MaxInterstitialModuleImplementor(MaxAdvertisingServiceImplementor& service);

    bool IsInterstitialAvailable() const override { return _isAvailable; }
    void ShowInterstitial(const std::string& placement) override;
    void LoadInterstitial();
    void LoadAmazonSlot(const std::function<void()>& callback) { callback(); }

    static constexpr auto kLoad = &MaxInterstitialModuleImplementor::LoadInterstitial;

private:
    void OnHidden(const MediatedAd& ad);
    void OnRevenuePaid(const MediatedAd& ad);

    bool _isFirstLoad = true;
};

class MaxRewardedAdModuleImplementor final
    : public MaxModuleImplementor<RewardedVideoModuleImplementor, MaxRewardedAdModuleImplementor> {
public:
    explicit MaxRewardedAdModuleImplementor(MaxAdvertisingServiceImplementor& service);

    bool IsVideoAvailable() const override { return _isAvailable; }
    void ShowVideo(const std::string& placement) override;
    void LoadRewardedAd();
    void LoadAmazonSlot(const std::function<void()>& callback) { callback(); }

    static constexpr auto kLoad = &MaxRewardedAdModuleImplementor::LoadRewardedAd;

private:
    void OnRewarded(const MediatedAd& ad);
    void OnHidden(const MediatedAd& ad);
    void OnRevenuePaid(const MediatedAd& ad);

    bool _isFirstLoad = true;
    bool _isWatched = false;
};

class MaxBannerModuleImplementor final
    : public MaxModuleImplementor<BannerModuleImplementor, MaxBannerModuleImplementor> {
public:
    explicit MaxBannerModuleImplementor(MaxAdvertisingServiceImplementor& service);

    bool IsBannerAvailable() const override { return _isAvailable; }
    void ShowBanner(const std::string& placement) override;
    void HideBanner() override;
    void LoadBanner();
    void LoadAmazonSlot(const std::function<void()>& callback) { callback(); }
    /// The tablet's width on tablets, the phone's otherwise.
    static int BannerWidth();
    static int BannerHeight();

    static constexpr auto kLoad = &MaxBannerModuleImplementor::LoadBanner;

private:
    void OnRevenuePaid(const MediatedAd& ad);
};

/// The advert mediation as an advert service, "max". Its implementors are made from the settings: a format needs to
/// be enabled and to have a unit.
class MaxAdvertisingServiceImplementor final : public Object, public IAdvertisingService {
public:
    MaxAdvertisingServiceImplementor();
    static void Describe(TypeBuilder<MaxAdvertisingServiceImplementor>& type);

    bool IsSupportedByCurrentPlatform() const override { return true; }
    std::string ServiceName() const override { return "max"; }
    std::vector<std::shared_ptr<IEventAds>> SupportedAdsModules() override { return _modules; }

    bool IsAsyncInitializationEnabled() const override { return false; }
    void PreInitialize() override {}
    void SetUserConsent(bool isConsentAvailable) override;
    void Initialize() override;

private:
    std::vector<std::shared_ptr<IEventAds>> _modules;
    std::shared_ptr<MaxBannerModuleImplementor> _banner;
    std::shared_ptr<MaxInterstitialModuleImplementor> _interstitial;
    std::shared_ptr<MaxRewardedAdModuleImplementor> _rewarded;
};

} // namespace yard

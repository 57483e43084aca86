#pragma once

#include <functional>

#include "ads_analytics/ads/AdControllers.h"
#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "engine/input/KeyCode.h"
#include "engine/scene/Component.h"
#include "framework/singletons/AssetSingleton.h"

namespace yard {

class Label;

/// A key that closes the simulated advert of a format with a result.
struct AdCloseStatusHotKey {
    KeyCode key = KeyCode::Escape;
    AdActionResultType result = AdActionResultType::Success;

    static void Describe(TypeBuilder<AdCloseStatusHotKey>& type);
};

struct AdModuleSettings {
    float firstLoadDelay = 1;
    float reloadDelay = 2;
    std::vector<AdCloseStatusHotKey> hotKeys{{}};

    static void Describe(TypeBuilder<AdModuleSettings>& type);
};

struct CustomBannerSettings : AdModuleSettings {
    enum class BannerSizeType {
        BannerType_320x50,
        BannerType_300x250,
        BannerType_728x90,
        BannerType_160x600,
        BannerType_Custom
    };
    enum class BannerPosition { Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight };
    enum class DeviceDPI {
        None = 0,
        Iphone5 = 326,
        Iphone7Plus = 401,
        IphoneX = 463,
        IphoneXr = 324,
        IphoneXsMax = 456,
        SamsungS8 = 568,
        XiaomiRN5 = 403,
        Custom = 465
    };
    enum class Orientation { Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight };

    /// Where a banner lies on the canvas: its anchor, its offset from the anchor and its size, in pixels.
    struct Geometry {
        Vec2 anchor;
        Vec2 offset;
        Vec2 size;
    };

    BannerSizeType sizeType = BannerSizeType::BannerType_320x50;
    BannerPosition position = BannerPosition::Bottom;
    Vec2 customSize;
    bool isNotchAreaUsed = true;
    float notchArea = 63;
    bool isHomeButtonAreaUsed = true;
    float homeButtonArea = 44;
    DeviceDPI deviceDpi = DeviceDPI::IphoneX;
    float customDpi = 0;

    static void Describe(TypeBuilder<CustomBannerSettings>& type);
    float EffectiveDpi() const;
    Geometry Place(Orientation orientation) const;
};

struct InterstitialSettings : AdModuleSettings {
    static void Describe(TypeBuilder<InterstitialSettings>& type);
};

struct RewardedVideoSettings : AdModuleSettings {
    static void Describe(TypeBuilder<RewardedVideoSettings>& type);
};

struct VideoSettings {
    float fullScreenAdDuration = 15;
    float interstitialCloseButtonDelay = 5;
    bool shouldUseUnscaledDeltaTime = false;

    static void Describe(TypeBuilder<VideoSettings>& type);
};

/// How the simulated adverts look and behave.
class AdvertisingEditorSettings final : public AssetSingleton<AdvertisingEditorSettings> {
public:
    /// Flags of AdModule.
    int supportedModules = 7;
    CustomBannerSettings customBannerSettings;
    VideoSettings videoSettings;
    InterstitialSettings interstitialModuleSettings;
    RewardedVideoSettings rewardedVideoModuleSettings;

    static void Describe(TypeBuilder<AdvertisingEditorSettings>& type);
    bool Supports(AdModule module) const { return (supportedModules & static_cast<int>(module)) != 0; }
};

/// Counts down and then calls back once. A duration of (nearly) nothing calls back at once.
class SimpleTimer {
public:
    void Reset(float seconds, std::function<void()> onComplete);
    void Tick(float seconds);
    float Remaining() const { return _remaining; }
    bool IsRunning() const { return static_cast<bool>(_onComplete); }

private:
    float _remaining = 0;
    std::function<void()> _onComplete;
};

/// The simulated adverts on screen: a full-screen view with the format, the placement and a countdown, and a banner.
class AdvertisingEditorCanvas final : public Component {
public:
    static constexpr const char* kTemplate = "AdvertisingEditorCanvas";

    static void Describe(TypeBuilder<AdvertisingEditorCanvas>& type);
    /// Made from its template on first use.
    static AdvertisingEditorCanvas& Instance();
    /// Raised on the frame after an advert is hidden.
    static Event<AdModule, AdActionResultType>& OnEditorAdHide();

    void ShowBanner(const std::string& placement, const CustomBannerSettings& settings);
    void HideBanner();
    void ShowFullScreen(AdModule module, const std::string& placement);
    /// As the close button does: Success once the advert has run out, Skip before.
    void Close();
    AdModule CurrentModule() const { return _currentModule; }
    bool IsCloseButtonVisible() const;

private:
    void OnCreate() override;
    void OnFrame() override;
    void Hide(AdActionResultType result);

    SimpleTimer _adTimer;
    SimpleTimer _closeButtonTimer;
    AdModule _currentModule = AdModule::None;
    bool _hasRunOut = false;
};

/// A simulated advert of one format.
class EditorAdImplementor : public IAdsInitializer {
public:
    EditorAdImplementor(EventAdsImplementor& owner, AdModule module, const AdModuleSettings& settings);
    void Initialize() override;
    void Load();
    bool IsAvailable() const { return _isAvailable; }
    void Shown();

private:
    void OnHide(AdModule module, AdActionResultType result);

    EventAdsImplementor& _owner;
    AdModule _module;
    AdModuleSettings _settings;
    bool _isAvailable = false;
};

class EditorInterstitialModuleImplementor final : public InterstitialModuleImplementor {
public:
    explicit EditorInterstitialModuleImplementor(IAdvertisingService& service);
    bool IsInterstitialAvailable() const override { return _ad.IsAvailable(); }
    void ShowInterstitial(const std::string& placement) override;
    EditorAdImplementor& Simulation() { return _ad; }

private:
    EditorAdImplementor _ad;
};

class EditorRewardedVideoModuleImplementor final : public RewardedVideoModuleImplementor {
public:
    explicit EditorRewardedVideoModuleImplementor(IAdvertisingService& service);
    bool IsVideoAvailable() const override { return _ad.IsAvailable(); }
    void ShowVideo(const std::string& placement) override;
    EditorAdImplementor& Simulation() { return _ad; }

private:
    EditorAdImplementor _ad;
};

class EditorBannerModuleImplementor final : public BannerModuleImplementor {
public:
    explicit EditorBannerModuleImplementor(IAdvertisingService& service);
    bool IsBannerAvailable() const override { return _ad.IsAvailable(); }
    void ShowBanner(const std::string& placement) override;
    void HideBanner() override;
    EditorAdImplementor& Simulation() { return _ad; }

private:
    EditorAdImplementor _ad;
};

/// Adverts simulated on a canvas of their own, "editor", for running without the mediation. Nothing in the game
/// makes it.
class EditorAdvertisingServiceImplementor final : public Object, public IAdvertisingService {
public:
    EditorAdvertisingServiceImplementor();

    bool IsSupportedByCurrentPlatform() const override { return true; }
    std::string ServiceName() const override { return "editor"; }
    std::vector<std::shared_ptr<IEventAds>> SupportedAdsModules() override { return _modules; }
    bool IsAsyncInitializationEnabled() const override { return true; }
    void PreInitialize() override {}
    void SetUserConsent(bool) override {}
    /// On a worker; the report and the first loads go to the main thread.
    void Initialize() override;

private:
    std::vector<std::shared_ptr<IEventAds>> _modules;
    std::vector<IAdsInitializer*> _initializers;
};

void Describe(EnumBuilder<CustomBannerSettings::BannerSizeType>& type);
void Describe(EnumBuilder<CustomBannerSettings::BannerPosition>& type);
void Describe(EnumBuilder<CustomBannerSettings::DeviceDPI>& type);

} // namespace yard

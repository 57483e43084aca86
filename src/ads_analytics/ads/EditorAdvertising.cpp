/*
 * Simulates banner, interstitial and rewarded video adverts on a canvas, with timers standing in
 * for loading and playback. The service builds one module for each format switched on in the
 * settings asset, and its initialization schedules their first loads. Showing a full-screen advert
 * goes from the module to the one shared canvas, which counts down each frame until a button or
 * hot key closes it. The canvas then raises a hide event that all formats listen to; the matching
 * one reports the result to its owner and schedules the next load. Banners are shown and hidden
 * directly, without the countdown or that event.
 */
#include "ads_analytics/ads/EditorAdvertising.h"

#include <cmath>

#include "engine/assets/Resources.h"
#include "engine/async/Workers.h"
#include "engine/core/PerRun.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/RectTransform.h"
#include "framework/helpers/Errors.h"
#include "framework/scheduler/Scheduler.h"

namespace yard {
namespace {

constexpr const char* kAdIdentifier = "adIdentifier";
constexpr float kBaseDpi = 160;
constexpr float kFallbackDpi = 463;
// Timers treat this many seconds or fewer as finished, so rounding left over from subtracting
// frame times can't hold a callback back for another frame.
constexpr float kNearlyNothing = 0.0001f;

// The event is kept beside the canvas and not in it, so the format simulations can subscribe while
// they are constructed without making the canvas appear.
struct EditorCanvasState {
    Ref<AdvertisingEditorCanvas> canvas;
    Event<AdModule, AdActionResultType> onHide;
};

SceneObject& Child(const SceneObject& parent, std::string_view path) {
    return Required(parent.GetTransform().Find(path)).Owner();
}

// The size before scaling, in units of which 160 make an inch. A custom size is in these units
// too, because Place scales it like the others.
Vec2 BaseSize(const CustomBannerSettings& settings) {
    using Size = CustomBannerSettings::BannerSizeType;
    switch (settings.sizeType) {
        case Size::BannerType_320x50: return {320, 50};
        case Size::BannerType_300x250: return {300, 250};
        case Size::BannerType_728x90: return {728, 90};
        case Size::BannerType_160x600: return {160, 600};
        case Size::BannerType_Custom: return settings.customSize;
    }
    // Reached only when sizeType holds a number that matches no enumerator.
    return {};
}

} // namespace

void AdCloseStatusHotKey::Describe(TypeBuilder<AdCloseStatusHotKey>& type) {
    type.Field("key", &AdCloseStatusHotKey::key);
    type.Field("result", &AdCloseStatusHotKey::result);
}

void AdModuleSettings::Describe(TypeBuilder<AdModuleSettings>& type) {
    type.Field("firstLoadDelay", &AdModuleSettings::firstLoadDelay);
    type.Field("reloadDelay", &AdModuleSettings::reloadDelay);
    type.Field("hotKeys", &AdModuleSettings::hotKeys);
}

void CustomBannerSettings::Describe(TypeBuilder<CustomBannerSettings>& type) {
    type.Base<AdModuleSettings>();
    type.Field("sizeType", &CustomBannerSettings::sizeType);
    type.Field("position", &CustomBannerSettings::position);
    type.Field("customSize", &CustomBannerSettings::customSize);
    type.Field("isNotchAreaUsed", &CustomBannerSettings::isNotchAreaUsed);
    type.Field("notchArea", &CustomBannerSettings::notchArea);
    type.Field("isHomeButtonAreaUsed", &CustomBannerSettings::isHomeButtonAreaUsed);
    type.Field("homeButtonArea", &CustomBannerSettings::homeButtonArea);
    type.Field("deviceDpi", &CustomBannerSettings::deviceDpi);
    type.Field("customDpi", &CustomBannerSettings::customDpi);
}

// Each named device's enumerator value is its DPI, so changing that number resizes the banner.
// None and Custom are the exceptions: both read customDpi, and the number behind Custom is never
// used as a density. With customDpi at 0 or below the result is 463.
float CustomBannerSettings::EffectiveDpi() const {
    if (deviceDpi == DeviceDPI::None || deviceDpi == DeviceDPI::Custom) return customDpi > 0 ? customDpi : kFallbackDpi;
    return static_cast<float>(deviceDpi);
}

// Offsets run from the anchor to the banner's middle, hence the half sizes: the banner's edge then
// touches the screen edge before the home button and notch areas are added. The y axis points up,
// so top positions have negative offsets and bottom ones positive.
CustomBannerSettings::Geometry CustomBannerSettings::Place(Orientation orientation) const {
    const Vec2 base = BaseSize(*this);
    // With the defaults, 463 / 160 = 2.89375, so 320x50 becomes 926 by 145 (144.69 rounded). At
    // the bottom, the y offset is 145 / 2 + 44 = 116.5.
    const float scale = EffectiveDpi() / kBaseDpi;
    // Halves go to the even neighbour.
    const Vec2 size{std::nearbyint(base.x * scale), std::nearbyint(base.y * scale)};
    const float w = size.x, h = size.y;
    const float home = isHomeButtonAreaUsed ? homeButtonArea : 0;
    Geometry geometry{.size = size};
    switch (position) {
        case BannerPosition::Top: geometry.anchor = {0.5f, 1}, geometry.offset = {0, -h / 2}; break;
        case BannerPosition::Bottom: geometry.anchor = {0.5f, 0}, geometry.offset = {0, h / 2 + home}; break;
        case BannerPosition::TopLeft: geometry.anchor = {0, 1}, geometry.offset = {w / 2, -h / 2}; break;
        case BannerPosition::TopRight: geometry.anchor = {1, 1}, geometry.offset = {-w / 2, -h / 2}; break;
        case BannerPosition::BottomLeft: geometry.anchor = {0, 0}, geometry.offset = {w / 2, h / 2 + home}; break;
        case BannerPosition::BottomRight: geometry.anchor = {1, 0}, geometry.offset = {-w / 2, h / 2 + home}; break;
    }
    // The notch area moves a banner only if it lies on the side where the notch is in this
    // orientation. The default banner placed at Top in portrait goes from -72.5 to -72.5 - 63 =
    // -135.5, while one at Bottom stays put.
    if (!isNotchAreaUsed) return geometry;
    const bool isTop =
        position == BannerPosition::Top || position == BannerPosition::TopLeft || position == BannerPosition::TopRight;
    const bool isBottom = !isTop;
    const float notch = notchArea;
    if (orientation == Orientation::Portrait && isTop) geometry.offset.y -= notch;
    if (orientation == Orientation::PortraitUpsideDown && isBottom) geometry.offset.y += notch;
    // In landscape the notch is at a side, so only the corner banners on that side move inwards.
    // Centred ones keep their place.
    if (orientation == Orientation::LandscapeLeft &&
        (position == BannerPosition::TopRight || position == BannerPosition::BottomRight)) {
        geometry.offset.x -= notch;
    }
    if (orientation == Orientation::LandscapeRight &&
        (position == BannerPosition::TopLeft || position == BannerPosition::BottomLeft)) {
        geometry.offset.x += notch;
    }
    return geometry;
}

void InterstitialSettings::Describe(TypeBuilder<InterstitialSettings>& type) {
    type.Base<AdModuleSettings>();
}

void RewardedVideoSettings::Describe(TypeBuilder<RewardedVideoSettings>& type) {
    type.Base<AdModuleSettings>();
}

void VideoSettings::Describe(TypeBuilder<VideoSettings>& type) {
    type.Field("fullScreenAdDuration", &VideoSettings::fullScreenAdDuration);
    type.Field("interstitialCloseButtonDelay", &VideoSettings::interstitialCloseButtonDelay);
    type.Field("shouldUseUnscaledDeltaTime", &VideoSettings::shouldUseUnscaledDeltaTime);
}

void AdvertisingEditorSettings::Describe(TypeBuilder<AdvertisingEditorSettings>& type) {
    type.Base<Asset>();
    type.Field("supportedModules", &AdvertisingEditorSettings::supportedModules);
    type.Field("customBannerSettings", &AdvertisingEditorSettings::customBannerSettings);
    type.Field("videoSettings", &AdvertisingEditorSettings::videoSettings);
    type.Field("interstitialModuleSettings", &AdvertisingEditorSettings::interstitialModuleSettings);
    type.Field("rewardedVideoModuleSettings", &AdvertisingEditorSettings::rewardedVideoModuleSettings);
}

// Starting again drops a callback still pending without calling it. The callback is stored before
// the check because a duration of nearly nothing runs it inside this call; callers must have their
// own state ready by then.
void SimpleTimer::Reset(float seconds, std::function<void()> onComplete) {
    _remaining = seconds;
    _onComplete = std::move(onComplete);
    if (_remaining <= kNearlyNothing) Tick(0);
}

void SimpleTimer::Tick(float seconds) {
    if (!_onComplete) return;
    _remaining = std::max(0.0f, _remaining - seconds);
    if (_remaining > kNearlyNothing) return;
    // The member is emptied before the call, so the callback runs once and may itself call Reset
    // without its new callback being wiped afterwards.
    std::exchange(_onComplete, nullptr)();
}

void AdvertisingEditorCanvas::Describe(TypeBuilder<AdvertisingEditorCanvas>& type) {
    type.Base<Component>();
}

// The canvas is held per run and kept across scene loads, so an advert and its countdown outlive a
// change of scene.
AdvertisingEditorCanvas& AdvertisingEditorCanvas::Instance() {
    EditorCanvasState& state = PerRun<EditorCanvasState>();
    if (!state.canvas) {
        SceneObject& view = Instantiate(Resources::LoadTemplate(kTemplate));
        Scenes::KeepAcrossLoads(view);
        state.canvas = &view.RequireComponent<AdvertisingEditorCanvas>();
    }
    return *state.canvas;
}

Event<AdModule, AdActionResultType>& AdvertisingEditorCanvas::OnEditorAdHide() {
    return PerRun<EditorCanvasState>().onHide;
}

void AdvertisingEditorCanvas::OnCreate() {
    Child(Owner(), "FullScreen").SetActive(false);
    Child(Owner(), "BannerView").SetActive(false);
    Child(Owner(), "FullScreen/Close").RequireComponent<Button>().clicked += {this, &AdvertisingEditorCanvas::Close};
    // Matching the reference resolution to the screen makes a canvas unit one pixel, the unit in
    // which Place gives its geometry.
    if (auto* scaler = Owner().GetComponent<CanvasScaler>()) scaler->SetReferenceResolution(Screen::Size());
}

void AdvertisingEditorCanvas::ShowBanner(const std::string& placement, const CustomBannerSettings& settings) {
    SceneObject& banner = Child(Owner(), "BannerView");
    // Only the screen's shape is looked at, so any wide screen counts as LandscapeLeft, with the
    // notch on the right. A square one counts as portrait.
    const auto orientation = Screen::Width() > Screen::Height() ? CustomBannerSettings::Orientation::LandscapeLeft
                                                                : CustomBannerSettings::Orientation::Portrait;
    const CustomBannerSettings::Geometry geometry = settings.Place(orientation);
    auto& rect = banner.RequireComponent<RectTransform>();
    // Both anchors share one point, so the banner doesn't stretch with its parent and the size
    // delta is its full size.
    rect.SetAnchors(geometry.anchor, geometry.anchor);
    rect.SetAnchoredPosition(geometry.offset);
    rect.SetSizeDelta(geometry.size);
    Child(banner, "Label").RequireComponent<Label>().text = "BANNER: " + placement;
    banner.SetActive(true);
}

void AdvertisingEditorCanvas::HideBanner() {
    Child(Owner(), "BannerView").SetActive(false);
}

void AdvertisingEditorCanvas::ShowFullScreen(AdModule module, const std::string& placement) {
    const AdvertisingEditorSettings& settings = AdvertisingEditorSettings::Instance();
    _currentModule = module;
    // Must come before the advert timer is reset: with a duration of 0 that timer calls back at
    // once and sets this to true.
    _hasRunOut = false;
    SceneObject& view = Child(Owner(), "FullScreen");
    Child(view, "Format").RequireComponent<Label>().text = EnumName(module);
    Child(view, "Placement").RequireComponent<Label>().text = placement;
    SceneObject& close = Child(view, "Close");
    const bool isInterstitial = module == AdModule::Interstitial;
    // A rewarded video can be closed from the start, at the price of a Skip. An interstitial's
    // button is hidden first and shown by its timer; hiding it after the reset would lose the
    // button when the delay is 0.
    close.SetActive(!isInterstitial);
    if (isInterstitial) {
        _closeButtonTimer.Reset(settings.videoSettings.interstitialCloseButtonDelay,
                                [this] { Child(Owner(), "FullScreen/Close").SetActive(true); });
    }
    _adTimer.Reset(settings.videoSettings.fullScreenAdDuration, [this] { _hasRunOut = true; });
    view.SetActive(true);
}

// False as well when the button itself is active but the full-screen view around it is hidden.
bool AdvertisingEditorCanvas::IsCloseButtonVisible() const {
    return Child(Owner(), "FullScreen/Close").ActiveInHierarchy();
}

// With the default 15 seconds, closing at 8 gives Skip and closing at 16 gives Success, for both
// full-screen formats.
void AdvertisingEditorCanvas::Close() {
    Hide(_hasRunOut ? AdActionResultType::Success : AdActionResultType::Skip);
}

void AdvertisingEditorCanvas::Hide(AdActionResultType result) {
    Child(Owner(), "FullScreen").SetActive(false);
    // Clearing the module stops the countdown in OnFrame. The event gets copies of the module and
    // result, so an advert shown before it is raised can't change what is reported. If nothing was
    // showing, it carries None, which no format simulation reacts to.
    const AdModule module = std::exchange(_currentModule, AdModule::None);
    Scheduler::Instance().CallMethodFromEngineThread(this, [module, result] { OnEditorAdHide()(module, result); });
}

void AdvertisingEditorCanvas::OnFrame() {
    if (_currentModule == AdModule::None) return;
    const AdvertisingEditorSettings& settings = AdvertisingEditorSettings::Instance();
    const float delta = settings.videoSettings.shouldUseUnscaledDeltaTime ? Time::UnscaledDelta() : Time::Delta();
    _adTimer.Tick(delta);
    _closeButtonTimer.Tick(delta);
    // Rounded up, so 14.2 seconds left reads 15 and 0 appears only when the time is used up.
    Child(Owner(), "FullScreen/Timer").RequireComponent<Label>().text =
        std::to_string(static_cast<int>(std::ceil(_adTimer.Remaining())));
    // The two settings are sibling types, so one is cast to the base they share; the reference
    // then binds to the asset's own settings without a copy.
    const AdModuleSettings& module = _currentModule == AdModule::Interstitial
                                         ? static_cast<const AdModuleSettings&>(settings.interstitialModuleSettings)
                                         : settings.rewardedVideoModuleSettings;
    for (const AdCloseStatusHotKey& hotKey : module.hotKeys) {
        // The key's own result is reported whether or not the advert has run out or its close
        // button is visible: by default Escape gives Success at any moment. If several keys are
        // pressed in one frame, the first in the list wins, and returning prevents a second hide.
        if (Input::Pressed(hotKey.key)) return Hide(hotKey.result);
    }
}

// The settings are copied down to the common part, so later changes to the asset's delays don't
// reach this object. The hide event is shared by all formats, hence the check of the module. The
// callbacks capture this object's address, so it must stay where it was built, as a member of its
// owner.
EditorAdImplementor::EditorAdImplementor(EventAdsImplementor& owner, AdModule module, const AdModuleSettings& settings)
    : _owner(owner), _module(module), _settings(settings) {
    AdvertisingEditorCanvas::OnEditorAdHide() += {&owner, [this](AdModule hidden, AdActionResultType result) {
                                                      if (hidden == _module) OnHide(hidden, result);
                                                  }};
}

void EditorAdImplementor::Initialize() {
    Scheduler::Instance().CallMethodWithDelay(
        &_owner, [this] { Load(); }, _settings.firstLoadDelay);
}

// The only place where the advert becomes available, for the first load and for every reload. A
// first delay of 1 second is passed on as 1000.
void EditorAdImplementor::Load() {
    _isAvailable = true;
    _owner.Invoke_OnAdRespond(static_cast<int>(_settings.firstLoadDelay * 1000), AdActionResultType::Success, "",
                              kAdIdentifier, "editor");
}

void EditorAdImplementor::Shown() {
    // Cleared at once, while the show event is deferred, so a caller asking right after showing
    // already gets false. It stays false until the reload that follows hiding, 2 seconds later by
    // default.
    _isAvailable = false;
    Scheduler::Instance().CallMethodFromEngineThread(
        &_owner, [this] { _owner.Invoke_OnAdShow(AdActionResultType::Success, 0, "", kAdIdentifier); });
}

void EditorAdImplementor::OnHide(AdModule, AdActionResultType result) {
    // The hide is reported before the reload is scheduled, so listeners hear of it while the
    // advert is still unavailable.
    _owner.Invoke_OnAdHide(result, "", kAdIdentifier);
    Scheduler::Instance().CallMethodWithDelay(
        &_owner, [this] { Load(); }, _settings.reloadDelay);
}

EditorInterstitialModuleImplementor::EditorInterstitialModuleImplementor(IAdvertisingService& service)
    : InterstitialModuleImplementor(service),
      _ad(*this, AdModule::Interstitial, AdvertisingEditorSettings::Instance().interstitialModuleSettings) {}

void EditorInterstitialModuleImplementor::ShowInterstitial(const std::string& placement) {
    // Showing replaces whatever full-screen advert is on the canvas, since both formats share one
    // view and one current module.
    AdvertisingEditorCanvas::Instance().ShowFullScreen(AdModule::Interstitial, placement);
    _ad.Shown();
}

EditorRewardedVideoModuleImplementor::EditorRewardedVideoModuleImplementor(IAdvertisingService& service)
    : RewardedVideoModuleImplementor(service),
      _ad(*this, AdModule::RewardedVideo, AdvertisingEditorSettings::Instance().rewardedVideoModuleSettings) {}

void EditorRewardedVideoModuleImplementor::ShowVideo(const std::string& placement) {
    AdvertisingEditorCanvas::Instance().ShowFullScreen(AdModule::RewardedVideo, placement);
    _ad.Shown();
}

EditorBannerModuleImplementor::EditorBannerModuleImplementor(IAdvertisingService& service)
    : BannerModuleImplementor(service),
      _ad(*this, AdModule::Banner, AdvertisingEditorSettings::Instance().customBannerSettings) {}

// The simulation isn't told of the showing, so a banner stays available once loaded and can be
// shown again without a reload.
void EditorBannerModuleImplementor::ShowBanner(const std::string& placement) {
    AdvertisingEditorCanvas::Instance().ShowBanner(placement,
                                                   AdvertisingEditorSettings::Instance().customBannerSettings);
    Scheduler::Instance().CallMethodFromEngineThread(
        this, [this] { Invoke_OnAdShow(AdActionResultType::Success, 0, "", kAdIdentifier); });
}

void EditorBannerModuleImplementor::HideBanner() {
    AdvertisingEditorCanvas::Instance().HideBanner();
    // Raised directly, within this call, and even if no banner was visible. The canvas's hide
    // event isn't involved, so no reload follows.
    Invoke_OnAdHide(AdActionResultType::Success, "", kAdIdentifier);
}

EditorAdvertisingServiceImplementor::EditorAdvertisingServiceImplementor() {
    const AdvertisingEditorSettings& settings = AdvertisingEditorSettings::Instance();
    if (settings.Supports(AdModule::Banner)) {
        auto banner = std::make_shared<EditorBannerModuleImplementor>(*this);
        // The plain pointer refers to a member of the module, which the list of modules keeps
        // alive. Growth of that list moves the shared pointers and not the modules, so the address
        // holds.
        _initializers.push_back(&banner->Simulation());
        _modules.push_back(std::move(banner));
    }
    if (settings.Supports(AdModule::Interstitial)) {
        auto interstitial = std::make_shared<EditorInterstitialModuleImplementor>(*this);
        _initializers.push_back(&interstitial->Simulation());
        _modules.push_back(std::move(interstitial));
    }
    if (settings.Supports(AdModule::RewardedVideo)) {
        auto rewarded = std::make_shared<EditorRewardedVideoModuleImplementor>(*this);
        _initializers.push_back(&rewarded->Simulation());
        _modules.push_back(std::move(rewarded));
    }
    const int known = static_cast<int>(AdModule::Banner) | static_cast<int>(AdModule::Interstitial) |
                      static_cast<int>(AdModule::RewardedVideo);
    // A flag outside the three simulated formats stops construction instead of being ignored.
    if ((settings.supportedModules & ~known) != 0) throw NotImplementedError("No simulated advert for that format");
}

void EditorAdvertisingServiceImplementor::Initialize() {
    MainThread::Post(Action(this, [this] {
        // Success is reported before any load is scheduled, so listeners learn that the service is
        // ready before the first advert responds.
        OnServiceInitialized(*this, InitializationStatus::Success);
        for (IAdsInitializer* initializer : _initializers) initializer->Initialize();
    }));
}

void Describe(EnumBuilder<CustomBannerSettings::BannerSizeType>& type) {
    // The names carry no numbers, so they have to follow the order in which the enumerators are
    // declared.
    type.Names(
        {"BannerType_320x50", "BannerType_300x250", "BannerType_728x90", "BannerType_160x600", "BannerType_Custom"});
}

void Describe(EnumBuilder<CustomBannerSettings::BannerPosition>& type) {
    type.Names({"Top", "Bottom", "TopLeft", "TopRight", "BottomLeft", "BottomRight"});
}

void Describe(EnumBuilder<CustomBannerSettings::DeviceDPI>& type) {
    using enum CustomBannerSettings::DeviceDPI;
    // Names are paired with values here because the enumerators are densities and not consecutive
    // numbers.
    type.Values({{"None", None},
                 {"Iphone5", Iphone5},
                 {"Iphone7Plus", Iphone7Plus},
                 {"IphoneX", IphoneX},
                 {"IphoneXr", IphoneXr},
                 {"IphoneXsMax", IphoneXsMax},
                 {"SamsungS8", SamsungS8},
                 {"XiaomiRN5", XiaomiRN5},
                 {"Custom", Custom}});
}

} // namespace yard

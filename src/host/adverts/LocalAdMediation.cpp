/*
 * Simulates an advert service on this machine, with a countdown panel for full-screen adverts and
 * a plain strip for banners. Load marks a format as ready, Show uses that mark up and opens the
 * overlay, and Finish ends the show when the countdown runs out or the player closes it. Answers
 * to Start, Load and Show are posted through Soon, so they arrive after the asking call has
 * returned. Readiness is kept per format, not per unit, and one full-screen advert can be open at
 * a time.
 */
#include "host/adverts/LocalAdMediation.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/assets/Resources.h"
#include "engine/async/Workers.h"
#include "engine/core/Json.h"
#include "engine/core/PerRun.h"
#include "engine/core/Time.h"
#include "engine/io/Files.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Layout.h"
#include "engine/widgets/RectTransform.h"
#include "host/HostContentNames.h"
#include "host/ui/HostDialogs.h"

namespace yard {
namespace {

/// The banner's height for its width, as the usual sizes have it.
constexpr int kPhoneBannerHeight = 50;
constexpr int kTabletBannerHeight = 90;
/// Canvas units per density-independent pixel on a screen 1080 units high.
constexpr float kUnitsPerDip = 3;

/// Counts the advert down on real time.
class AdvertCountdown final : public Component {
public:
    Delegate<void(float)> tick;

private:
    // Unscaled, so that an advert still runs out while the game is paused by a time scale of zero.
    void OnFrame() override { tick(Time::UnscaledDelta()); }
};

std::filesystem::path ConsentFile() {
    return Engine::Config().dataFolder / LocalAdMediation::kConsentFileName;
}

std::string FormatTitle(AdFormat format) {
    return format == AdFormat::Rewarded ? "Rewarded advert" : "Advert";
}

// The paths name objects inside the templates, so a rename there must be repeated in the calls
// here.
SceneObject& Child(const SceneObject& parent, std::string_view path) {
    return Required(parent.GetTransform().Find(path)).Owner();
}

} // namespace

IAdMediation& IAdMediation::Current() {
    return PerRun<LocalAdMediation>();
}

void MediationStandInSettings::Describe(TypeBuilder<MediationStandInSettings>& type) {
    type.Base<Asset>();
    type.Field("geography", &MediationStandInSettings::geography);
    type.Field("countryCode", &MediationStandInSettings::countryCode);
    type.Field("advertSeconds", &MediationStandInSettings::advertSeconds);
    type.Field("revenue", &MediationStandInSettings::revenue);
    type.Field("failure", &MediationStandInSettings::failure);
    type.Field("isTablet", &MediationStandInSettings::isTablet);
}

void Describe(EnumBuilder<MediationStandInSettings::Failure>& type) {
    type.Names({"None", "NoFill", "DisplayFailure"});
}

LocalAdMediation::LocalAdMediation() {
    // Copied, so that a change to the settings during the run leaves the asset alone. Without an
    // asset the member defaults stay.
    if (const auto shipped = Resources::FindByTypeName<MediationStandInSettings>()) settings = *shipped;
}

LocalAdMediation::~LocalAdMediation() = default;

void LocalAdMediation::Soon(std::function<void()> call) {
    // Queued even though the caller is on the main thread already: run directly, the call would
    // answer inside the request, which the interface rules out.
    MainThread::Post(Action(this, std::move(call)));
}

void LocalAdMediation::Start(const std::string&) {
    // The configuration is read when the event fires, so a setting changed in between still
    // counts.
    Soon([this] { started(Configuration()); });
}

MediationConfiguration LocalAdMediation::Configuration() const {
    return {settings.geography, settings.countryCode};
}

void LocalAdMediation::SetDataProcessingOptions(std::vector<std::string> options, int, int) {
    _dataProcessingOptions = std::move(options);
}

void LocalAdMediation::ShowDebugger() {
    std::string message;
    for (const AdFormat format : {AdFormat::Banner, AdFormat::Interstitial, AdFormat::Rewarded}) {
        message += fmt::format("{}: {}\n", EnumName(format), _isLoaded[format] ? "ready" : "loading");
    }
    message += fmt::format("Consent: {}\nImpressions: {}", _hasConsent ? "given" : "not given", _impressions);
    HostDialog dialog{.title = "Advert mediation", .message = message, .isCancelable = true};
    dialog.buttons[static_cast<int>(HostButtonSlot::Neutral)] = HostDialog::Choice{"Close", nullptr};
    HostDialogs::Current().Show(std::move(dialog));
}

void LocalAdMediation::ShowConsentDialog(ConsentCallback onClosed) {
    // Captures by value, because the buttons are pressed long after this method has returned. The
    // answer is saved before the callback runs, so that a callback which asks VendorConsent
    // already gets it.
    const auto answer = [this, onClosed](bool granted) {
        SaveConsent(granted);
        if (onClosed) onClosed(std::nullopt);
    };
    HostDialog dialog{.title = "Your privacy",
                      .message =
                          "May our advert partners use data about this device to choose the adverts you see? "
                          "You can change this later in the settings.",
                      .isAcceptBold = true};
    dialog.buttons[static_cast<int>(HostButtonSlot::Positive)] =
        HostDialog::Choice{"Accept", [answer] { answer(true); }};
    dialog.buttons[static_cast<int>(HostButtonSlot::Negative)] =
        HostDialog::Choice{"Refuse", [answer] { answer(false); }};
    HostDialogs::Current().Show(std::move(dialog));
}

void LocalAdMediation::SaveConsent(bool granted) {
    Json answers = Json::object();
    // One answer stands for every vendor in the list: a refusal writes false under each id. The
    // ids become text because JSON object keys are strings.
    for (const int vendor : kVendors) answers[std::to_string(vendor)] = granted;
    try {
        files::Write(ConsentFile(), answers.dump());
    } catch (const files::Error& error) {
        Log::Warning("The consent answer is not kept: {}", error.what());
    }
}

// Reads the file at each call, so a new answer counts at once. An empty result means that no
// usable answer exists, be it for a missing file, malformed text, an unlisted vendor or a value
// that is not a boolean; a refusal is false instead.
std::optional<bool> LocalAdMediation::VendorConsent(int vendorId) const {
    try {
        const auto text = files::ReadIfExists(ConsentFile());
        if (!text) return std::nullopt;
        // The last argument turns parse exceptions off. Malformed text then gives a discarded
        // value, which the is_object test rejects.
        const Json answers = Json::parse(*text, nullptr, false);
        const std::string key = std::to_string(vendorId);
        if (!answers.is_object() || !answers.contains(key) || !answers[key].is_boolean()) return std::nullopt;
        return answers[key].get<bool>();
    } catch (const files::Error&) {
        return std::nullopt;
    }
}

MediatedAd LocalAdMediation::MakeAd(AdFormat format, const std::string& unitId, const std::string& placement) const {
    return {.unitId = unitId,
            .creativeId = fmt::format("local-{}-{}", EnumName(format), _impressions + 1),
            .networkName = "Local",
            .placement = placement,
            .networkPlacement = placement.empty() ? "default" : placement,
            .waterfallName = "Local",
            .waterfallTestName = "none",
            .revenue = settings.revenue};
}

void LocalAdMediation::Load(AdFormat format, const std::string& unitId) {
    Soon([this, format, unitId] {
        const MediatedAd ad = MakeAd(format, unitId, "");
        if (settings.failure == MediationStandInSettings::Failure::NoFill) {
            // Also withdraws the readiness that an earlier successful load left behind.
            _isLoaded[format] = false;
            Events(format).loadFailed(ad, {"No fill", "No advert is available for this unit"});
            return;
        }
        // Set before the event, so that a listener may call Show from inside it.
        _isLoaded[format] = true;
        Events(format).loaded(ad);
    });
}

void LocalAdMediation::Show(AdFormat format, const std::string& unitId, const std::string& placement) {
    // Built once, so that every event of this show carries the same record.
    const MediatedAd ad = MakeAd(format, unitId, placement);
    const bool fails =
        !_isLoaded[format] || _showing || settings.failure == MediationStandInSettings::Failure::DisplayFailure;
    // Every attempt uses up the load, a failed one too, so the caller must Load again before the
    // next Show. The line must stay below the test above, which still needs the old value.
    _isLoaded[format] = false;
    if (fails) {
        Soon([this, format, ad] {
            Events(format).displayFailed(ad, {"Display failed", "The advert could not be shown"});
        });
        return;
    }
    // Must come before the overlay opens, because OpenOverlay ends in a Tick, which does nothing
    // while this is empty.
    _showing = Showing{format, ad, settings.advertSeconds};
    OpenOverlay(format);
    Soon([this, format, ad] {
        ++_impressions;
        Events(format).displayed(ad);
        Events(format).revenuePaid(ad);
    });
}

void LocalAdMediation::OpenOverlay(AdFormat format) {
    SceneObject& view = Instantiate(Resources::LoadTemplate(HostNames::kAdvertOverlay));
    view.SetName("AdvertOverlay");
    // A scene load during the advert would otherwise take the overlay away while _overlay still
    // points at it.
    Scenes::KeepAcrossLoads(view);
    Child(view, "Panel/Title").RequireComponent<Label>().text = FormatTitle(format);
    Child(view, "Panel/Message").RequireComponent<Label>().text =
        format == AdFormat::Rewarded ? "Watch to the end for your reward" : "The game goes on in a moment";
    Child(view, "Close/Label").RequireComponent<Label>().text = "Close";
    // The button works from the start; pressing it early costs the player the reward.
    Child(view, "Close").RequireComponent<Button>().clicked += {this, [this] { CloseFullScreen(); }};
    view.AddComponent<AdvertCountdown>().tick = {this, [this](float seconds) { Tick(seconds); }};
    RebuildLayout(view);
    // Set before the Tick below, which writes through it. That call lets no time pass and only
    // puts up the starting number, so the label is right before the first frame.
    _overlay = &view;
    Tick(0);
}

void LocalAdMediation::Tick(float seconds) {
    if (!_showing) return;
    _showing->remaining -= seconds;
    if (_overlay) {
        // Rounded up, so 0.2 seconds left still reads 1 and 0 appears only when the time is over.
        // A long frame may overshoot to -1.5, which rounds to -1 and is held at 0.
        const int shown = std::max(0, static_cast<int>(std::ceil(_showing->remaining)));
        Child(*_overlay, "Panel/Countdown").RequireComponent<Label>().text = std::to_string(shown);
    }
    // At zero the advert closes by itself and counts as watched to the end.
    if (_showing->remaining <= 0) Finish(true);
}

void LocalAdMediation::CloseFullScreen() {
    // Closed with 3 seconds left, a rewarded advert reports hidden but not rewarded. A press with
    // no advert open does nothing.
    if (_showing) Finish(_showing->remaining <= 0);
}

void LocalAdMediation::Finish(bool isComplete) {
    // Both callers make sure that an advert is open, since the dereference needs one. The state is
    // emptied before any event fires, so a listener that calls Show for another loaded format is
    // not refused because of this advert.
    const Showing ended = *std::exchange(_showing, std::nullopt);
    if (_overlay) Destroy(*_overlay);
    _overlay = nullptr;
    AdFormatEvents& events = Events(ended.format);
    // The reward comes just before the hiding, which ends the show for whoever waits.
    if (isComplete && ended.format == AdFormat::Rewarded) events.rewarded(ended.ad);
    events.hidden(ended.ad);
}

void LocalAdMediation::SetBannerWidth(const std::string&, int width) {
    _bannerWidth = width;
}

void LocalAdMediation::SetBannerParameter(const std::string&, const std::string& name, const std::string& value) {
    _bannerParameters[name] = value;
}

void LocalAdMediation::CreateBanner(const std::string& unitId, BannerPlace place) {
    _bannerUnit = unitId;
    _bannerPlace = place;
    // Draws nothing; it only takes the common load path, so loaded or loadFailed follows later
    // under the banner format.
    Load(AdFormat::Banner, unitId);
}

void LocalAdMediation::ShowBanner(const std::string& unitId) {
    // One strip exists at most, whatever the unit: a second call leaves the first strip and its
    // text as they are until HideBanner.
    if (_strip) return;
    SceneObject& view = Instantiate(Resources::LoadTemplate(HostNames::kBannerStrip));
    view.SetName("BannerStrip");
    Scenes::KeepAcrossLoads(view);
    SceneObject& strip = Child(view, "Strip");
    // A positive width from the caller wins. Otherwise a phone gets 320 by 50, which at 3 canvas
    // units per pixel makes 960 by 150, and a tablet gets 728 by 90, which makes 2184 by 270.
    const int width = _bannerWidth > 0 ? _bannerWidth : (settings.isTablet ? 728 : 320);
    const int height = settings.isTablet ? kTabletBannerHeight : kPhoneBannerHeight;
    strip.RequireComponent<RectTransform>().SetSizeDelta({width * kUnitsPerDip, height * kUnitsPerDip});
    Child(strip, "Message").RequireComponent<Label>().text = "Advert  ·  " + unitId;
    // The strip is a placeholder and earns nothing, so only full-screen adverts report revenue.
    _strip = &view;
}

void LocalAdMediation::HideBanner(const std::string&) {
    if (_strip) Destroy(*_strip);
    // Cleared so that a repeated call does nothing and the next ShowBanner builds a new strip with
    // the width then in force.
    _strip = nullptr;
}

} // namespace yard

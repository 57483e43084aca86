/*
 * Runs the attribution service: it starts the backend, swaps event names for their tokens and
 * passes advert revenue on. The functions of WuxAdjustManager share one ManagerState, reached
 * through State(). Consent has to be given before Initialize, which refuses to start otherwise; a
 * start that goes through raises OnAdjustInit within the same call and plans the hand-over of the
 * installation's id to Firebase. AdjustAnalyticsServiceImplementor forwards analytics calls to
 * these functions, sending events from workers but revenue on the caller's thread.
 */
#include "ads_analytics/reporting/WuxAdjustManager.h"

#include "ads_analytics/reporting/FirebaseManager.h"
#include "engine/async/Workers.h"
#include "engine/core/PerRun.h"
#include "engine/core/Strings.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Engine.h"
#include "framework/logging/CustomDebug.h"
#include "framework/scheduler/Scheduler.h"
#include "framework/state/CustomPlayerPrefs.h"
#include "host/reporting/IAttributionBackend.h"
#include "platform/device/DeviceInfo.h"
#include "platform/native/WuxApplicationStateRegister.h"

namespace yard {
namespace {

constexpr float kAttributionIdDelaySeconds = 1;

struct ManagerState {
    /// What the scheduler's calls of this run belong to.
    Object anchor;
    std::mutex lock;
    bool isInitializationStarted = false;
    // Tells a refusal from no answer: after SetUserConsent(false) this is true and
    // isConsentAllowed false, and Initialize goes ahead.
    bool isConsentSpecified = false;
    bool isConsentAllowed = false;
    std::string cachedDeviceId;
    std::optional<InstallData> cachedInstallData;
    // The outer optional is empty until the backend has been asked, the inner one when it had no
    // origin to give. An empty answer is thus kept too, and the backend is asked once.
    std::optional<std::optional<IAttributionBackend::Origin>> adjustAttribution;
    std::shared_ptr<const WuxAdjustSettings> settings;
    Event<bool> onAdjustInit;
};

ManagerState& State() {
    return PerRun<ManagerState>();
}

// Going to the background only pauses the backend. Coming back resumes it first and then repeats
// the stored consent.
void OnApplicationEnteredBackground(bool isInBackground) {
    ManagerState& state = State();
    if (!state.isConsentSpecified) return;
    IAttributionBackend& backend = IAttributionBackend::Current();
    backend.SetPaused(isInBackground);
    if (!isInBackground) backend.SetMeasurementConsent(state.isConsentAllowed);
}

} // namespace

void WuxAdjustSettings::EventTokenStruct::Describe(TypeBuilder<EventTokenStruct>& type) {
    type.Field("eventName", &EventTokenStruct::eventName);
    type.Field("eventToken", &EventTokenStruct::eventToken);
}

void WuxAdjustSettings::Describe(TypeBuilder<WuxAdjustSettings>& type) {
    type.Base<Asset>();
    type.Field("appToken", &WuxAdjustSettings::appToken);
    type.Field("isDesignedForFamilies", &WuxAdjustSettings::isDesignedForFamilies);
    type.Field("eventTokenList", &WuxAdjustSettings::eventTokenList);
    type.Field("universalLinkURLSchemes", &WuxAdjustSettings::universalLinkURLSchemes);
    type.Field("universalLinkAssociatedDomains", &WuxAdjustSettings::universalLinkAssociatedDomains);
}

const OrderedMap<std::string, std::string>& WuxAdjustSettings::EventTokens() const {
    // Events arrive on workers; the table is built once, whoever asks first.
    std::call_once(_tokensBuilt, [this] {
        for (const EventTokenStruct& entry : eventTokenList) {
            // With win listed as a1 and again as b2, the table keeps a1 and the second entry is
            // logged. An entry with an empty token takes its name as well, and LogRichEvent then
            // sends nothing for it.
            if (_eventTokens.contains(entry.eventName)) {
                CustomDebug::LogError("[AdjustManager] eventToken with name: " + entry.eventName + " already exists!");
                continue;
            }
            _eventTokens.Set(entry.eventName, entry.eventToken);
        }
    });
    return _eventTokens;
}

namespace WuxAdjustManager {

Event<bool>& OnAdjustInit() {
    return State().onAdjustInit;
}

std::string GetVendorId() {
    return kVendorId;
}

void SetUserConsent(bool isConsentAvailable) {
    CustomDebug::Log("[WuxAdjustManager] SetUserConsent: " + strings::FormatBool(isConsentAvailable));
    State().isConsentAllowed = isConsentAvailable;
    IAttributionBackend::Current().SetMeasurementConsent(isConsentAvailable);
    State().isConsentSpecified = true;
}

void Initialize(std::shared_ptr<const WuxAdjustSettings> settings, const std::string& deviceId) {
    ManagerState& state = State();
    // A second call ends here. The flag is set ahead of the consent check, so a call that fails
    // the check has used up the start as well.
    if (std::exchange(state.isInitializationStarted, true)) return;
    if (!state.isConsentSpecified) {
        Log::Error("You should call SetUserConsent method before Initialize!");
        Engine::Current().RequestQuit();
        return;
    }
    state.cachedDeviceId = deviceId;
    state.settings = settings ? std::move(settings) : WuxAdjustSettings::SharedInstance();
    WuxApplicationStateRegister::OnApplicationEnteredBackground() += &OnApplicationEnteredBackground;

    const bool isDebug = CustomDebug::Enable();
    IAttributionBackend& backend = IAttributionBackend::Current();
    // Set before Start, so that the parameter is in place when the backend begins its work.
    backend.AddSessionParameter("adid", backend.InstallationId());
    backend.Start({.appToken = state.settings->appToken,
                   .isSandbox = isDebug,
                   .maySuppressLog = !isDebug,
                   .isVerbose = true,
                   .sendsInBackground = true});
    Scheduler::Instance().CallMethodWithDelay(&state.anchor, &SetAjIdToFirebase, kAttributionIdDelaySeconds);
    // Listeners must have subscribed before Initialize, as this runs inside it. True means that
    // Start has returned; the id's hand-over is still to come.
    state.onAdjustInit(true);
}

void Initialize() {
    DeviceInfo::RequestDeviceId(
        [](const std::string& deviceId) { Initialize(WuxAdjustSettings::SharedInstance(), deviceId); });
}

void LogRichEvent(const std::string& eventName, const EventParameters& parameters) {
    // Before Initialize has stored its settings the shared ones serve. The local shared_ptr also
    // keeps the table alive that token points into.
    const auto settings = State().settings ? State().settings : WuxAdjustSettings::SharedInstance();
    const std::string* token = settings->EventTokens().Find(eventName);
    if (!token || token->empty()) {
        CustomDebug::LogWarning("[AdjustManager] missed eventToken for event with name: " + eventName);
        return;
    }
    IAttributionBackend::Current().RecordEvent(*token, parameters);
}

void LogEvent(const std::string& eventName, const std::optional<std::string>& value) {
    LogRichEvent(eventName, {{"param_1", value.value_or("")}});
}

void TrackAdRevenue(const std::string&, const ConversionParameters& parameters) {
    IAttributionBackend::AdRevenue revenue{.source = IAttributionBackend::kMediationSource, .currency = "USD"};
    std::string format;
    // Picks fields by name and type. A value of 0.5f, an ad_source of net and an empty placement
    // give amount 0.5 and network net, and leave placement as it was; a value held as text sets no
    // amount.
    for (const auto& [name, value] : parameters) {
        if (name == "value" && std::holds_alternative<float>(value)) revenue.amount = std::get<float>(value);
        const auto* text = std::get_if<std::string>(&value);
        if (!text || text->empty()) continue;
        if (name == "ad_source") revenue.network = *text;
        if (name == "ad_unit_name") revenue.unit = *text;
        if (name == "ad_format") format = *text;
        if (name == "placement") revenue.placement = *text;
    }
    revenue.parameters.Set("ad_format", format);
    IAttributionBackend::Current().RecordAdRevenue(revenue);
}

std::string GetAdjustUID() {
    const std::string current = IAttributionBackend::Current().InstallationId();
    const std::string stored = CustomPlayerPrefs::GetString(kAdjustIdKey);
    // With b2 from the backend and a1 stored, b2 is saved and returned. With none from the
    // backend, a1 is returned and stays stored; equal ids cost no write.
    if (current.empty()) return stored;
    if (current != stored) CustomPlayerPrefs::SetString(kAdjustIdKey, current, true);
    return current;
}

void SetAjIdToFirebase() {
    FirebaseManager::SetUserProperty("adjust_id", GetAdjustUID());
}

std::optional<std::string> GetConversionData() {
    ManagerState& state = State();
    if (!state.adjustAttribution) state.adjustAttribution = IAttributionBackend::Current().InstallationOrigin();
    if (!*state.adjustAttribution) return std::nullopt;
    return (*state.adjustAttribution)->network;
}

std::string GetCampaignName() {
    // Reads the kept answer without asking the backend: the text is empty until GetConversionData
    // has run, and also when there was no origin.
    const auto& origin = State().adjustAttribution;
    return origin && *origin ? (*origin)->campaign : std::string();
}

void SetInstallData(const InstallData& installData) {
    State().cachedInstallData = installData;
}

} // namespace WuxAdjustManager

AdjustAnalyticsServiceImplementor::AdjustAnalyticsServiceImplementor(std::shared_ptr<const WuxAdjustSettings> settings)
    : _adjustSettings(std::move(settings)) {}

void AdjustAnalyticsServiceImplementor::Describe(TypeBuilder<AdjustAnalyticsServiceImplementor>& type) {
    // Sampling and stored manifests know the service by this name.
    type.Named("Modules.Adjust.AdjustAnalyticsServiceImplementor");
}

void AdjustAnalyticsServiceImplementor::SetUserConsent(bool isConsentAvailable) {
    WuxAdjustManager::SetUserConsent(isConsentAvailable);
}

void AdjustAnalyticsServiceImplementor::Initialize() {
    // Has to precede the Initialize call below, which raises the event before it returns.
    WuxAdjustManager::OnAdjustInit() += {this, &AdjustAnalyticsServiceImplementor::WuxAdjustManager_OnAdjustInit};
    WuxAdjustManager::SetInstallData(_installData);
    // The token table is built here, on the main thread, before events can arrive on workers.
    if (_adjustSettings) _adjustSettings->EventTokens();
    WuxAdjustManager::Initialize(_adjustSettings, _deviceId);
}

void AdjustAnalyticsServiceImplementor::WuxAdjustManager_OnAdjustInit(bool isInitialized) {
    // Taken off first, so a later raise of the event does not report this service again.
    WuxAdjustManager::OnAdjustInit() -= {this, &AdjustAnalyticsServiceImplementor::WuxAdjustManager_OnAdjustInit};
    OnServiceInitialized(*this, isInitialized ? InitializationStatus::Success : InitializationStatus::Failed);
}

void AdjustAnalyticsServiceImplementor::SendEvent(const std::string& eventName, const EventParameters& parameters) {
    // The worker may run after this method has returned, so name and parameters are copied into
    // the lambda. It does not capture the service.
    Workers::Start([eventName, parameters] { WuxAdjustManager::LogRichEvent(eventName, parameters); });
}

void AdjustAnalyticsServiceImplementor::SendConversionEvent(const std::string& eventName,
                                                            const ConversionParameters& parameters) {
    WuxAdjustManager::TrackAdRevenue(eventName, parameters);
}

} // namespace yard

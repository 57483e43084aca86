/*
 * Starts the advert mediation and turns the player's consent into flags for the reporting classes
 * and the engine's analytics. Initialize subscribes, passes on the settings and starts the
 * mediation; OnMediationStarted then opens the popup or goes to Conclude through the scheduler.
 * The popup's answer leads to Conclude too, which hands out consent before it lets start-up go on.
 * The settings screen uses the same popup, told apart by a flag that is set before it opens.
 */
#include "ads_analytics/consent/MaxPrivacyService.h"

#include <charconv>

#include "ads_analytics/ads/AdvertisingAbTestData.h"
#include "ads_analytics/consent/AtTrackingManager.h"
#include "ads_analytics/mediation/WuxMaxManager.h"
#include "ads_analytics/mediation/WuxMaxSettings.h"
#include "ads_analytics/reporting/FirebaseManager.h"
#include "ads_analytics/reporting/WuxAdjustManager.h"
#include "engine/core/Json.h"
#include "engine/core/Strings.h"
#include "engine/reflect/Serializer.h"
#include "engine/reflect/TypeBuilder.h"
#include "framework/abstraction/IAbTestService.h"
#include "framework/init_queue/InitQueueServiceAttribute.h"
#include "framework/ioc/Services.h"
#include "framework/logging/CustomDebug.h"
#include "framework/scheduler/Scheduler.h"
#include "framework/state/CustomPlayerPrefs.h"
#include "host/reporting/EngineReporting.h"

namespace yard {
namespace {

constexpr const char* kLduAdapter = "FacebookAdapter";
constexpr int kLduCountry = 1;
constexpr int kLduState = 1000;

/// The classes that take the player's consent, by the names that the settings use.
const std::vector<std::pair<std::string, ConsentReceiver>>& Receivers() {
    // A new receiver needs an entry here as well as its name in the settings, since SetUserConsent
    // passes over a name that matches no entry.
    static const std::vector<std::pair<std::string, ConsentReceiver>> receivers{
        {"FirebaseManager", {&FirebaseManager::GetVendorId, &FirebaseManager::SetUserConsent}},
        {"WuxAdjustManager", {&WuxAdjustManager::GetVendorId, &WuxAdjustManager::SetUserConsent}},
    };
    return receivers;
}

/// Exactly, then ignoring case, then by the last part of a dotted name.
const ConsentReceiver* FindReceiver(const std::string& name) {
    // The exact pass runs over the whole list first, so a looser match on an earlier entry can't
    // win over an exact one further down. The pointer returned leads into the static list and
    // stays valid.
    for (const auto& [known, receiver] : Receivers()) {
        if (known == name) return &receiver;
    }
    // Without a dot, rfind gives npos and npos + 1 wraps to 0, so the short name is the whole
    // name. "Some.Space.FirebaseManager" gives "FirebaseManager".
    const std::string_view shortName = std::string_view(name).substr(name.rfind('.') + 1);
    for (const auto& [known, receiver] : Receivers()) {
        if (strings::EqualsIgnoreCase(known, name) || strings::EqualsIgnoreCase(known, shortName)) return &receiver;
    }
    return nullptr;
}

// Takes the text only if all of it is one number that fits an int: "755" gives 755, while "755a",
// " 755" and an empty text give nothing.
std::optional<int> ParseVendor(const std::string& text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops without an error at the first character that isn't a digit, so the end has
    // to be checked as well.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::string ErrorJson(const std::optional<MediationError>& error) {
    return error ? ToJsonText(*error) : "null";
}

void SetEngineAnalytics(bool isEnabled) {
    EngineReporting::Current().isAnalyticsEnabled = isEnabled;
}

} // namespace

void MaxPrivacyService::Describe(TypeBuilder<MaxPrivacyService>& type) {
    type.Base<Component>();
    type.Attribute(InitQueueServiceAttribute(-150, TypeIdOf<IPrivacyManager>()));
}

// Holds the engine's analytics off until Conclude sets the same flag from the player's answer.
void MaxPrivacyService::DisableEngineAnalyticsOnLoad() {
    SetEngineAnalytics(false);
}

void MaxPrivacyService::LogVendorConsentStatus(int vendorId) {
    const auto status = IAdMediation::Current().VendorConsent(vendorId);
    Log::Info("[max.privacy] Vendor consent status: {}", status ? strings::FormatBool(*status) : "Unknown");
}

// The result starts as true and one refusal turns it false for good, but the loop runs on so that
// the later receivers still get their own answer. With no class listed, the result is true.
bool MaxPrivacyService::SetUserConsent(bool isOverride) {
    CustomDebug::Log("[service.privacy] SetUserConsent.");
    bool allGranted = true;
    for (const std::string& className : WuxMaxSettings::Instance().ConsentApiClasses) {
        const ConsentReceiver* receiver = FindReceiver(className);
        if (!receiver) continue;
        bool consent = true;
        if (!isOverride) {
            const std::string vendorId = receiver->getVendorId ? receiver->getVendorId() : std::string();
            Log::Info("[service.privacy] SetUserConsent classType:{} vendorId:{}", className, vendorId);
            // A receiver that can't name its vendor has no answer to look up, so it counts as
            // refused.
            if (vendorId.empty()) {
                Log::Info("Class {} does not implement vendorID", className);
                consent = false;
            } else if (const auto vendor = ParseVendor(vendorId)) {
                // A vendor for which the mediation holds no answer counts as refused.
                consent = IAdMediation::Current().VendorConsent(*vendor).value_or(false);
            }
        }
        if (receiver->setUserConsent) {
            receiver->setUserConsent(consent);
            Log::Info("[service.privacy] SetUserConsent classType:{} parameters:{}", className,
                      strings::FormatBool(consent));
        } else {
            Log::Error("Class {} does not implement static method SetUserConsent", className);
        }
        allGranted = allGranted && consent;
    }
    CustomDebug::Log("[service.privacy] SetUserConsent End");
    return allGranted;
}

void MaxPrivacyService::InitializeService(IServiceContainer&, CompleteCallback onComplete, ErrorCallback onError) {
    CustomDebug::Log("[max.privacy] initialize");
    // Start-up completes only when Conclude runs this callback, which may be long after
    // InitializeService has returned.
    auto onInitCallback = [this, onComplete, onError](PrivacyPluginResponse response) {
        if (response == PrivacyPluginResponse::AppInitializationAvailable) {
            if (onComplete) onComplete();
        } else if (onError) {
            onError(*this, InitializationStatus::Failed);
        }
    };
    Initialize(std::move(onInitCallback), Services::PrivacyPopupContentTexts());
}

bool MaxPrivacyService::IsFirstCmpPopupShown() {
    return CustomPlayerPrefs::GetBool(kFirstPopupShownKey);
}

bool MaxPrivacyService::NeedToShowCMPWindowOnStart() const {
    // The geography is Unknown until the mediation has started, so this is false before then,
    // whatever the stored flag says.
    return _geography == ConsentGeography::Gdpr && !IsFirstCmpPopupShown();
}

void MaxPrivacyService::Initialize(std::function<void(PrivacyPluginResponse)> onInitCallback,
                                   std::shared_ptr<const IPrivacyPopupContentTexts> popupTexts) {
    _onInitCallback = std::move(onInitCallback);
    _popupTexts = std::move(popupTexts);
    AtTrackingManager::OnAuthorizationStatusChange() += {this, [this](UserAuthorizationStatus status) {
                                                             _isUserConsentAvailable =
                                                                 status == UserAuthorizationStatus::Authorized;
                                                         }};
    IAdMediation& mediation = IAdMediation::Current();
    // Subscribed before Start at the end of this method, so that a mediation that reports at once
    // is still heard.
    mediation.started += {this, &MaxPrivacyService::OnMediationStarted};

    const WuxMaxSettings& settings = WuxMaxSettings::Instance();
    const auto& adapters = settings.EnabledAdapters();
    // The options are sent only when this adapter is in use. With the mode off, an empty list is
    // sent rather than nothing.
    if (std::ranges::find(adapters, kLduAdapter) != adapters.end()) {
        if (settings.IsLduModeEnabled) {
            mediation.SetDataProcessingOptions({"LDU"}, kLduCountry, kLduState);
        } else {
            mediation.SetDataProcessingOptions({});
        }
    }
    if (const auto abTests = Services::AbTestService()) {
        // Keywords are optional: if the test data can't be read, the failure is logged and the
        // mediation starts without them.
        try {
            const auto data = abTests->GetTestData<IInGameAdvertisingAbTestData>();
            if (data && !data->maxWaterfallKeywords.empty()) mediation.SetKeywords(data->maxWaterfallKeywords);
        } catch (const std::exception& error) {
            CustomDebug::LogWarning(std::string("No advert keywords: ") + error.what());
        }
    }
    // Stores the program version that GetRevenueInfo puts in its reports, before any advert can
    // earn.
    MaxUtils::Initialize();
    mediation.Start(settings.SdkKey);
}

void MaxPrivacyService::OnMediationStarted(const MediationConfiguration& configuration) {
    // Dropped first, so that the start is handled once for each Initialize.
    IAdMediation::Current().started -= {this, &MaxPrivacyService::OnMediationStarted};
    Log::Info("[max.privacy] SDK initialized. Config: {}", ToJsonText(configuration));
    _geography = configuration.geography;
    if (NeedToShowCMPWindowOnStart()) {
        ShowPopup();
        return;
    }
    // Geography Other overrides, and the receivers get yes without a vendor lookup. Unknown, or
    // Gdpr with the popup already answered, passes false, and the mediation's stored answers
    // decide.
    Scheduler::Instance().CallMethodWithDelay(
        this, [this] { Conclude(_geography == ConsentGeography::Other); }, 0, true);
}

void MaxPrivacyService::Conclude(bool isOverride) {
    // Engine analytics follow the answer: a refusal keeps them off.
    SetEngineAnalytics(SetUserConsent(isOverride));
    // The callback is emptied before it is called, so a later Conclude, as after the popup from
    // the settings, renews consent without completing start-up a second time.
    if (auto callback = std::exchange(_onInitCallback, nullptr))
        callback(PrivacyPluginResponse::AppInitializationAvailable);
}

void MaxPrivacyService::ShowCmpWindowFromSettings() {
    // Must be set before the popup opens, because OnPopupClosed reads it to choose its branch.
    _isShowingFromSettings = true;
    ShowPopup();
}

void MaxPrivacyService::ShowPopup() {
    IAdMediation& mediation = IAdMediation::Current();
    Log::Info("[max.privacy] Show cmp for existing user. Has supported cmp {}",
              strings::FormatBool(mediation.HasConsentDialog()));
    mediation.ShowConsentDialog(Delegate<void(const std::optional<MediationError>&)>(
        this, [this](const std::optional<MediationError>& error) { OnPopupClosed(error); }));
}

void MaxPrivacyService::OnPopupClosed(const std::optional<MediationError>& error) {
    const auto next = [this](Action call) {
        Scheduler::Instance().CallMethodWithDelay(this, std::move(call), 0, true);
    };
    if (_isShowingFromSettings) {
        // The error is copied into the delayed call, as the reference may be gone by the time that
        // runs.
        next({this, [this, error] {
                  Log::Info("[max.privacy] CMP show callback from settings. Error: {}", ErrorJson(error));
                  _isShowingFromSettings = false;
                  CustomPlayerPrefs::SetBool(kFirstPopupShownKey, true, true);
                  Conclude(false);
              }});
        return;
    }
    // After an error the popup isn't marked as shown, so a Gdpr player is due for it again at the
    // next start. Start-up still goes on, with the answers the mediation has.
    if (error) {
        next({this, [this, error] {
                  Log::Info("[max.privacy] CMP show callback. Error: {}", ErrorJson(error));
                  Conclude(false);
              }});
        return;
    }
    // Only the first close without an error goes further on this path; a repeated one is dropped
    // here.
    if (std::exchange(_isUserConsentGranted, true)) return;
    next({this, [this] {
              Log::Info("[max.privacy] CMP show callback. Error: {}", ErrorJson(std::nullopt));
              // Stored before Conclude, so that NeedToShowCMPWindowOnStart is already false when
              // start-up goes on.
              CustomPlayerPrefs::SetBool(kFirstPopupShownKey, true, true);
              Conclude(false);
          }});
}

} // namespace yard

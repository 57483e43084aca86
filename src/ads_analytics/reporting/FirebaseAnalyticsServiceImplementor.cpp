/*
 * Joins the analytics service interface to FirebaseManager and feeds advert revenue to an
 * AdRevenueTracker. Plain events and impressions both end in SendConversionEvent, which records
 * them on a worker; an impression then also goes to the tracker, whose callback sends a threshold
 * event. Device id and install data are saved when they arrive and sent once FirebaseManager has
 * started its modules. SetUserConsent has to come before Initialize, since the manager refuses to
 * start without an answer.
 */
#include "ads_analytics/reporting/FirebaseAnalyticsServiceImplementor.h"

#include <algorithm>

#include "ads_analytics/reporting/AdRevenueTracker.h"
#include "ads_analytics/reporting/FirebaseManager.h"
#include "engine/async/Workers.h"
#include "engine/core/Json.h"
#include "engine/core/Strings.h"
#include "engine/reflect/TypeBuilder.h"
#include "framework/abstraction/IAbTestService.h"
#include "framework/ioc/Services.h"
#include "framework/logging/CustomDebug.h"
#include "platform/device/DeviceInfo.h"

namespace yard {
namespace {

constexpr const char* kInstallIdProperty = "kc_uid";
constexpr const char* kInstallDateProperty = "kc_install_date";

// Does not return null. If the test service is absent, has no such data or throws, the tracker
// gets an empty map: it still adds up revenue but finds no threshold to tell.
std::shared_ptr<const AdRevenueAbTestData> FindRevenueData() {
    if (const auto abTests = Services::AbTestService()) {
        try {
            if (auto data = abTests->GetTestData<AdRevenueAbTestData>()) return data;
        } catch (const std::exception& error) {
            CustomDebug::LogWarning(std::string("No advert revenue groups: ") + error.what());
        }
    }
    return std::make_shared<AdRevenueAbTestData>();
}

// The task holds its own copies, so it may run after the caller's name and parameters are gone.
void LogOnWorker(const std::string& name, const ConversionParameters& parameters) {
    Workers::Start([name, parameters] { FirebaseManager::LogEvent(name, parameters); });
}

} // namespace

FirebaseAnalyticsServiceImplementor::FirebaseAnalyticsServiceImplementor(
    std::shared_ptr<const WuxFirebaseSettings> settings)
    : _settings(std::move(settings)) {}

void FirebaseAnalyticsServiceImplementor::Describe(TypeBuilder<FirebaseAnalyticsServiceImplementor>& type) {
    // Sampling and stored manifests know the service by this name.
    type.Named("Modules.Firebase.FirebaseAnalyticsServiceImplementor");
}

void FirebaseAnalyticsServiceImplementor::SetUserConsent(bool isConsentAvailable) {
    FirebaseManager::SetUserConsent(isConsentAvailable);
}

void FirebaseAnalyticsServiceImplementor::Initialize() {
    // Subscribed before the start, so the event is not missed even if the modules finish before
    // FirebaseManager::Initialize returns.
    FirebaseManager::OnInitialize() += {this, &FirebaseAnalyticsServiceImplementor::FirebaseManager_OnInitialize};
    FirebaseManager::Initialize(_settings);
    _adRevenueTracker = std::make_shared<AdRevenueTracker>(FindRevenueData());
}

// Runs when the modules have started, and removes itself first so that it handles a single raise.
void FirebaseAnalyticsServiceImplementor::FirebaseManager_OnInitialize() {
    FirebaseManager::OnInitialize() -= {this, &FirebaseAnalyticsServiceImplementor::FirebaseManager_OnInitialize};
    // Must be set before the calls below: SetInstallData and SetDeviceId only save their values
    // while it is false.
    _isInitialized = true;
    SetInstallData(_savedInstallData);
    // An id given before the start is used as it is. Otherwise the device is asked, and its answer
    // goes through SetDeviceId, which now sends it on.
    if (!_savedDeviceId.empty()) {
        FirebaseManager::SetUserId(_savedDeviceId);
    } else {
        DeviceInfo::RequestDeviceId([this](const std::string& id) { SetDeviceId(id); });
    }
    OnServiceInitialized(*this, InitializationStatus::Success);
}

void FirebaseAnalyticsServiceImplementor::SetDeviceId(const std::string& userId) {
    _savedDeviceId = userId;
    if (_isInitialized) FirebaseManager::SetUserId(userId);
}

// Before the start the data is only saved; the start handler calls this again with the saved copy
// to send it.
void FirebaseAnalyticsServiceImplementor::SetInstallData(const InstallData& installData) {
    _savedInstallData = installData;
    if (!_isInitialized) return;
    FirebaseManager::SetUserProperty(kInstallIdProperty, installData.uid);
    FirebaseManager::SetUserProperty(kInstallDateProperty, installData.date);
}

// Turns the parameters into conversion values, so plain events share one path with conversion
// events.
void FirebaseAnalyticsServiceImplementor::SendEvent(const std::string& eventName, const EventParameters& parameters) {
    ConversionParameters values;
    for (const auto& [name, value] : parameters) values.Set(name, value);
    SendConversionEvent(eventName, values);
}

void FirebaseAnalyticsServiceImplementor::SendConversionEvent(const std::string& eventName,
                                                              const ConversionParameters& parameters) {
    // True in this class, so the caller does not wait for the backend, and
    // FirebaseManager::LogEvent is called from a worker.
    if (IsAsyncWorkAvailable()) {
        LogOnWorker(eventName, parameters);
    } else {
        FirebaseManager::LogEvent(eventName, parameters);
    }
}

// The impression text is not attached to the event. It only supplies the country for the revenue
// count, and the amount goes out as US dollars, the currency of the tracker's thresholds.
void FirebaseAnalyticsServiceImplementor::SendImpressionEvent(const std::string& eventName,
                                                              const std::string& impressionJsonData,
                                                              const std::string& adIdentifier, float revenue,
                                                              const std::string& sessionId) {
    ConversionParameters parameters;
    parameters.Set("unit_id", adIdentifier);
    parameters.Set("session_id", sessionId);
    parameters.Set("value", revenue);
    parameters.Set("currency", std::string("USD"));
    SendConversionEvent(eventName, parameters);
    SendRevenueEvent(impressionJsonData, revenue);
}

void FirebaseAnalyticsServiceImplementor::SetUserProperty(const std::string& propertyName,
                                                          const std::string& propertyValue) {
    FirebaseManager::SetUserProperty(propertyName, propertyValue);
}

// The remote config module that FirebaseManager registers holds no values: this gives 0 for each
// key, and the three getters below give 0, false and an empty text.
float FirebaseAnalyticsServiceImplementor::GetRemoteSettingsFloat(const std::string& key) const {
    return FirebaseManager::GetRemoteSettingsFloat(key);
}

int FirebaseAnalyticsServiceImplementor::GetRemoteSettingsInt(const std::string& key) const {
    return FirebaseManager::GetRemoteSettingsInt(key);
}

bool FirebaseAnalyticsServiceImplementor::GetRemoteSettingsBool(const std::string& key) const {
    return FirebaseManager::GetRemoteSettingsBool(key);
}

std::string FirebaseAnalyticsServiceImplementor::GetRemoteSettingsString(const std::string& key) const {
    return FirebaseManager::GetRemoteSettingsString(key);
}

bool FirebaseAnalyticsServiceImplementor::IsLoggedIn() const {
    return FirebaseManager::IsLoggedIn();
}

// The registered sign-in module calls back with false before this returns. SetUserData does the
// same, and GetUserData and FetchInstanceId answer with an empty text.
void FirebaseAnalyticsServiceImplementor::SignIn(const std::string& token, std::function<void(bool)> callback) {
    FirebaseManager::SignIn(token, std::move(callback));
}

void FirebaseAnalyticsServiceImplementor::SetUserData(const std::string& data, std::function<void(bool)> callback) {
    FirebaseManager::SetUserData(data, std::move(callback));
}

void FirebaseAnalyticsServiceImplementor::GetUserData(std::function<void(const std::string&)> callback) {
    FirebaseManager::GetUserData(std::move(callback));
}

void FirebaseAnalyticsServiceImplementor::SetCrashlyticsUserMetadata(const std::string& key, const std::string& value) {
    FirebaseManager::SetCrashlyticsUserMetadata(key, value);
}

void FirebaseAnalyticsServiceImplementor::SetCrashlyticsUserId(const std::string& id) {
    FirebaseManager::SetCrashlyticsUserId(id);
}

// Only the error's what() text reaches the crash report, not its type.
void FirebaseAnalyticsServiceImplementor::LogException(const std::exception& error) {
    FirebaseManager::LogException(error);
}

void FirebaseAnalyticsServiceImplementor::FetchInstanceId(std::function<void(const std::string&)> callback) {
    FirebaseManager::FetchInstanceId(std::move(callback));
}

void FirebaseAnalyticsServiceImplementor::SendRevenueEvent(const std::string& impressionJsonData, float revenue) {
    // Parsing with exceptions off turns broken text into a value that is not an object. The code
    // then stays empty, as it does for a missing or non-text country, and the revenue is still
    // handed on.
    const Json impression = Json::parse(impressionJsonData, nullptr, false);
    std::string code;
    if (impression.is_object() && impression.contains("country_code") && impression["country_code"].is_string()) {
        code = impression["country_code"].get<std::string>();
    }
    CustomDebug::Log("Ad Revenue Tracker: impression with country code " + code + ", revenue " +
                     strings::FormatFloat(revenue));
    // The tracker exists only once Initialize has run; the revenue of an earlier impression is
    // logged and not counted.
    if (!_adRevenueTracker) {
        CustomDebug::Log("[FirebaseAnalyticsServiceImplementor] adRevenueTracker not initialized");
        return;
    }
    _adRevenueTracker->AddRevenue(
        revenue, code, [this](const std::string& group, float threshold) { SendThresholdEvent(group, threshold); });
}

// Event names may hold letters, digits and underscores but no dot. A group "tier1" with a
// threshold written as 0.5 gives "tier1_revenue_0_5". The amount is part of the name, so the event
// carries no parameters.
void FirebaseAnalyticsServiceImplementor::SendThresholdEvent(const std::string& group, float threshold) {
    std::string value = strings::FormatFloat(threshold);
    std::ranges::replace(value, '.', '_');
    const std::string name = group + "_revenue_" + value;
    CustomDebug::Log("Ad Revenue Tracker: send event " + name);
    FirebaseManager::LogEvent(name, {});
}

} // namespace yard

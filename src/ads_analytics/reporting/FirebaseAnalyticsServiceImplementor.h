#pragma once

#include <exception>
#include <functional>

#include "engine/core/Object.h"
#include "engine/reflect/TypeInfo.h"
#include "framework/abstraction/IAnalyticsManager.h"

namespace yard {

class AdRevenueTracker;
class WuxFirebaseSettings;

/// The analytics and crash-report service as the analytics processor sees it, and a door to the rest of that suite:
/// remote settings, sign-in, the user's stored data, crash reports and the instance id go straight to FirebaseManager.
class FirebaseAnalyticsServiceImplementor final : public Object, public IAnalyticsService {
public:
    /// Without settings the service sets the user's id and records no events.
    explicit FirebaseAnalyticsServiceImplementor(std::shared_ptr<const WuxFirebaseSettings> settings);
    static void Describe(TypeBuilder<FirebaseAnalyticsServiceImplementor>& type);

    bool IsAsyncInitializationEnabled() const override { return false; }
    bool IsAsyncWorkAvailable() const override { return true; }
    void PreInitialize() override {}
    void SetUserConsent(bool isConsentAvailable) override;
    void Initialize() override;
    void SetDeviceId(const std::string& userId) override;
    void SetInstallData(const InstallData& installData) override;

    void SendEvent(const std::string& eventName, const EventParameters& parameters = {}) override;
    void SendConversionEvent(const std::string& eventName, const ConversionParameters& parameters) override;
    void SendImpressionEvent(const std::string& eventName, const std::string& impressionJsonData,
                             const std::string& adIdentifier, float revenue, const std::string& sessionId) override;
    void SetUserProperty(const std::string& propertyName, const std::string& propertyValue) override;
    /// Screens are not reported.
    void SetScreenName(const std::string&, const std::string&) {}

    float GetRemoteSettingsFloat(const std::string& key) const;
    int GetRemoteSettingsInt(const std::string& key) const;
    bool GetRemoteSettingsBool(const std::string& key) const;
    std::string GetRemoteSettingsString(const std::string& key) const;
    bool IsLoggedIn() const;
    void SignIn(const std::string& token, std::function<void(bool)> callback);
    void SetUserData(const std::string& data, std::function<void(bool)> callback);
    void GetUserData(std::function<void(const std::string&)> callback);
    void SetCrashlyticsUserMetadata(const std::string& key, const std::string& value);
    void SetCrashlyticsUserId(const std::string& id);
    void LogException(const std::exception& error);
    void FetchInstanceId(std::function<void(const std::string&)> callback);

private:
    void FirebaseManager_OnInitialize();
    void SendRevenueEvent(const std::string& impressionJsonData, float revenue);
    void SendThresholdEvent(const std::string& group, float threshold);

    std::shared_ptr<const WuxFirebaseSettings> _settings;
    bool _isInitialized = false;
    std::string _savedDeviceId;
    InstallData _savedInstallData;
    std::shared_ptr<AdRevenueTracker> _adRevenueTracker;
};

} // namespace yard

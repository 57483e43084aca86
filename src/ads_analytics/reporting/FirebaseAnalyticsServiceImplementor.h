#pragma once

#include "engine/core/Object.h"
#include "engine/reflect/TypeInfo.h"
#include "framework/abstraction/IAnalyticsManager.h"

namespace yard {

class AdRevenueTracker;
class WuxFirebaseSettings;

/// The analytics and crash-report service as the analytics processor sees it. What else that service offers is reached
/// through FirebaseManager.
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

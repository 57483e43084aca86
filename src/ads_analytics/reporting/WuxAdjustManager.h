#pragma once

#include <mutex>
#include <optional>

#include "engine/core/Delegate.h"
#include "engine/core/Object.h"
#include "framework/abstraction/IAnalyticsManager.h"
#include "framework/singletons/AssetSingleton.h"

namespace yard {

/// The attribution service's settings: the app's token and the events it is told of, each under its token.
class WuxAdjustSettings final : public AssetSingleton<WuxAdjustSettings> {
public:
    struct EventTokenStruct {
        std::string eventName;
        std::string eventToken;

        static void Describe(TypeBuilder<EventTokenStruct>& type);
    };

    std::string appToken;
    bool isDesignedForFamilies = false;
    std::vector<EventTokenStruct> eventTokenList;
    std::string universalLinkURLSchemes;
    std::string universalLinkAssociatedDomains;

    static void Describe(TypeBuilder<WuxAdjustSettings>& type);

    /// Built once from the list; the first token of a name wins.
    const OrderedMap<std::string, std::string>& EventTokens() const;

    static const std::string& AppToken() { return Instance().appToken; }
    static bool IsDesignedForFamilies() { return Instance().isDesignedForFamilies; }
    static const std::string& UniversalLinkURLSchemes() { return Instance().universalLinkURLSchemes; }
    static const std::string& UniversalLinkAssociatedDomains() { return Instance().universalLinkAssociatedDomains; }

private:
    mutable std::once_flag _tokensBuilt;
    mutable OrderedMap<std::string, std::string> _eventTokens;
};

/// The attribution service. Consent comes before the start, or the app quits. Receives the player's consent by name
/// (vendor 2822).
namespace WuxAdjustManager {

inline constexpr const char* kVendorId = "2822";
inline constexpr const char* kAdjustIdKey = "adjustIdKey";

/// Raised with the start's result.
Event<bool>& OnAdjustInit();

std::string GetVendorId();
void SetUserConsent(bool isConsentAvailable);
void Initialize(std::shared_ptr<const WuxAdjustSettings> settings, const std::string& deviceId);
/// Asks for the device's id first.
void Initialize();
/// Events without a token are not sent.
void LogRichEvent(const std::string& eventName, const EventParameters& parameters);
void LogEvent(const std::string& eventName, const std::optional<std::string>& value);
void TrackAdRevenue(const std::string& eventName, const ConversionParameters& parameters);
/// The service's id of the installation, or the last one seen while it has none.
std::string GetAdjustUID();
void SetAjIdToFirebase();
std::optional<std::string> GetConversionData();
std::string GetCampaignName();
void SetInstallData(const InstallData& installData);

} // namespace WuxAdjustManager

/// The attribution service as the analytics processor sees it.
class AdjustAnalyticsServiceImplementor final : public Object, public IAnalyticsService {
public:
    explicit AdjustAnalyticsServiceImplementor(std::shared_ptr<const WuxAdjustSettings> settings);
    static void Describe(TypeBuilder<AdjustAnalyticsServiceImplementor>& type);

    bool IsAsyncInitializationEnabled() const override { return false; }
    bool IsAsyncWorkAvailable() const override { return true; }
    void PreInitialize() override {}
    void SetUserConsent(bool isConsentAvailable) override;
    void Initialize() override;
    void SetDeviceId(const std::string& userId) override { _deviceId = userId; }
    void SetInstallData(const InstallData& installData) override { _installData = installData; }

    void SendEvent(const std::string& eventName, const EventParameters& parameters = {}) override;
    /// Every conversion event is taken as advert revenue.
    void SendConversionEvent(const std::string& eventName, const ConversionParameters& parameters) override;
    void SendImpressionEvent(const std::string&, const std::string&, const std::string&, float,
                             const std::string&) override {}
    void SetUserProperty(const std::string&, const std::string&) override {}
    std::string GetAdjustUID() const { return WuxAdjustManager::GetAdjustUID(); }

private:
    void WuxAdjustManager_OnAdjustInit(bool isInitialized);

    std::shared_ptr<const WuxAdjustSettings> _adjustSettings;
    std::string _deviceId;
    InstallData _installData;
};

} // namespace yard

/*
 * Gives the suites of this folder an engine to run in and an analytics service that stores calls
 * in plain vectors and sends nothing. The fixture hands three register and start pairs to its base
 * and launches in its own constructor, so the constructor of a derived fixture already works with
 * a launched engine. A test passes the service to the code it checks and then reads the vectors.
 */
#pragma once

#include <gmock/gmock.h>

#include "ads_analytics/AdsAnalytics.h"
#include "framework/Framework.h"
#include "framework/abstraction/IAnalyticsManager.h"
#include "framework/logging/CustomDebug.h"
#include "platform/Platform.h"
#include "support/AppFloorsTest.h"

namespace yard {

/// An engine with the framework, the platform and this folder's types, as the app has them before its first scene.
class AdsTest : public AppFloorsTest {
protected:
    AdsTest()
        : AppFloorsTest({{RegisterFrameworkTypes, StartFramework},
                         {RegisterPlatformTypes, StartPlatform},
                         {RegisterAdsAnalyticsTypes, StartAdsAnalytics}}) {
        Launch();
    }

private:
    // Member initialisers run before the constructor body, so the simulated value is already in
    // place when Launch() is called.
    Subscription _buildKind = CustomDebug::Simulate(false);
};

/// An analytics service that keeps what it is given.
class RecordingAnalyticsService : public Object, public IAnalyticsService {
public:
    std::vector<std::string> events;
    std::vector<std::string> conversions;
    std::vector<std::pair<std::string, std::string>> properties;
    // Initialize() reads this when it reports, so a test that wants a failure sets it beforehand.
    InitializationStatus answer = InitializationStatus::Success;
    // Stays empty until SetUserConsent() is called, which keeps "not told yet" apart from
    // "refused".
    std::optional<bool> consent;

    bool IsAsyncInitializationEnabled() const override { return false; }
    bool IsAsyncWorkAvailable() const override { return false; }
    void PreInitialize() override {}
    void SetUserConsent(bool isConsentAvailable) override { consent = isConsentAvailable; }
    // Reports inside the call, in line with the two async queries above, so the outcome is known
    // before Initialize() returns.
    void Initialize() override { OnServiceInitialized(*this, answer); }
    void SetDeviceId(const std::string&) override {}
    void SetInstallData(const InstallData&) override {}
    void SendEvent(const std::string& eventName, const EventParameters&) override { events.push_back(eventName); }
    void SendConversionEvent(const std::string& eventName, const ConversionParameters&) override {
        conversions.push_back(eventName);
    }
    void SendImpressionEvent(const std::string& eventName, const std::string&, const std::string&, float,
                             const std::string&) override {
        // Impressions share the list with ordinary events, so a check of the whole list sees both
        // in call order.
        events.push_back(eventName);
    }
    void SetUserProperty(const std::string& name, const std::string& value) override {
        properties.emplace_back(name, value);
    }
};

} // namespace yard

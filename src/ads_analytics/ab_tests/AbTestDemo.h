#pragma once

#include "engine/scene/Component.h"
#include "framework/abstraction/IAbTestData.h"
#include "framework/abstraction/IEventLogger.h"

namespace yard {

/// A sample record: the values that a game might tune remotely.
struct GameTestData : virtual IAbTestData {
    int MinLevelForInterstitialShowing = 4;
    int MatchesBetweenInterstitials = 3;
    int DelayBetweenInterstitials = 60;
    int MinLevelForBannerShowing = 2;
    bool AllowsInterstitialAfterResult = false;
    bool AllowsInterstitialAfterBackground = false;
    bool AllowsInactivityInterstitial = false;

    static void Describe(TypeBuilder<GameTestData>& type);
    /// One line per value.
    std::string ToString() const;
};

/// A logger of events that writes them to the log.
class DemoAnalyticsService final : public IEventLogger {
public:
    void SendEvent(const std::string& eventName, const EventParameters& parameters = {}) override;
    static std::string Describe(const std::string& eventName, const EventParameters& parameters);
};

/// Starts the A/B service with the sample record for the project "test" and logs the record once it is filled.
class DemoController final : public Component {
public:
    static void Describe(TypeBuilder<DemoController>& type);
    void OnLaunchGame();

private:
    void OnCreate() override;
};

} // namespace yard

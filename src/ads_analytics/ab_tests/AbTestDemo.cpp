/*
 * Tries out the A/B service with a sample record and a logger that writes events to the log. On
 * creation DemoController gives the service its settings and a callback; when called back, it
 * fetches the record from the service and logs its values.
 */
#include "ads_analytics/ab_tests/AbTestDemo.h"

#include <fmt/format.h>

#include "ads_analytics/ab_tests/AbTestService.h"
#include "ads_analytics/ab_tests/AbTestServiceSettings.h"
#include "engine/core/Strings.h"
#include "engine/reflect/TypeBuilder.h"

namespace yard {

// The texts are the names by which a manifest's values find the members, so changing one cuts its
// member off from the server's value. The last three differ from the C++ names:
// "isNeedShowInactivityInterstitial" sets AllowsInactivityInterstitial.
void GameTestData::Describe(TypeBuilder<GameTestData>& type) {
    type.Field("MinLevelForInterstitialShowing", &GameTestData::MinLevelForInterstitialShowing);
    type.Field("MatchesBetweenInterstitials", &GameTestData::MatchesBetweenInterstitials);
    type.Field("DelayBetweenInterstitials", &GameTestData::DelayBetweenInterstitials);
    type.Field("MinLevelForBannerShowing", &GameTestData::MinLevelForBannerShowing);
    type.Field("isNeedShowInterstitialAfterResult", &GameTestData::AllowsInterstitialAfterResult);
    type.Field("isNeedShowInterstitialAfterBackground", &GameTestData::AllowsInterstitialAfterBackground);
    type.Field("isNeedShowInactivityInterstitial", &GameTestData::AllowsInactivityInterstitial);
}

std::string GameTestData::ToString() const {
    return fmt::format(
        "MinLevelForInterstitialShowing = {}\nMatchesBetweenInterstitials = {}\nDelayBetweenInterstitials = {}\n"
        "MinLevelForBannerShowing = {}\nAllowsInterstitialAfterResult = {}\nAllowsInterstitialAfterBackground = {}\n"
        "AllowsInactivityInterstitial = {}",
        MinLevelForInterstitialShowing, MatchesBetweenInterstitials, DelayBetweenInterstitials,
        MinLevelForBannerShowing, strings::FormatBool(AllowsInterstitialAfterResult),
        strings::FormatBool(AllowsInterstitialAfterBackground), strings::FormatBool(AllowsInactivityInterstitial));
}

// An event "start" with the parameter level = 4 gives: log event 'start' (level = '4'). Without
// parameters the brackets are left out.
std::string DemoAnalyticsService::Describe(const std::string& eventName, const EventParameters& parameters) {
    std::string line = "log event '" + eventName + "'";
    if (parameters.empty()) return line;
    std::vector<std::string> pairs;
    for (const auto& [key, value] : parameters) pairs.push_back(key + " = '" + value + "'");
    return line + " (" + strings::Join(pairs, ", ") + ")";
}

void DemoAnalyticsService::SendEvent(const std::string& eventName, const EventParameters& parameters) {
    // The line is passed as an argument, not as the format, so braces in an event's name or values
    // are printed as they are.
    Log::Info("{}", Describe(eventName, parameters));
}

void DemoController::Describe(TypeBuilder<DemoController>& type) {
    type.Base<Component>();
}

void DemoController::OnCreate() {
    auto settings = std::make_shared<AbTestServiceSettings>();
    settings->SetProjectName("test");
    settings->SetEventLogger(std::make_shared<DemoAnalyticsService>());
    settings->SetTestData({std::make_shared<GameTestData>()});
    // The settings are complete before the service gets them. The callback is bound to this
    // component.
    AbTestService::Instance().Initialize(settings, {this, &DemoController::OnLaunchGame});
}

void DemoController::OnLaunchGame() {
    // A record that cannot be fetched ends in a warning here, and the exception does not travel on
    // into the caller.
    try {
        Log::Info("{}", AbTestService::Instance().GetTestData<GameTestData>()->ToString());
    } catch (const std::exception& error) {
        Log::Warning("The demo's record is not there: {}", error.what());
    }
}

} // namespace yard

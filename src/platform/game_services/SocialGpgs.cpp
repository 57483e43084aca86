/*
 * Forwards sign-out, permission, achievement and score calls to static methods of a Java plug-in
 * and turns its text answers into the game's own objects. A load wraps the caller's callback in a
 * lambda, hands that to Java as a proxy and parses the JSON text once the answer comes. The
 * lambdas and the objects they create hold a shared pointer to the service, so a std::shared_ptr
 * must already own it when they are made. The stored leaderboard configuration supplies the
 * filters for the short form of LoadScores and for new leaderboards.
 */
#include "platform/game_services/SocialGpgs.h"

#include "engine/core/Json.h"
#include "framework/logging/CustomDebug.h"
#include "platform/game_services/AchievementGpgs.h"
#include "platform/game_services/LeaderboardGpgs.h"
#include "platform/game_services/ScoreGpgs.h"
#include "platform/native/WuxAndroidJavaCallback.h"
#include "platform/native/WuxAndroidJavaSingletone.h"

namespace yard {
namespace {

using Plugin = WuxAndroidJavaSingletone<SocialGpgs::WuxSocialGPGS>;

constexpr double kFullProgress = 100.0;

HostProxyPtr ResultProxy(social::ResultCallback callback) {
    return WuxAndroidJavaCallback::ProxyCallback<bool>(std::move(callback));
}

// Any scope other than Today and Week falls through to AllTime, so a scope added later widens the
// query until it gets its own case.
LeaderboardTimeSpan TimeSpanOf(social::TimeScope scope) {
    switch (scope) {
        case social::TimeScope::Today: return LeaderboardTimeSpan::Daily;
        case social::TimeScope::Week: return LeaderboardTimeSpan::Weekly;
        default: return LeaderboardTimeSpan::AllTime;
    }
}

// Item selects the interface that types the list. AchievementGpgs converts to either one, so a
// single plug-in answer serves both descriptions and achievements.
template <typename Item>
social::List<Item> ParseAchievements(const std::string& text, const std::shared_ptr<ISocialGpgs>& platform) {
    // With exceptions turned off, malformed or empty text gives a discarded value. That value is
    // not an array, so the next line reports it as nullopt instead of an error being thrown into
    // the answer handler.
    const Json records = Json::parse(text, nullptr, false);
    if (!records.is_array() || records.empty()) return std::nullopt;
    std::vector<std::shared_ptr<Item>> achievements;
    for (const Json& record : records) {
        achievements.push_back(std::make_shared<AchievementGpgs>(NativeAchievement::Read(record), platform));
    }
    return achievements;
}

template <typename Item>
void RequestAchievements(std::shared_ptr<ISocialGpgs> platform, social::ListCallback<Item> callback) {
    // Without a callback nobody could receive the list, so Java is not asked at all.
    if (!callback) return;
    const auto onAnswer = [platform, callback](const HostText& text) {
        // A null answer becomes an empty string, which fails to parse, so the callback still runs
        // and receives nullopt.
        callback(ParseAchievements<Item>(text.value_or(""), platform));
    };
    Plugin::CallStatic("WuxSocialGPGSLoadAchievements", {WuxAndroidJavaCallback::ProxyCallback<HostText>(onAnswer)});
}

/// The current player's score comes as one object, the others as an array.
Json ScoreRecords(const std::string& text, LeaderboardType type) {
    const Json parsed = Json::parse(text, nullptr, false);
    // The lone object is wrapped, {"a":1} becoming [{"a":1}], so the caller can loop over either
    // shape. Text of the wrong shape gives an empty array.
    if (type == LeaderboardType::CurrentPlayer) return parsed.is_object() ? Json::array({parsed}) : Json::array();
    return parsed.is_array() ? parsed : Json::array();
}

} // namespace

SocialGpgs::SocialGpgs(std::shared_ptr<social::ILocalUser> localUser, const IGpgsSettings* settings)
    : _localUser(std::move(localUser)) {
    // An empty id counts as no id. The optional then stays unset, which makes IsRequestedAuthCode
    // false and keeps GetServerAuthCode from calling Java.
    if (settings && !settings->WebClientId().empty()) _webClientId = settings->WebClientId();
}

void SocialGpgs::Activate() {
    CustomDebug::Log("Activate social for Android");
    // The service is published before the plug-in is initialised, so code that runs during the
    // initialisation already finds it as the active platform.
    social::ActivePlatform() = shared_from_this();
    Plugin::CallStatic("WuxSocialGPGSInit", {_webClientId});
}

void SocialGpgs::SignOut() {
    Plugin::CallStatic("WuxSocialGPGSSignOut");
}

std::string SocialGpgs::GetServerAuthCode() {
    return _webClientId ? Plugin::CallStatic<HostText>("WuxSocialGPGSGetServerAuthCode").value_or("") : "";
}

bool SocialGpgs::HasPermission(GooglePermission permission) {
    return Plugin::CallStatic<bool>("WuxSocialGPGSHasPermission", {static_cast<int>(permission)});
}

void SocialGpgs::RequestPermission(GooglePermission permission, social::ResultCallback callback) {
    Plugin::CallStatic("WuxSocialGPGSRequestPermission",
                       {static_cast<int>(permission), ResultProxy(std::move(callback))});
}

void SocialGpgs::ReportProgress(const std::string& achievementID, double progress, social::ResultCallback callback) {
    // The comparison is exact. A literal 100.0 passes, while a computed 99.999999 is answered with
    // false and never reaches Java.
    if (progress != kFullProgress) {
        social::Answer(callback, false);
        return;
    }
    Plugin::CallStatic("WuxSocialGPGSUnlockAchievement", {achievementID, ResultProxy(std::move(callback))});
}

void SocialGpgs::LoadAchievementDescriptions(social::ListCallback<social::IAchievementDescription> callback) {
    RequestAchievements<social::IAchievementDescription>(shared_from_this(), std::move(callback));
}

void SocialGpgs::LoadAchievements(social::ListCallback<social::IAchievement> callback) {
    RequestAchievements<social::IAchievement>(shared_from_this(), std::move(callback));
}

std::shared_ptr<social::IAchievement> SocialGpgs::CreateAchievement() {
    return std::make_shared<AchievementGpgs>(shared_from_this());
}

void SocialGpgs::ShowAchievementsUI() {
    Plugin::CallStatic("WuxSocialGPGSShowAchievementsUI");
}

void SocialGpgs::ReportScore(int64_t score, const std::string& leaderboardID, social::ResultCallback callback) {
    Plugin::CallStatic("WuxSocialGPGSSubmitScore", {score, leaderboardID, ResultProxy(std::move(callback))});
}

void SocialGpgs::LoadScores(const std::string& leaderboardID, social::ListCallback<social::IScore> callback) {
    // The configuration is read now, so changing it later does not affect a load that has already
    // started.
    LoadScores(leaderboardID, _configuration.leaderboardType, _configuration.timeScope, _configuration.rowCount,
               std::move(callback));
}

void SocialGpgs::LoadScores(const std::string& leaderboardID, LeaderboardType leaderboardType,
                            social::TimeScope timeScope, int rowCount, social::ListCallback<social::IScore> callback) {
    if (!callback) return;
    // The answer may come after this method has returned, so the lambda owns copies of what it
    // needs and a strong reference to the service. The captured type must equal the one sent to
    // Java, because it decides which JSON shape is accepted.
    const auto onAnswer = [self = shared_from_this(), leaderboardID, leaderboardType, callback](const HostText& text) {
        // Missing or empty text is reported as nullopt, while text without usable records ends as
        // an empty list. Achievements differ here: for them an empty array gives nullopt too.
        if (text.value_or("").empty()) {
            callback(std::nullopt);
            return;
        }
        std::vector<std::shared_ptr<social::IScore>> scores;
        for (const Json& record : ScoreRecords(*text, leaderboardType)) {
            scores.push_back(std::make_shared<ScoreGpgs>(leaderboardID, NativeScore::Read(record), self));
        }
        callback(scores);
    };
    Plugin::CallStatic("WuxSocialGPGSLoadScores",
                       {leaderboardID, static_cast<int>(leaderboardType), static_cast<int>(TimeSpanOf(timeScope)),
                        rowCount, WuxAndroidJavaCallback::ProxyCallback<HostText>(onAnswer)});
}

void SocialGpgs::LoadScores(social::ILeaderboard& board, social::ResultCallback callback) {
    board.LoadScores(std::move(callback));
}

std::shared_ptr<social::ILeaderboard> SocialGpgs::CreateLeaderboard() {
    // The board receives the type and scope that are configured at this moment. The configured row
    // count is not passed on.
    return std::make_shared<LeaderboardGpgs>(_configuration.leaderboardType, _configuration.timeScope,
                                             shared_from_this());
}

void SocialGpgs::ShowLeaderboardUI() {
    Plugin::CallStatic("WuxSocialGPGSShowLeaderboardUI");
}

} // namespace yard

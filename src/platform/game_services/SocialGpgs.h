#pragma once

#include "platform/game_services/GpgsContracts.h"

namespace yard {

/// Achievements, leaderboards and permissions through the plug-in. Must be owned by a `std::shared_ptr`, which the
/// objects it makes share.
class SocialGpgs final : public ISocialGpgs, public std::enable_shared_from_this<SocialGpgs> {
public:
    /// Selects the plug-in's class.
    struct WuxSocialGPGS {};

    /// `settings` may be null.
    SocialGpgs(std::shared_ptr<social::ILocalUser> localUser, const IGpgsSettings* settings);

    std::shared_ptr<social::ILocalUser> LocalUser() const override { return _localUser; }
    bool IsRequestedAuthCode() const override { return _webClientId.has_value(); }
    yard::LeaderboardConfiguration LeaderboardConfiguration() const override { return _configuration; }
    void SetLeaderboardConfiguration(yard::LeaderboardConfiguration value) override { _configuration = value; }

    void Activate() override;
    void SignOut() override;
    std::string GetServerAuthCode() override;
    bool HasPermission(GooglePermission permission) override;
    void RequestPermission(GooglePermission permission, social::ResultCallback callback) override;

    /// Only a progress of exactly 100 is sent; any other is declined at once.
    void ReportProgress(const std::string& achievementID, double progress, social::ResultCallback callback) override;
    void LoadAchievementDescriptions(social::ListCallback<social::IAchievementDescription> callback) override;
    void LoadAchievements(social::ListCallback<social::IAchievement> callback) override;
    std::shared_ptr<social::IAchievement> CreateAchievement() override;
    void ShowAchievementsUI() override;

    void ReportScore(int64_t score, const std::string& leaderboardID, social::ResultCallback callback) override;
    void LoadScores(const std::string& leaderboardID, social::ListCallback<social::IScore> callback) override;
    void LoadScores(const std::string& leaderboardID, LeaderboardType leaderboardType, social::TimeScope timeScope,
                    int rowCount, social::ListCallback<social::IScore> callback) override;
    void LoadScores(social::ILeaderboard& board, social::ResultCallback callback) override;
    bool GetLoading(const social::ILeaderboard& board) const override { return board.Loading(); }
    std::shared_ptr<social::ILeaderboard> CreateLeaderboard() override;
    void ShowLeaderboardUI() override;

    /// Signing in belongs to the local user, and the store tells nothing about others: these never call back.
    void LoadUsers(const std::vector<std::string>&, social::ListCallback<social::IUserProfile>) override {}
    void Authenticate(social::ILocalUser&, social::ResultCallback) override {}
    void Authenticate(social::ILocalUser&, social::ResultAndErrorCallback) override {}
    void LoadFriends(social::ILocalUser&, social::ResultCallback) override {}

private:
    std::shared_ptr<social::ILocalUser> _localUser;
    std::optional<std::string> _webClientId;
    yard::LeaderboardConfiguration _configuration;
};

} // namespace yard

/*
 * Holds a leaderboard's id, type, time scope and last results, and passes loading on to the social
 * platform it was given. The id and time scope are read when a request starts, so they have to be
 * set before `LoadScores`. Results change through answers or through the plain setters.
 */
#pragma once

#include "platform/game_services/GpgsContracts.h"

namespace yard {

/// A leaderboard that loads its own scores. Whatever its type, it only ever asks for the current player's row.
/// Must be owned by a `std::shared_ptr`, which a pending request shares.
class LeaderboardGpgs final : public ILeaderboardGpgs, public std::enable_shared_from_this<LeaderboardGpgs> {
public:
    // Leaves the type at `CurrentPlayer` and the scope at `AllTime`. With either constructor the
    // id starts empty and comes from `SetId`.
    explicit LeaderboardGpgs(std::shared_ptr<ISocialGpgs> platform) : _platform(std::move(platform)) {}
    LeaderboardGpgs(yard::LeaderboardType type, social::TimeScope timeScope, std::shared_ptr<ISocialGpgs> platform)
        : _platform(std::move(platform)), _type(type), _timeScope(timeScope) {}

    std::string Id() const override { return _id; }
    void SetId(std::string id) override { _id = std::move(id); }
    std::string Title() const override { return "Default"; }
    uint32_t MaxRange() const override { return kMaxRange; }
    social::TimeScope TimeScope() const override { return _timeScope; }
    // Counts from the next request on; scores already loaded stay, though they belong to the old
    // scope.
    void SetTimeScope(social::TimeScope scope) override { _timeScope = scope; }
    yard::LeaderboardType LeaderboardType() const override { return _type; }
    // `LoadScores` reads the type when its first answer arrives, not when it starts, so a change
    // in between still decides whether a second request follows.
    void SetLeaderboardType(yard::LeaderboardType type) override { _type = type; }
    bool Loading() const override { return _loading; }
    void SetLoading(bool loading) { _loading = loading; }
    social::List<social::IScore> Scores() const override { return _scores; }
    void SetScores(social::List<social::IScore> scores) { _scores = std::move(scores); }
    std::shared_ptr<social::IScore> LocalUserScore() const override { return _localUserScore; }
    void SetLocalUserScore(std::shared_ptr<social::IScore> score) { _localUserScore = std::move(score); }

    void LoadScores(social::ResultCallback callback) override;
    /// Succeeds only after `LoadScores` has found a score.
    void LoadLocalUserScore(social::ResultCallback callback) override;

    /// The store offers none of these: they throw `NotImplementedError`.
    social::UserScope UserScope() const override { Refuse(); }
    void SetUserScope(social::UserScope) override { Refuse(); }
    social::RankRange Range() const override { Refuse(); }
    void SetRange(social::RankRange) override { Refuse(); }
    void SetUserFilter(const std::vector<std::string>&) override { Refuse(); }

private:
    static constexpr uint32_t kMaxRange = 25;

    // `[[noreturn]]` tells the compiler that getters ending in this call need no return statement.
    [[noreturn]] static void Refuse();
    void RequestOwnScore(social::ListCallback<social::IScore> onAnswer);

    // May be null: both loads then log an error and answer false.
    std::shared_ptr<ISocialGpgs> _platform;
    std::string _id;
    yard::LeaderboardType _type = yard::LeaderboardType::CurrentPlayer;
    social::TimeScope _timeScope = social::TimeScope::AllTime;
    bool _loading = false;
    social::List<social::IScore> _scores;
    // Null until a row has been found or a score has been set.
    std::shared_ptr<social::IScore> _localUserScore;
};

} // namespace yard

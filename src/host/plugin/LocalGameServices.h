#pragma once

#include <set>
#include <string>

#include "engine/core/JsonFwd.h"
#include "engine/io/KeyValueStore.h"

namespace yard {

/// The store's game services without a store. The player, the achievements and the rivals' scores are the samples in
/// "Host/GameServices"; what the player adds to them goes into one file of the data folder. Records are JSON texts,
/// and every request fails, or gives an empty text, until the player has signed in.
class LocalGameServices {
public:
    LocalGameServices();

    bool IsSignedIn() const { return _isSignedIn; }
    void SignIn() { _isSignedIn = true; }
    /// Also takes back the permissions.
    void SignOut();
    bool HasPermission(int permission) const { return _permissions.contains(permission); }
    bool GrantPermission(int permission);
    std::string Player() const;

    /// False for an id that is not among the samples.
    bool Unlock(const std::string& achievementId);
    std::string Achievements() const;
    std::string AchievementsSummary() const;

    /// Keeps the player's best score. False for a leaderboard that is not among the samples.
    bool SubmitScore(const std::string& leaderboardId, int64_t score);
    /// One record for the current player, otherwise an array; `rowCount` limits it when above 0.
    std::string Scores(const std::string& leaderboardId, int leaderboardType, int timeSpan, int rowCount) const;
    std::string LeaderboardsSummary() const;

    std::string SavedGame() const;
    bool SaveGame(const std::string& text);

private:
    Json AchievementRecords() const;
    Json RankedScores(const std::string& leaderboardId, int timeSpan) const;

    KeyValueStore _store;
    bool _isSignedIn = false;
    std::set<int> _permissions;
};

} // namespace yard

/*
 * Joins a native score record with its leaderboard id and the platform that can report it. The
 * record is held by value, and `ReportScore` sends the value and id as they stand when it is
 * called.
 */
#pragma once

#include "platform/game_services/NativeRecords.h"

namespace yard {

/// One row of a leaderboard.
class ScoreGpgs final : public IScoreGpgs {
public:
    ScoreGpgs(std::string leaderboardID, NativeScore record, std::shared_ptr<ISocialGpgs> platform)
        : _leaderboardID(std::move(leaderboardID)), _record(std::move(record)), _platform(std::move(platform)) {}

    std::string LeaderboardID() const override { return _leaderboardID; }
    void SetLeaderboardID(std::string id) override { _leaderboardID = std::move(id); }
    int64_t Value() const override { return _record.score; }
    // Changes the raw number alone: `FormattedValue`, `Rank` and `Date` keep what the record came
    // with.
    void SetValue(int64_t value) override { _record.score = value; }
    DateTime Date() const override { return _record.Date(); }
    std::string FormattedValue() const override { return _record.displayScore; }
    std::string UserID() const override { return _record.playerId; }
    int Rank() const override { return static_cast<int>(_record.rank); }
    void ReportScore(social::ResultCallback callback) override;

private:
    std::string _leaderboardID;
    NativeScore _record;
    // May be null, in which case `ReportScore` answers false.
    std::shared_ptr<ISocialGpgs> _platform;
};

} // namespace yard

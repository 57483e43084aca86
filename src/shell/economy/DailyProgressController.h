#pragma once

#include "shell/model/BaseModelController.h"

namespace yard {

/// How far the player is in the cycle of daily rewards. Only days on which the game is entered count.
class DailyProgressController final : public BaseModelController<model::DailyProgress> {
public:
    DateTime FirstDay() const { return Model().firstDay; }
    DateTime LastDay() const { return Model().lastDay; }
    DateTime LastEnteredDay() const { return Model().lastEnteredDay; }
    void SetFirstDay(DateTime day) { Model().firstDay = day; }
    void SetLastDay(DateTime day) { Model().lastDay = day; }
    void SetLastEnteredDay(DateTime day) { Model().lastEnteredDay = day; }
    /// It goes on growing past the last slot for as long as a reward is unclaimed.
    int PassedDays() const { return Model().index; }
    void SetPassedDays(int days) { Model().index = days; }

    /// Starts the dates from today; the passed days and the claims stay.
    void Init(int days);
    /// Counts today, once. The first new day after every reward has been claimed begins a new cycle.
    void UpdateEnteredDay();

    bool IsRewardClaimed(int index) const { return Model().claimedRewards.at(static_cast<std::size_t>(index)); }
    void ClaimReward(int index) { Model().claimedRewards.at(static_cast<std::size_t>(index)) = true; }
    bool HasUnclaimedRewards() const;

private:
    int SlotCount() const { return static_cast<int>(Model().claimedRewards.size()); }
};

} // namespace yard

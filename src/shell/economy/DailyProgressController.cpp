/*
 * Moves the cycle of daily rewards on by at most one step per calendar day and restarts it once
 * the claims are complete.
 */
#include "shell/economy/DailyProgressController.h"

#include <algorithm>

#include "engine/core/Clock.h"

namespace yard {

void DailyProgressController::Init(int days) {
    Model().firstDay = Model().lastEnteredDay = Clock::Today();
    Model().lastDay = Model().firstDay.AddDays(days);
}

void DailyProgressController::UpdateEnteredDay() {
    if (FirstDay() == DateTime::Min()) return Init(SlotCount());
    // Also holds when the clock was set back, so a day is not counted again.
    if (LastEnteredDay() >= Clock::Today()) return;

    std::vector<bool>& claimed = Model().claimedRewards;
    if (std::count(claimed.begin(), claimed.end(), false) == 0) {
        claimed.assign(claimed.size(), false);
        SetPassedDays(0);
        Init(SlotCount());
    } else {
        SetLastEnteredDay(Clock::Today());
        if (PassedDays() < std::numeric_limits<int>::max()) SetPassedDays(PassedDays() + 1);
    }
}

bool DailyProgressController::HasUnclaimedRewards() const {
    // After 2 passed days, slots 0 to 2 are looked at. The cap keeps the index valid once the days
    // outgrow the slots.
    for (int slot = 0; slot <= std::min(PassedDays(), SlotCount() - 1); ++slot) {
        if (!IsRewardClaimed(slot)) return true;
    }
    return false;
}

} // namespace yard

/*
 * Gathers a scheduled call's time and tells when it is due.
 */
#include "framework/scheduler/SchedulerTask.h"

#include "engine/core/Math.h"

namespace yard {

bool SchedulerTask::CustomUpdate(float deltaTime) {
    if (!target || !method || paused) return false;
    elapsed += deltaTime;
    if (elapsed < interval) return false;
    // With interval 1, 2.5 gathered seconds leave 1.5, so the next frame fires again.
    elapsed -= interval;
    return true;
}

float SchedulerTask::GetRemainingTime() const {
    return Clamp(interval - elapsed, 0, interval);
}

} // namespace yard

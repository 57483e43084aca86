/*
 * Builds an achievement from a native record and sends its progress through the social platform it
 * was given.
 */
#include "platform/game_services/AchievementGpgs.h"

#include "framework/helpers/Errors.h"
#include "framework/logging/CustomDebug.h"

namespace yard {
namespace {

// For an incremental achievement, 3 of 12 steps give 25. A total of zero gives 0 instead of a
// division by zero.
double PercentOf(const NativeAchievement& record) {
    if (record.type != AchievementType::Incremental) return record.state == AchievementState::Unlocked ? 100 : 0;
    return record.totalSteps > 0 ? 100.0 * record.currentSteps / record.totalSteps : 0;
}

} // namespace

AchievementGpgs::AchievementGpgs(const NativeAchievement& record, std::shared_ptr<ISocialGpgs> platform)
    : _platform(std::move(platform)),
      _record(record),
      _percentCompleted(PercentOf(record)),
      _lastReportedDate(record.LastReportedDate()) {}

void AchievementGpgs::ReportProgress(social::ResultCallback callback) {
    // Thrown before the callback is touched, so the caller gets the exception and no answer.
    if (IsIncremental()) throw NotImplementedError("Progress of an incremental achievement cannot be reported.");
    if (_platform) {
        _platform->ReportProgress(Id(), _percentCompleted, std::move(callback));
        return;
    }
    CustomDebug::LogError("Can't report progress for achievement!");
    social::Answer(callback, false);
}

} // namespace yard

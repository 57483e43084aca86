/*
 * Sends a score to the social platform or, without one, logs an error and answers the callback
 * with false.
 */
#include "platform/game_services/ScoreGpgs.h"

#include "framework/logging/CustomDebug.h"

namespace yard {

void ScoreGpgs::ReportScore(social::ResultCallback callback) {
    if (_platform) {
        _platform->ReportScore(Value(), _leaderboardID, std::move(callback));
        return;
    }
    CustomDebug::LogError("Can't report score!!!");
    social::Answer(callback, false);
}

} // namespace yard

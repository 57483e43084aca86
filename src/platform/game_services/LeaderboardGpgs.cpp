/*
 * Loads a leaderboard through one or two requests for the current player's row. `LoadScores`
 * stores the first answer and, for a type other than `CurrentPlayer`, goes on to
 * `LoadLocalUserScore`, which asks again and fills in the local user's score. The caller's
 * callback travels along and is answered at the end of the path taken.
 */
#include "platform/game_services/LeaderboardGpgs.h"

#include "framework/helpers/Errors.h"
#include "framework/logging/CustomDebug.h"

namespace yard {
namespace {

using ScoreList = social::List<social::IScore>;

constexpr int kAnyRowCount = -1;

bool HasAny(const ScoreList& scores) {
    // Rejects a missing list as well as an empty one, so `front()` may follow.
    return scores && !scores->empty();
}

} // namespace

void LeaderboardGpgs::LoadScores(social::ResultCallback callback) {
    if (!_platform) {
        CustomDebug::LogError("Error: can't load scores!");
        social::Answer(callback, false);
        return;
    }
    RequestOwnScore([self = shared_from_this(), callback](const ScoreList& answer) {
        // An answer without rows leaves the scores of an earlier load in place.
        if (HasAny(answer)) self->_scores = answer;
        if (HasAny(answer) && self->_type != yard::LeaderboardType::CurrentPlayer) {
            self->LoadLocalUserScore(callback);
            return;
        }
        self->_loading = false;
        social::Answer(callback, HasAny(answer));
    });
}

void LeaderboardGpgs::LoadLocalUserScore(social::ResultCallback callback) {
    if (!_platform) {
        CustomDebug::LogError("Error: can't load local user scores!");
        social::Answer(callback, false);
        return;
    }
    RequestOwnScore([self = shared_from_this(), callback](const ScoreList& answer) {
        self->_loading = false;
        const bool found = HasAny(self->_scores) && HasAny(answer);
        if (found) self->_localUserScore = answer->front();
        social::Answer(callback, found);
    });
}

void LeaderboardGpgs::RequestOwnScore(social::ListCallback<social::IScore> onAnswer) {
    // Raised before the call, so that an answer arriving during it can still lower the flag.
    _loading = true;
    _platform->LoadScores(_id, yard::LeaderboardType::CurrentPlayer, _timeScope, kAnyRowCount, std::move(onAnswer));
}

void LeaderboardGpgs::Refuse() {
    throw NotImplementedError("Leaderboards have no user scope, range or user filter.");
}

} // namespace yard

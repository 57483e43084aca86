/*
 * Combines read-only sample records with what the player has added, which is kept in a key-value
 * file. Each query reads the samples afresh and lays the stored unlock times and best scores over
 * that copy, so the samples themselves never change. Changes go into the store and are saved at
 * once, and their result tells whether the saving worked. Sign-in and permissions live in memory
 * only; the two summaries are the queries that do not ask for a sign-in.
 */
#include "host/plugin/LocalGameServices.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/assets/Resources.h"
#include "engine/core/Clock.h"
#include "engine/core/Json.h"
#include "engine/core/Strings.h"
#include "engine/scene/Engine.h"
#include "host/HostContentNames.h"

namespace yard {
namespace {

// The numbers of the plug-in's interface.
constexpr int kStateUnlocked = 0;
constexpr int kStateHidden = 2;
constexpr int kTypeCurrentPlayer = 0;
constexpr int kTypeCentered = 1;
constexpr int kSpanDaily = 0;
constexpr int kSpanWeekly = 1;
constexpr int kSpanAllTime = 2;

constexpr const char* kSavedGameKey = "savedGame";

Json Samples() {
    Json samples;
    Resources::ReadDocument(samples, HostNames::kGameServices);
    return samples;
}

// The prefixes keep achievements, leaderboards and the saved game apart in the one store, even
// where ids are equal.
std::string UnlockTimeKey(const std::string& achievementId) {
    return "unlocked/" + achievementId;
}

std::string BestScoreKey(const std::string& leaderboardId) {
    return "best/" + leaderboardId;
}

int64_t StartOfSpanInMilliseconds(int timeSpan) {
    // Any other span starts at 0, the beginning of Unix time, so it filters out no later record.
    // Day and week are counted back from this moment, not from midnight or the start of a week.
    if (timeSpan != kSpanDaily && timeSpan != kSpanWeekly) return 0;
    return Clock::UtcNow().AddDays(timeSpan == kSpanDaily ? -1 : -7).ToUnixMilliseconds();
}

} // namespace

LocalGameServices::LocalGameServices() : _store(Engine::Config().dataFolder / "game_services.json") {}

void LocalGameServices::SignOut() {
    // The store is left alone, so unlocks, scores and the saved game are there again after the
    // next sign-in.
    _isSignedIn = false;
    _permissions.clear();
}

bool LocalGameServices::GrantPermission(int permission) {
    if (_isSignedIn) _permissions.insert(permission);
    return _isSignedIn;
}

std::string LocalGameServices::Player() const {
    return _isSignedIn ? Samples().at("player").dump() : "";
}

bool LocalGameServices::Unlock(const std::string& achievementId) {
    const auto hasId = [&](const Json& record) { return record.at("id") == achievementId; };
    const Json records = Samples().at("achievements");
    if (!_isSignedIn || std::none_of(records.begin(), records.end(), hasId)) return false;
    const std::string key = UnlockTimeKey(achievementId);
    // The first unlock time stays when an achievement is unlocked again; such a call still
    // succeeds if the store can be saved.
    if (!_store.HasKey(key)) _store.SetString(key, std::to_string(Clock::UnixMilliseconds()));
    return _store.Save();
}

Json LocalGameServices::AchievementRecords() const {
    Json records = Samples().at("achievements");
    for (Json& record : records) {
        // Without a stored number the achievement was never unlocked here, and the sample's own
        // state and steps stand.
        const auto unlockTime = strings::ParseInt64(_store.GetString(UnlockTimeKey(record.at("id"))));
        if (!unlockTime) continue;
        record["state"] = kStateUnlocked;
        record["currentSteps"] = record.at("totalSteps");
        record["lastUpdatedTimestamp"] = *unlockTime;
    }
    return records;
}

std::string LocalGameServices::Achievements() const {
    return _isSignedIn ? AchievementRecords().dump() : "";
}

std::string LocalGameServices::AchievementsSummary() const {
    std::vector<std::string> lines;
    for (const Json& record : AchievementRecords()) {
        // AchievementRecords has already overwritten the state of unlocked ones, so a hidden
        // achievement appears here once it is unlocked.
        if (record.at("state") == kStateHidden) continue;
        const char* state = record.at("state") == kStateUnlocked ? "unlocked" : "locked";
        lines.push_back(fmt::format("{}: {}", record.value("name", ""), state));
    }
    return strings::Join(lines, "\n");
}

bool LocalGameServices::SubmitScore(const std::string& leaderboardId, int64_t score) {
    const Json samples = Samples();
    if (!_isSignedIn || !samples.at("leaderboards").contains(leaderboardId)) return false;
    // Parsing without exceptions turns a missing or broken record into a value that is no object,
    // which counts as having no best score yet.
    const Json best = Json::parse(_store.GetString(BestScoreKey(leaderboardId)), nullptr, false);
    // A score that is equal or lower is accepted without writing, so the stored time stays that of
    // the first best.
    if (best.is_object() && best.at("score") >= score) return true;

    const Json record = {
        {"score", score}, {"timestampMillis", Clock::UnixMilliseconds()}, {"playerId", samples.at("player").at("id")}};
    _store.SetString(BestScoreKey(leaderboardId), record.dump());
    return _store.Save();
}

Json LocalGameServices::RankedScores(const std::string& leaderboardId, int timeSpan) const {
    std::vector<Json> rows = Samples().at("leaderboards").value(leaderboardId, Json::array());
    const Json best = Json::parse(_store.GetString(BestScoreKey(leaderboardId)), nullptr, false);
    // The player's row goes in last, and the stable sort below then puts it behind sample rows
    // with an equal score.
    if (best.is_object()) rows.push_back(best);

    const int64_t since = StartOfSpanInMilliseconds(timeSpan);
    // Filtering comes before ranking, so the ranks run from 1 without gaps within the chosen span.
    std::erase_if(rows, [since](const Json& row) { return row.at("timestampMillis") < since; });
    std::ranges::stable_sort(rows, [](const Json& a, const Json& b) { return a.at("score") > b.at("score"); });
    int rank = 0;
    for (Json& row : rows) {
        row["rank"] = ++rank;
        row["displayScore"] = strings::FormatGrouped(row.at("score").get<int64_t>());
    }
    return rows;
}

std::string LocalGameServices::Scores(const std::string& leaderboardId, int leaderboardType, int timeSpan,
                                      int rowCount) const {
    if (!_isSignedIn) return "";
    const Json rows = RankedScores(leaderboardId, timeSpan);
    const Json playerId = Samples().at("player").at("id");
    const auto own =
        std::find_if(rows.begin(), rows.end(), [&](const Json& r) { return r.at("playerId") == playerId; });
    // The rows are sorted by now, so the first match is the player's best one in this span.
    if (leaderboardType == kTypeCurrentPlayer) return own == rows.end() ? "" : own->dump();

    const std::ptrdiff_t total = std::ssize(rows);
    const std::ptrdiff_t count = rowCount > 0 ? std::min<std::ptrdiff_t>(rowCount, total) : total;
    const std::ptrdiff_t centre = leaderboardType == kTypeCentered && own != rows.end() ? own - rows.begin() : 0;
    // Centres the window on the player and shifts it to stay inside the rows. With 10 rows, a
    // count of 5 and the player at index 8, 8 - 2 = 6 is clamped to 5, giving indices 5 to 9. For
    // other types, or without a row of the player, the centre is 0 and the window starts at the
    // top.
    const auto first = rows.begin() + std::clamp<std::ptrdiff_t>(centre - count / 2, 0, total - count);
    return Json(first, first + count).dump();
}

std::string LocalGameServices::LeaderboardsSummary() const {
    const Json leaderboards = Samples().at("leaderboards");
    std::vector<std::string> lines;
    for (const auto& board : leaderboards.items()) {
        for (const Json& row : RankedScores(board.key(), kSpanAllTime)) {
            lines.push_back(fmt::format("{}. {}: {}", row.value("rank", 0), row.value("playerId", ""),
                                        row.value("displayScore", "")));
        }
    }
    return strings::Join(lines, "\n");
}

std::string LocalGameServices::SavedGame() const {
    return _isSignedIn ? _store.GetString(kSavedGameKey) : "";
}

bool LocalGameServices::SaveGame(const std::string& text) {
    if (!_isSignedIn) return false;
    const std::string previous = SavedGame();
    _store.SetString(kSavedGameKey, text);
    if (_store.Save()) return true;
    // Puts the old text back in memory, so that SavedGame does not return a text whose saving was
    // reported as failed.
    _store.SetString(kSavedGameKey, previous);
    return false;
}

} // namespace yard

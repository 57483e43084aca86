/*
 * Stands in for the game services with implementations that do nothing, so that callers can keep
 * using the same interfaces. Callbacks are still answered, with false or with no list, so code
 * waiting for one can go on. Methods that would return an object give null, and
 * SavedGamesGpgsDummy drops what it is given. The leaderboard configuration is the single setting
 * that is kept.
 */
#pragma once

#include "platform/game_services/GpgsContracts.h"

namespace yard {

// What a build for a store without game services hands out: nobody is signed in, and every request is declined.

class LocalUserGpgsDummy final : public ILocalUserGpgs {
public:
    std::string UserName() const override { return {}; }
    std::string Id() const override { return {}; }
    bool IsFriend() const override { return false; }
    social::UserState State() const override { return social::UserState::Offline; }
    std::shared_ptr<Texture> Image() const override { return nullptr; }
    bool Authenticated() const override { return false; }
    bool Underage() const override { return false; }
    // No list at all, which a caller can tell from an empty list of friends.
    social::List<IUserProfile> Friends() const override { return std::nullopt; }
    void Authenticate(social::ResultCallback callback) override { social::Answer(callback, false); }
    void Authenticate(social::ResultAndErrorCallback callback) override { social::Answer(callback, false, ""); }
    void LoadFriends(social::ResultCallback callback) override { social::Answer(callback, false); }
};

class SocialGpgsDummy final : public ISocialGpgs {
    using Result = social::ResultCallback;
    // Lets the list overloads below differ only in their item type.
    template <typename Item>
    using Items = social::ListCallback<Item>;

public:
    // Null rather than a LocalUserGpgsDummy, so callers have to check before asking whether the
    // player is authenticated.
    std::shared_ptr<social::ILocalUser> LocalUser() const override { return nullptr; }
    void LoadUsers(const std::vector<std::string>&, Items<social::IUserProfile> done) override { GiveNone(done); }
    void ReportProgress(const std::string&, double, Result done) override { Decline(done); }
    void LoadAchievementDescriptions(Items<social::IAchievementDescription> done) override { GiveNone(done); }
    void LoadAchievements(Items<social::IAchievement> done) override { GiveNone(done); }
    // Null, as CreateLeaderboard gives too, so the result needs a check before an id is set on it.
    std::shared_ptr<social::IAchievement> CreateAchievement() override { return nullptr; }
    void ReportScore(int64_t, const std::string&, Result done) override { Decline(done); }
    void LoadScores(const std::string&, Items<social::IScore> done) override { GiveNone(done); }
    std::shared_ptr<social::ILeaderboard> CreateLeaderboard() override { return nullptr; }
    void ShowAchievementsUI() override {}
    void ShowLeaderboardUI() override {}
    // The user passed in is left untouched; only the callback learns of the refusal.
    void Authenticate(social::ILocalUser&, Result done) override { Decline(done); }
    void Authenticate(social::ILocalUser&, social::ResultAndErrorCallback done) override {
        social::Answer(done, false, "");
    }
    void LoadFriends(social::ILocalUser&, Result done) override { Decline(done); }
    void LoadScores(social::ILeaderboard&, Result done) override { Decline(done); }
    bool GetLoading(const social::ILeaderboard&) const override { return false; }

    bool IsRequestedAuthCode() const override { return false; }
    yard::LeaderboardConfiguration LeaderboardConfiguration() const override { return _configuration; }
    // Kept and given back by the getter, though LoadScores here never reads it.
    void SetLeaderboardConfiguration(yard::LeaderboardConfiguration value) override { _configuration = value; }
    void Activate() override {}
    void SignOut() override {}
    std::string GetServerAuthCode() override { return {}; }
    bool HasPermission(GooglePermission) override { return false; }
    void RequestPermission(GooglePermission, Result done) override { Decline(done); }
    // Ignores type, time scope and row count; the outcome is that of the overload taking just an
    // id.
    void LoadScores(const std::string&, LeaderboardType, social::TimeScope, int, Items<social::IScore> done) override {
        GiveNone(done);
    }

private:
    static void Decline(const Result& done) { social::Answer(done, false); }
    // Takes auto because the list callbacks differ in type by item. The answer is nullopt, which
    // says that there is no list, not that the list is empty.
    static void GiveNone(const auto& done) { social::Answer(done, std::nullopt); }

    yard::LeaderboardConfiguration _configuration;
};

/// Its getters ignore the default they are given.
class SavedGamesGpgsDummy final : public ISavedGamesGpgs {
public:
    bool IsAuthenticated() const override { return false; }
    bool IsLoaded() const override { return false; }
    void Initialize() override {}
    // Dropped even when shouldSaveImmediately is true, so a getter called next does not see the
    // value.
    void SetBool(const std::string&, bool, bool) override {}
    void SetFloat(const std::string&, float, bool) override {}
    void SetDouble(const std::string&, double, bool) override {}
    void SetInt(const std::string&, int, bool) override {}
    void SetDateTime(const std::string&, DateTime, bool) override {}
    void SetString(const std::string&, const std::string&, bool) override {}
    // GetBool(key, true) gives false. A caller that needs its own default has to ask HasKey first.
    bool GetBool(const std::string&, bool) const override { return false; }
    float GetFloat(const std::string&, float) const override { return 0; }
    double GetDouble(const std::string&, double) const override { return 0; }
    int GetInt(const std::string&, int) const override { return 0; }
    DateTime GetDateTime(const std::string&, DateTime) const override { return DateTime::Min(); }
    Text GetString(const std::string&, Text) const override { return std::nullopt; }
    bool HasKey(const std::string&) const override { return false; }
    void DeleteKey(const std::string&) override {}
    void DeleteAll() override {}
    void Save() override {}
    // Raises no OnProgressLoad, so code that waits for the event is not called back, and IsLoaded
    // stays false.
    void LoadGameProgress() override {}
    void DeleteGameProgress() override {}
};

} // namespace yard

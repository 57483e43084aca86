/*
 * Declares the interfaces through which the game reaches the store's game services: players,
 * achievements, leaderboards and cloud saves. The social interfaces extend the general ones of
 * Social.h, so code written for those also accepts these. Requests that take a callback answer
 * through it, while saved games report through two events.
 */
#pragma once

#include "engine/core/Delegate.h"
#include "platform/game_services/Social.h"

namespace yard {

// Zero is Unlocked, so a zeroed state reads as completed, not as hidden.
enum class AchievementState { Unlocked = 0, Revealed = 1, Hidden = 2 };
// AchievementGpgs::ReportProgress throws for Incremental, so only Standart progress goes through
// it.
enum class AchievementType { Standart = 0, Incremental = 1 };
enum class GooglePermission { Profile = 0, DriveAppFolder = 1, GamesLite = 2 };
// Not what LoadScores takes: that and LeaderboardConfiguration use social::TimeScope.
enum class LeaderboardTimeSpan { Daily = 0, Weekly = 1, AllTime = 2 };
enum class LeaderboardType { CurrentPlayer = 0, Centered = 1, Top = 2 };

/// What `LoadScores` asks for when it is given only a leaderboard id.
struct LeaderboardConfiguration {
    LeaderboardType leaderboardType = LeaderboardType::CurrentPlayer;
    social::TimeScope timeScope = social::TimeScope::Today;
    int rowCount = 0;
};

class IGpgsSettings {
public:
    virtual ~IGpgsSettings() = default;

    virtual bool IsGpgsEnabled() const = 0;
    virtual std::string AppId() const = 0;
    virtual std::string WebClientId() const = 0;
};

// Virtual inheritance lets a class reach this profile by several paths and still contain it once.
class IUserProfileGpgs : public virtual social::IUserProfile {};
class ILocalUserGpgs : public virtual IUserProfileGpgs, public social::ILocalUser {};
class IScoreGpgs : public social::IScore {};

class IAchievementGpgs : public social::IAchievement, public social::IAchievementDescription {
public:
    // Redeclared so that lookup through this interface finds one Id and one Hidden here instead of
    // searching both bases.
    std::string Id() const override = 0;
    bool Hidden() const override = 0;
    virtual bool IsIncremental() const = 0;
};

class ILeaderboardGpgs : public social::ILeaderboard {
public:
    // The enum needs its yard:: prefix because the method of the same name hides it inside the
    // class.
    virtual yard::LeaderboardType LeaderboardType() const = 0;
    virtual void SetLeaderboardType(yard::LeaderboardType type) = 0;
    virtual void LoadLocalUserScore(social::ResultCallback callback) = 0;
};

/// The social platform of the store's game services.
class ISocialGpgs : public social::ISocialPlatform {
public:
    using ISocialPlatform::LoadScores;

    virtual bool IsRequestedAuthCode() const = 0;
    virtual yard::LeaderboardConfiguration LeaderboardConfiguration() const = 0;
    virtual void SetLeaderboardConfiguration(yard::LeaderboardConfiguration configuration) = 0;
    virtual void Activate() = 0;
    virtual void SignOut() = 0;
    virtual std::string GetServerAuthCode() = 0;
    // Answers at once, whereas RequestPermission reports through its callback.
    virtual bool HasPermission(GooglePermission permission) = 0;
    virtual void RequestPermission(GooglePermission permission, social::ResultCallback callback) = 0;
    // Without the using declaration above, this overload would hide the inherited ones.
    virtual void LoadScores(const std::string& leaderboardID, LeaderboardType leaderboardType,
                            social::TimeScope timeScope, int rowCount,
                            social::ListCallback<social::IScore> callback) = 0;
};

/// Game progress as values by key, kept in the player's cloud save.
class ISavedGamesGpgs {
public:
    using Text = std::optional<std::string>;

    virtual ~ISavedGamesGpgs() = default;

    /// Both carry whether it worked.
    Event<bool> OnProgressLoad;
    // The events are data members, so each implementation inherits them, and raising them is left
    // to it.
    Event<bool> OnProgressSaved;

    virtual bool IsAuthenticated() const = 0;
    virtual bool IsLoaded() const = 0;
    virtual void Initialize() = 0;

    // The default for shouldSaveImmediately belongs to this interface. SavedGamesGpgsDummy
    // declares none, so a call on that type has to pass all three arguments.
    virtual void SetBool(const std::string& key, bool value, bool shouldSaveImmediately = false) = 0;
    virtual void SetFloat(const std::string& key, float value, bool shouldSaveImmediately = false) = 0;
    virtual void SetDouble(const std::string& key, double value, bool shouldSaveImmediately = false) = 0;
    virtual void SetInt(const std::string& key, int value, bool shouldSaveImmediately = false) = 0;
    virtual void SetDateTime(const std::string& key, DateTime value, bool shouldSaveImmediately = false) = 0;
    virtual void SetString(const std::string& key, const std::string& value, bool shouldSaveImmediately = false) = 0;

    virtual bool GetBool(const std::string& key, bool defaultValue = false) const = 0;
    virtual float GetFloat(const std::string& key, float defaultValue = 0) const = 0;
    virtual double GetDouble(const std::string& key, double defaultValue = 0) const = 0;
    virtual int GetInt(const std::string& key, int defaultValue = 0) const = 0;
    // Unlike the getters above, this one and GetString make the caller pass a default.
    virtual DateTime GetDateTime(const std::string& key, DateTime defaultValue) const = 0;
    virtual Text GetString(const std::string& key, Text defaultValue) const = 0;

    virtual bool HasKey(const std::string& key) const = 0;
    virtual void DeleteKey(const std::string& key) = 0;
    virtual void DeleteAll() = 0;
    virtual void Save() = 0;
    virtual void LoadGameProgress() = 0;
    virtual void DeleteGameProgress() = 0;
};

} // namespace yard

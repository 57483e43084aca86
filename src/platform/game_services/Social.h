/*
 * Declares store-neutral contracts for users, achievements, scores and leaderboards, with the list
 * and callback types they share. A platform hands out the local user and creates achievements and
 * leaderboards, and those objects can then load or report by themselves. Loads and reports give
 * their outcome to a callback, not as a return value, and `Answer` is the way to call one that may
 * be empty.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/DateTime.h"

namespace yard {

// The declaration is enough here, because images are passed as `std::shared_ptr<Texture>`.
class Texture;

/// Sign-in, achievements and leaderboards, independent of the store that provides them. Every callback may be empty.
namespace social {

// The numbers are written out, so reordering the names does not change them.
enum class TimeScope { Today = 0, Week = 1, AllTime = 2 };
enum class UserScope { Global, FriendsOnly };
enum class UserState { Online = 0, OnlineAndAway = 1, OnlineAndBusy = 2, Offline = 3, Playing = 4 };

struct RankRange {
    int from = 0;
    int count = 0;
};

/// No list at all, which is not the same as an empty one, means that nothing could be loaded.
template <typename Item>
using List = std::optional<std::vector<std::shared_ptr<Item>>>;
// A receiver has to test the list before reading it: `front()` needs both a list that is there and
// one that is not empty. The items are shared and may be kept after the call, but the list itself
// comes by reference and must be copied to be kept.
template <typename Item>
using ListCallback = std::function<void(const List<Item>&)>;
using ResultCallback = std::function<void(bool success)>;
using ResultAndErrorCallback = std::function<void(bool success, const std::string& error)>;

class IUserProfile {
public:
    // Lets an implementation be destroyed through a pointer to its interface.
    virtual ~IUserProfile() = default;

    virtual std::string UserName() const = 0;
    virtual std::string Id() const = 0;
    virtual bool IsFriend() const = 0;
    virtual UserState State() const = 0;
    // Can be null, as it is for `UserProfileGpgs`, so test it before use.
    virtual std::shared_ptr<Texture> Image() const = 0;
};

// The virtual base lets a class combine this interface with a ready-made profile class and still
// have a single `IUserProfile`, provided the profile class inherits it virtually too. With two
// copies, the ready-made methods would not override the ones inherited here, and the class would
// stay abstract.
class ILocalUser : public virtual IUserProfile {
public:
    virtual bool Authenticated() const = 0;
    virtual bool Underage() const = 0;
    virtual List<IUserProfile> Friends() const = 0;
    // The callback's signature picks the overload: a lambda taking a bool selects this one, a
    // lambda taking a bool and a string the next. A bare `nullptr` fits both and does not compile,
    // so pass a typed empty callback instead.
    virtual void Authenticate(ResultCallback callback) = 0;
    virtual void Authenticate(ResultAndErrorCallback callback) = 0;
    virtual void LoadFriends(ResultCallback callback) = 0;
};

class IAchievementDescription {
public:
    virtual ~IAchievementDescription() = default;

    virtual std::string Id() const = 0;
    virtual std::string Title() const = 0;
    virtual std::shared_ptr<Texture> Image() const = 0;
    virtual std::string AchievedDescription() const = 0;
    virtual std::string UnachievedDescription() const = 0;
    virtual bool Hidden() const = 0;
    virtual int Points() const = 0;
};

class IAchievement {
public:
    virtual ~IAchievement() = default;

    virtual std::string Id() const = 0;
    virtual void SetId(std::string id) = 0;
    virtual double PercentCompleted() const = 0;
    virtual void SetPercentCompleted(double percent) = 0;
    virtual bool Completed() const = 0;
    virtual bool Hidden() const = 0;
    virtual DateTime LastReportedDate() const = 0;
    // Takes nothing but the callback, so the id and percentage to report have to be set on the
    // object first.
    virtual void ReportProgress(ResultCallback callback) = 0;
};

class IScore {
public:
    virtual ~IScore() = default;

    virtual std::string LeaderboardID() const = 0;
    virtual void SetLeaderboardID(std::string id) = 0;
    virtual int64_t Value() const = 0;
    virtual void SetValue(int64_t value) = 0;
    virtual DateTime Date() const = 0;
    // A display text separate from `Value`; in `ScoreGpgs`, setting a new value does not change
    // it.
    virtual std::string FormattedValue() const = 0;
    virtual std::string UserID() const = 0;
    virtual int Rank() const = 0;
    virtual void ReportScore(ResultCallback callback) = 0;
};

class ILeaderboard {
public:
    virtual ~ILeaderboard() = default;

    virtual std::string Id() const = 0;
    virtual void SetId(std::string id) = 0;
    // The `social::` prefix is needed because the method's name hides the enum of the same name
    // inside this class. The same goes for `TimeScope`.
    virtual social::UserScope UserScope() const = 0;
    virtual void SetUserScope(social::UserScope scope) = 0;
    virtual RankRange Range() const = 0;
    virtual void SetRange(RankRange range) = 0;
    virtual social::TimeScope TimeScope() const = 0;
    virtual void SetTimeScope(social::TimeScope scope) = 0;
    // Test this for null and `Scores` for a missing list: `LeaderboardGpgs` returns both until a
    // load has found something.
    virtual std::shared_ptr<IScore> LocalUserScore() const = 0;
    virtual uint32_t MaxRange() const = 0;
    virtual List<IScore> Scores() const = 0;
    virtual std::string Title() const = 0;
    virtual bool Loading() const = 0;
    virtual void SetUserFilter(const std::vector<std::string>& userIDs) = 0;
    // The callback learns only whether the load succeeded; the rows are then read from `Scores`.
    virtual void LoadScores(ResultCallback callback) = 0;
};

class ISocialPlatform {
public:
    virtual ~ISocialPlatform() = default;

    virtual std::shared_ptr<ILocalUser> LocalUser() const = 0;
    virtual void LoadUsers(const std::vector<std::string>& userIDs, ListCallback<IUserProfile> callback) = 0;
    virtual void ReportProgress(const std::string& achievementID, double progress, ResultCallback callback) = 0;
    virtual void LoadAchievementDescriptions(ListCallback<IAchievementDescription> callback) = 0;
    virtual void LoadAchievements(ListCallback<IAchievement> callback) = 0;
    virtual std::shared_ptr<IAchievement> CreateAchievement() = 0;
    virtual void ReportScore(int64_t score, const std::string& leaderboardID, ResultCallback callback) = 0;
    // Gives the rows to the callback, whereas the overload that takes an `ILeaderboard` reports
    // success alone.
    virtual void LoadScores(const std::string& leaderboardID, ListCallback<IScore> callback) = 0;
    virtual std::shared_ptr<ILeaderboard> CreateLeaderboard() = 0;
    virtual void ShowAchievementsUI() = 0;
    virtual void ShowLeaderboardUI() = 0;
    // The user is passed by reference, without ownership, so the caller has to keep it alive for
    // as long as the request may use it.
    virtual void Authenticate(ILocalUser& user, ResultCallback callback) = 0;
    virtual void Authenticate(ILocalUser& user, ResultAndErrorCallback callback) = 0;
    virtual void LoadFriends(ILocalUser& user, ResultCallback callback) = 0;
    virtual void LoadScores(ILeaderboard& board, ResultCallback callback) = 0;
    virtual bool GetLoading(const ILeaderboard& board) const = 0;
};

/// The platform that was activated last in this run, or null.
std::shared_ptr<ISocialPlatform>& ActivePlatform();

/// Calls `callback` when there is one.
template <typename Callback, typename... Values>
void Answer(const Callback& callback, Values&&... values) {
    // Calling an empty `std::function` would throw `std::bad_function_call`; this test is what
    // allows callers to pass no callback.
    if (callback) callback(std::forward<Values>(values)...);
}

} // namespace social
} // namespace yard

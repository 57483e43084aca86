#pragma once

#include <optional>
#include <string>

#include "engine/core/DateTime.h"
#include "engine/core/Delegate.h"
#include "engine/scene/Component.h"
#include "framework/abstraction/AdRecords.h"
#include "framework/abstraction/IEventLogger.h"

namespace yard {

/// The analytics events that every game of the framework shares: the advert funnel, revenue, ad counters, sessions,
/// play time, levels and currencies. All go to every analytics service through the analytics manager.
namespace CommonEvents {

enum class LevelResult { Complete = 0, Fail = 1, Exit = 2, Reload = 3, Skip = 4 };
enum class UnlockType { Free = 0, InApp = 1, Ads = 2, Progress = 3, Roulette = 4, DailyGift = 5, Other = 6 };

inline constexpr int kSoftCurrencyChunk = 1000;
inline constexpr int kAdCounterChunk = 5;
inline constexpr int kMaxCountedMatch = 200;
inline constexpr int kMatchStep = 10;

/// The current session's id; empty before the first session starts.
const std::string& SessionId();

void SendAdRequest(const std::string& service, const std::string& format, const std::string& adIdentifier,
                   int adCounter);
void SendAdRespond(const std::string& service, const std::string& format, int delay, const std::string& result,
                   const std::string& errorDescription, const std::string& adIdentifier, int adCounter);
void SendAdShow(const std::string& service, const std::string& format, const std::string& result, int delay,
                const std::string& errorDescription, const std::string& adIdentifier, const std::string& placement,
                int adCounter);
void SendAdClick(const std::string& service, const std::string& format, const std::string& adIdentifier,
                 const std::string& placement);
void SendAdExpire(const std::string& service, const std::string& format, int delay, const std::string& adIdentifier);
void SendAdAvailabilityCheck(const std::string& service, const std::string& format, bool available,
                             const std::string& placement, const std::string& errorDescription, int adCounter);

/// The impression itself, and the revenue event when the revenue is plausible (0 to 1 per impression).
void SendImpressionData(const std::string& service, const std::string& impressionJson, const std::string& adIdentifier,
                        float revenue);
void SendAdShowOptimizationEvent(AdModule module);
void SendInterstitialShow();
void SendRewardedVideoShow();
void SendInterstitialAndRewardedVideoShow();

/// Begins a new session id.
void SendSessionStart();
void SendSessionFinish(int seconds);
void SendPlaytime(int minutes);

void SendLevelStart(int levelNumber, const std::string& levelId, const EventParameters& extra = {});
void SendLevelFinish(int levelNumber, int seconds, LevelResult result, const std::string& levelId,
                     const EventParameters& extra = {});
/// Only the counted numbers are sent: 1, 3, 7, 10, 15, 20 and every tenth up to 200.
void SendMatchesCount(int matchNumber);
void SendSubLevelStart(int levelNumber, int subLevelNumber, const std::string& levelId);
void SendSubLevelFinish(int levelNumber, int subLevelNumber, int seconds, LevelResult result,
                        const std::string& levelId);
[[deprecated("Report unlocks with the game's own events")]] void SendUnlockContent(int levelNumber, UnlockType type,
                                                                                   const std::string& category,
                                                                                   const std::string& name);
/// Each reports only the newest whole thousand reached.
void SendEarnedSoftCurrency(int amount);
void SendSpentSoftCurrency(int amount);
void SendSkinUnlocking();
void SendMiniGameUnlock();

/// The text of the current local time's milliseconds.
std::string GetEventIdParam();

} // namespace CommonEvents

/// Starts, once the analytics services are up: the retention event of the day, play time and sessions.
namespace CommonGameAnalyticsTracker {

inline constexpr const char* kFirstLaunchKey = "first_launch";
inline constexpr double kFirstDayOffsetHours = 4;

void Initialize();
std::optional<DateTime> FirstLaunchDate();
void SetFirstLaunchDate(DateTime date);
/// 1, 2, 3, 5 or 7 on those days after the first launch; otherwise -1.
int CurrentRetentionDay();
void TrySendRetentionEvent();
void StartPlaytimeAnalytics();
std::string RetentionEventName(int day);
bool IsRetentionEventAvailable(const std::string& eventName);
void SaveRetentionEvent(const std::string& eventName);
void WuxApplicationStateRegister_OnApplicationEnteredBackground(bool isInBackground);

} // namespace CommonGameAnalyticsTracker

/// Counts play time in steps of 30 s across runs, and asks for a report every five minutes of it. It outlives scene
/// loads. Time beyond a step when the game quits is lost.
class PlaytimeTimer final : public Component {
public:
    static constexpr const char* kPlaytimeKey = "analytics.playtime_seconds";
    static constexpr int kSaveStepSeconds = 30;
    static constexpr int kEventStepSeconds = 300;

    /// With the whole minutes counted so far.
    Event<int> OnPlaytimeShouldBeSent;

    static void Describe(TypeBuilder<PlaytimeTimer>& type);

private:
    void OnCreate() override;
    void OnFrame() override;

    float _timer = 0;
};

void Describe(EnumBuilder<CommonEvents::LevelResult>& type);
void Describe(EnumBuilder<CommonEvents::UnlockType>& type);

} // namespace yard

/*
 * Builds the shared analytics events, keeps the counters behind them, and drives the session,
 * retention and play time reports. Event parameters go through Send to the analytics manager,
 * while impression and retention data are handed to it directly. Counting senders first update a
 * stored number and then decide whether it deserves an event. Initialize starts the flow with the
 * retention check, the play time timer and a new session id, which later events read through
 * SessionId. Going to the background reports the session's length; coming back opens a new
 * session.
 */
#include "ads_analytics/analytics/CommonEvents.h"

#include <fmt/format.h>

#include <algorithm>

#include "ads_analytics/analytics/AnalyticsManager.h"
#include "engine/async/Workers.h"
#include "engine/core/Clock.h"
#include "engine/core/Json.h"
#include "engine/core/PerRun.h"
#include "engine/core/Strings.h"
#include "engine/core/Time.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "framework/state/CustomPlayerPrefs.h"
#include "framework/state/DataStateService.h"
#include "platform/native/WuxApplicationStateRegister.h"

namespace yard {
namespace CommonEvents {
namespace {

// The largest entry is also the point where the regular steps begin: SendMatchesCount takes the
// maximum, 20, and goes on by kMatchStep from there. Replacing 20 with 25 would move the later
// reports to 35, 45 and so on.
constexpr int kCountedMatches[] = {1, 3, 7, 10, 15, 20};
// These keys name stored counters, so renaming one makes its count start again from zero.
constexpr const char* kShownInterstitials = "analytics.shown_interstitials";
constexpr const char* kShownRewardedVideos = "analytics.shown_rewardedVideos";
constexpr const char* kShownFullScreenAds = "analytics.shown_interstitials_and_rewarded_videos";
constexpr const char* kUnlockedSkins = "analytics.unlocked_skins";
constexpr const char* kUnlockedMiniGames = "analytics.unlocked_mini_games";

struct RunState {
    // An ad or level event sent before SendSessionStart has filled this carries an empty
    // session_id.
    std::string sessionId;
};

void Send(const std::string& name, const EventParameters& parameters = {}) {
    AnalyticsManager::Instance().SendEvent(name, parameters);
}

// Joins the parts with underscores: service "svc", format "banner" and suffix "click" give
// "svc_banner_click". An empty part would still leave its underscore.
std::string AdEventName(const std::string& service, const std::string& format, std::string_view suffix) {
    return fmt::format("{}_{}_{}", service, format, suffix);
}

/// Now in UTC, in the general form of dates and times.
std::string SendTime() {
    return Clock::UtcNow().Format("MM/dd/yyyy HH:mm:ss");
}

/// Adds one to a counter of the data states and gives the new count.
int Increment(const char* key) {
    IDataStateService& states = DataStateService::Instance();
    // A missing key reads as 0, so the first call stores and returns 1.
    const int count = states.Get<int>(key, 0) + 1;
    states.Set<int>(key, count, true);
    return count;
}

// True for 1 and then for multiples of kAdCounterChunk: 1, 5, 10, 15. The separate test for 1 lets
// the very first show be reported, since 1 % 5 is not 0.
bool IsReportedCount(int count) {
    return count == 1 || count % kAdCounterChunk == 0;
}

// The counter advances on each call, even when nothing is sent, so a reported count includes the
// silent ones before it. With always false, six calls from zero send only 1 and 5.
void SendCount(const char* counter, const std::string& eventName, bool always) {
    const int count = Increment(counter);
    if (always || IsReportedCount(count)) Send(eventName, {{"count", std::to_string(count)}});
}

// Works with two stored numbers: the running total and the highest whole chunk already reported.
// With a total of 900 and no chunk reported, an amount of 2300 gives 3200, so chunks is 3 and a
// single event with 3000 goes out; 1000 and 2000 are passed over.
void SendSoftCurrency(int amount, const char* totalKey, const char* chunksKey, const std::string& eventName) {
    IDataStateService& states = DataStateService::Instance();
    const int total = states.Get<int>(totalKey, 0) + amount;
    states.Set<int>(totalKey, total, true);
    const int chunks = total / kSoftCurrencyChunk;
    // The stored chunk number is never lowered here. If a negative amount takes the total from
    // 3100 to 2900, chunks falls to 2 while the stored number stays 3, and reaching 3000 again
    // sends nothing.
    if (states.Get<int>(chunksKey, 0) >= chunks) return;
    states.Set<int>(chunksKey, chunks, true);
    Send(eventName, {{"amount", std::to_string(chunks * kSoftCurrencyChunk)}});
}

// An empty id leaves the parameter out altogether, instead of sending it with an empty text.
void AddLevelId(EventParameters& parameters, const std::string& levelId) {
    if (!levelId.empty()) parameters.Set("level_id", levelId);
}

void AddExtras(EventParameters& parameters, const EventParameters& extra) {
    for (const auto& [name, value] : extra) parameters.Set(name, value);
}

// Gives an empty text for anything but a string, such as a number under the key or a root that is
// no object. The contains test must come before the indexing, because operator[] on a const Json
// is undefined for a missing key.
std::string Text(const Json& impression, const char* key) {
    if (!impression.is_object() || !impression.contains(key) || !impression[key].is_string()) return {};
    return impression[key].get<std::string>();
}

} // namespace

// The reference points into the per-run state, so its text changes when the next session starts.
// Copy it to keep an old id.
const std::string& SessionId() {
    return PerRun<RunState>().sessionId;
}

std::string GetEventIdParam() {
    return std::to_string(Clock::Now().Millisecond());
}

void SendAdRequest(const std::string& service, const std::string& format, const std::string& adIdentifier,
                   int adCounter) {
    Send(AdEventName(service, format, "request"), {{"unit_id", adIdentifier},
                                                   {"session_id", SessionId()},
                                                   {"ad_counter", std::to_string(adCounter)},
                                                   {"eventId", GetEventIdParam()}});
}

void SendAdRespond(const std::string& service, const std::string& format, int delay, const std::string& result,
                   const std::string& errorDescription, const std::string& adIdentifier, int adCounter) {
    Send(AdEventName(service, format, "answer"), {{"delay", std::to_string(delay)},
                                                  {"unit_id", adIdentifier},
                                                  {"status", result},
                                                  {"error_description", errorDescription},
                                                  {"session_id", SessionId()},
                                                  {"ad_counter", std::to_string(adCounter)},
                                                  {"eventId", GetEventIdParam()}});
}

void SendAdShow(const std::string& service, const std::string& format, const std::string& result, int delay,
                const std::string& errorDescription, const std::string& adIdentifier, const std::string& placement,
                int adCounter) {
    Send(AdEventName(service, format, "show"), {{"delay", std::to_string(delay)},
                                                {"placement", placement},
                                                {"unit_id", adIdentifier},
                                                {"status", result},
                                                {"error_description", errorDescription},
                                                {"send_time", SendTime()},
                                                {"session_id", SessionId()},
                                                {"ad_counter", std::to_string(adCounter)},
                                                {"eventId", GetEventIdParam()}});
}

void SendAdClick(const std::string& service, const std::string& format, const std::string& adIdentifier,
                 const std::string& placement) {
    Send(AdEventName(service, format, "click"),
         {{"placement", placement}, {"unit_id", adIdentifier}, {"session_id", SessionId()}});
}

void SendAdExpire(const std::string& service, const std::string& format, int delay, const std::string& adIdentifier) {
    Send(AdEventName(service, format, "expire"),
         {{"unit_id", adIdentifier}, {"delay", std::to_string(delay)}, {"session_id", SessionId()}});
}

void SendAdAvailabilityCheck(const std::string& service, const std::string& format, bool available,
                             const std::string& placement, const std::string& errorDescription, int adCounter) {
    Send(AdEventName(service, format, "availability_check"),
         {{"ad_availability_status", strings::FormatBool(available)},
          {"session_id", SessionId()},
          {"placement", placement},
          {"error_description", errorDescription},
          {"send_time", SendTime()},
          {"ad_counter", std::to_string(adCounter)},
          {"eventId", GetEventIdParam()}});
}

void SendImpressionData(const std::string& service, const std::string& impressionJson, const std::string& adIdentifier,
                        float revenue) {
    IAnalyticsManager& analytics = AnalyticsManager::Instance();
    // Sent whatever the revenue is, with the JSON text passed on unparsed; the range check below
    // holds back only the conversion event.
    analytics.SendImpressionEvent("af_" + service + "_ilrd_revenue", impressionJson, adIdentifier, revenue,
                                  SessionId());
    // Both bounds are included: 0 and 1 pass, while -1 and 1.2 end the method here.
    if (revenue < 0 || revenue > 1) return;
    // The last argument turns parse exceptions off. Malformed text gives a discarded value, which
    // is no object, so each Text call below returns an empty string and the conversion event still
    // goes out with its revenue.
    const Json impression = Json::parse(impressionJson, nullptr, false);
    ConversionParameters parameters;
    parameters.Set("ad_platform", service);
    parameters.Set("ad_source", Text(impression, "network_name"));
    parameters.Set("ad_unit_name", Text(impression, "max_ad_unit_id"));
    parameters.Set("ad_format", Text(impression, "ad_format"));
    parameters.Set("value", revenue);
    parameters.Set("currency", std::string("USD"));
    parameters.Set("placement", Text(impression, "placement"));
    parameters.Set("network_placement", Text(impression, "network_placement"));
    parameters.Set("waterfall_info_name", Text(impression, "waterfall_info_name"));
    parameters.Set("waterfall_info_test_name", Text(impression, "waterfall_info_test_name"));
    analytics.SendConversionEvent("ad_impression", parameters);
}

// A module other than these two changes no counter and sends nothing.
void SendAdShowOptimizationEvent(AdModule module) {
    if (module == AdModule::RewardedVideo) SendRewardedVideoShow();
    if (module == AdModule::Interstitial) SendInterstitialShow();
}

// One show moves two counters, its own and the one shared with rewarded videos. After three
// interstitials and two rewarded videos from zero, the fifth show brings the shared counter to 5
// and reports it, while the separate counts of 3 and 2 are not reported.
void SendInterstitialShow() {
    SendCount(kShownInterstitials, "interstitials_shown", false);
    SendInterstitialAndRewardedVideoShow();
}

void SendRewardedVideoShow() {
    SendCount(kShownRewardedVideos, "rewarded_shown", false);
    SendInterstitialAndRewardedVideoShow();
}

// Both senders above already call this, so calling it as well for the same show would count that
// show twice.
void SendInterstitialAndRewardedVideoShow() {
    SendCount(kShownFullScreenAds, "interstitials_and_rewarded_shown", false);
}

void SendSessionStart() {
    // Dividing as double keeps a fraction of a millisecond in the id, which an integer division
    // would drop.
    const double milliseconds = static_cast<double>(Clock::Now().Ticks()) / TimeSpan::kTicksPerMillisecond;
    // The id is stored before the event is built, because the parameter reads it back through
    // SessionId; in the other order the event would carry the previous session's id.
    PerRun<RunState>().sessionId = fmt::format("{:.17f}", milliseconds);
    Send("session_start", {{"session_id", SessionId()}});
}

// Leaves the id in place, so events sent afterwards still belong to the finished session until
// SendSessionStart runs again.
void SendSessionFinish(int seconds) {
    Send("session_finish", {{"time", std::to_string(seconds)}, {"session_id", SessionId()}});
}

void SendPlaytime(int minutes) {
    Send("playtime", {{"count", std::to_string(minutes)}});
}

void SendLevelStart(int levelNumber, const std::string& levelId, const EventParameters& extra) {
    EventParameters parameters{{"level_number", std::to_string(levelNumber)}, {"session_id", SessionId()}};
    AddLevelId(parameters, levelId);
    AddExtras(parameters, extra);
    Send("level_start", parameters);
}

void SendLevelFinish(int levelNumber, int seconds, LevelResult result, const std::string& levelId,
                     const EventParameters& extra) {
    EventParameters parameters{{"level_number", std::to_string(levelNumber)},
                               {"time", std::to_string(seconds)},
                               {"status", EnumName(result)},
                               {"session_id", SessionId()}};
    AddLevelId(parameters, levelId);
    AddExtras(parameters, extra);
    Send("level_finish", parameters);
}

// Combines the fixed list with regular steps above its largest entry. For 30, (30 - 20) % 10 is 0
// and the event is sent; 25 leaves 5 and is not sent; 210 divides evenly but lies above
// kMaxCountedMatch.
void SendMatchesCount(int matchNumber) {
    const int last = std::ranges::max(kCountedMatches);
    const bool isListed = std::ranges::find(kCountedMatches, matchNumber) != std::end(kCountedMatches);
    const bool isStep = matchNumber > last && matchNumber <= kMaxCountedMatch && (matchNumber - last) % kMatchStep == 0;
    if (isListed || isStep) Send("matches_count", {{"count", std::to_string(matchNumber)}});
}

void SendSubLevelStart(int levelNumber, int subLevelNumber, const std::string& levelId) {
    EventParameters parameters{{"sublevel_number", std::to_string(subLevelNumber)},
                               {"level_number", std::to_string(levelNumber)},
                               {"session_id", SessionId()}};
    AddLevelId(parameters, levelId);
    Send("sublevel_start", parameters);
}

void SendSubLevelFinish(int levelNumber, int subLevelNumber, int seconds, LevelResult result,
                        const std::string& levelId) {
    EventParameters parameters{{"sublevel_number", std::to_string(subLevelNumber)},
                               {"time", std::to_string(seconds)},
                               {"status", EnumName(result)},
                               {"level_number", std::to_string(levelNumber)},
                               {"session_id", SessionId()}};
    AddLevelId(parameters, levelId);
    Send("sublevel_finish", parameters);
}

void SendUnlockContent(int levelNumber, UnlockType type, const std::string& category, const std::string& name) {
    Send("unlock_content", {{"level_number", std::to_string(levelNumber)},
                            {"unlock_type", EnumName(type)},
                            {"category", category},
                            {"name", name},
                            {"session_id", SessionId()}});
}

void SendEarnedSoftCurrency(int amount) {
    SendSoftCurrency(amount, "analytics.earned_soft_currency", "analytics.earned_soft_currency_chunks",
                     "earned_soft_currency");
}

// Spending has its own total and chunk number, apart from the earned ones. Pass the amount as a
// positive number, since it is added and a negative one could not reach a new chunk.
void SendSpentSoftCurrency(int amount) {
    SendSoftCurrency(amount, "analytics.spent_soft_currency", "analytics.spent_soft_currency_chunks",
                     "spent_soft_currency");
}

// Unlocks pass true for always, so each is reported with its new count, unlike the thinned-out ad
// shows.
void SendSkinUnlocking() {
    SendCount(kUnlockedSkins, "skins_unlocked", true);
}

void SendMiniGameUnlock() {
    SendCount(kUnlockedMiniGames, "mini_games_unlocked", true);
}

} // namespace CommonEvents

namespace CommonGameAnalyticsTracker {
namespace {

constexpr int kRetentionDays[] = {1, 2, 3, 5, 7};

// A different type from the RunState of CommonEvents in spite of the name, as each sits in the
// unnamed namespace of its own outer namespace. The session id is kept in the other one.
struct RunState {
    /// Real seconds since the start of the run at the start of the current session.
    double sessionStartTimeInSeconds = 0;
    // Keeps a second Initialize in the same run from subscribing the background handler again,
    // which would report each change twice.
    bool isSubscribed = false;
};

} // namespace

// No value means that no date has been stored yet, which TrySendRetentionEvent takes as the first
// launch.
std::optional<DateTime> FirstLaunchDate() {
    if (!CustomPlayerPrefs::HasKey(kFirstLaunchKey)) return std::nullopt;
    return CustomPlayerPrefs::GetDateTime(kFirstLaunchKey);
}

void SetFirstLaunchDate(DateTime date) {
    CustomPlayerPrefs::SetDateTime(kFirstLaunchKey, date, true);
}

// Counts days from local midnight of the launch date, not in spans of 24 hours from the launch
// itself. After a launch on Monday at 22:00, Tuesday at 09:00 is 33 hours past Monday's midnight;
// 1.375 days are cut to day 1.
int CurrentRetentionDay() {
    const auto first = FirstLaunchDate();
    if (!first) return -1;
    const DateTime firstLocal = first->ToLocal();
    const DateTime now = Clock::Now();
    // This test uses the exact launch time. After a launch at 22:00, opening the game at 01:00
    // falls on the next date but only 3 hours later, so it does not yet count as day 1.
    if ((now - firstLocal).TotalHours() < kFirstDayOffsetHours) return -1;
    const int day = static_cast<int>((now - firstLocal.Date()).TotalDays());
    // Days outside the list, such as 0, 4 and 6, give -1 too, so a missed day 3 is not made up for
    // on day 4.
    return std::ranges::find(kRetentionDays, day) != std::end(kRetentionDays) ? day : -1;
}

std::string RetentionEventName(int day) {
    return fmt::format("retention_{}", day);
}

bool IsRetentionEventAvailable(const std::string& eventName) {
    return !CustomPlayerPrefs::GetBool(eventName);
}

// The event's name is itself the storage key: "retention_3" marks day 3 as sent. Renaming the
// event would let it be sent again.
void SaveRetentionEvent(const std::string& eventName) {
    CustomPlayerPrefs::SetBool(eventName, true);
}

void TrySendRetentionEvent() {
    const int day = CurrentRetentionDay();
    // Day -1 gives "retention_-1", but the test of the day comes first, so that name is neither
    // looked up nor sent.
    const std::string name = RetentionEventName(day);
    if (day != -1 && IsRetentionEventAvailable(name)) {
        AnalyticsManager::Instance().SendEvent(name);
        SaveRetentionEvent(name);
        return;
    }
    // Reached when no event is due. Only a missing date is filled in, so later launches do not
    // move the start of the day count.
    if (!FirstLaunchDate()) SetFirstLaunchDate(Clock::Now());
}

// Call it once per run: another call would create a second timer adding to the same stored total,
// and play time would grow twice as fast.
void StartPlaytimeAnalytics() {
    SceneObject& holder = SceneObject::Create("PlaytimeTimer");
    holder.AddComponent<PlaytimeTimer>().OnPlaytimeShouldBeSent += &CommonEvents::SendPlaytime;
}

void WuxApplicationStateRegister_OnApplicationEnteredBackground(bool isInBackground) {
    // The report of going away may come on the host's thread; the analytics manager is the main thread's.
    if (!MainThread::IsCurrent()) {
        // Runs this same function again on the main thread, with the flag copied into the task, so
        // the session state below is touched from that thread only.
        MainThread::Post(
            [isInBackground] { WuxApplicationStateRegister_OnApplicationEnteredBackground(isInBackground); });
        return;
    }
    RunState& state = PerRun<RunState>();
    const double now = Time::PreciseUnscaled();
    if (isInBackground) {
        // The cast drops the fraction: a session begun at 12.0 and left at 75.8 is reported as 63
        // seconds.
        CommonEvents::SendSessionFinish(static_cast<int>(now - state.sessionStartTimeInSeconds));
    } else {
        state.sessionStartTimeInSeconds = now;
        CommonEvents::SendSessionStart();
    }
}

// The session's start time is left at its initial 0 here, so the first session is measured from
// the zero of the real-time clock and not from this call. Later sessions get their start time in
// the background handler.
void Initialize() {
    TrySendRetentionEvent();
    StartPlaytimeAnalytics();
    CommonEvents::SendSessionStart();
    RunState& state = PerRun<RunState>();
    if (!std::exchange(state.isSubscribed, true)) {
        WuxApplicationStateRegister::OnApplicationEnteredBackground() +=
            &WuxApplicationStateRegister_OnApplicationEnteredBackground;
    }
}

} // namespace CommonGameAnalyticsTracker

void PlaytimeTimer::Describe(TypeBuilder<PlaytimeTimer>& type) {
    type.Base<Component>();
}

// Without this the holder would go away with the scene it was created in, and counting would stop.
void PlaytimeTimer::OnCreate() {
    Scenes::KeepAcrossLoads(Owner());
}

void PlaytimeTimer::OnFrame() {
    // Unscaled time goes on at real speed while the game slows or stops its own time scale.
    _timer += Time::UnscaledDelta();
    if (_timer < kSaveStepSeconds) return;
    // Adds the fixed step and not the measured time, so the total stays a multiple of 30 and can
    // meet the test for 300 exactly. A frame that brings the timer to 30.02 seconds adds 30.
    const int total = CustomPlayerPrefs::GetInt(kPlaytimeKey) + kSaveStepSeconds;
    CustomPlayerPrefs::SetInt(kPlaytimeKey, total);
    _timer = 0;
    // A total of 570 + 30 = 600 reports 10 minutes, while 630 reports nothing. The total carries
    // over from earlier runs, so a run's first report may come after less than five minutes.
    if (total % kEventStepSeconds == 0) OnPlaytimeShouldBeSent(total / 60);
}

// The names stand in the order of the enum's values, from Complete at 0 to Skip at 4; a new value
// needs its name at the matching place.
void Describe(EnumBuilder<CommonEvents::LevelResult>& type) {
    type.Names({"Complete", "Fail", "Exit", "Reload", "Skip"});
}

void Describe(EnumBuilder<CommonEvents::UnlockType>& type) {
    type.Names({"Free", "InApp", "Ads", "Progress", "Roulette", "DailyGift", "Other"});
}

} // namespace yard

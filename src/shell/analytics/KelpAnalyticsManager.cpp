/*
 * Turns what happens in the game into named events with text parameters for the Firebase service.
 * Events go out through Send, except the match milestones, for which CountMatch calls
 * AnalyticsManager directly. Starting a session or microsession stores its time and id, which
 * later events attach, so the start has to come first or they carry empty ids. Enum values travel
 * as names or, through ToBuyType and Number, as numbers.
 */
#include "shell/analytics/KelpAnalyticsManager.h"

#include <fmt/format.h>

#include "ads_analytics/analytics/AnalyticsManager.h"
#include "ads_analytics/reporting/FirebaseAnalyticsServiceImplementor.h"
#include "engine/core/Clock.h"
#include "engine/core/Strings.h"
#include "engine/reflect/TypeBuilder.h"
#include "framework/logging/CustomDebug.h"
#include "shell/analytics/CrashlyticsException.h"
#include "world/utils/TextUtils.h"

namespace yard {

namespace {

using BuyType = KelpAnalyticsManager::BuyType;
using Parameters = std::initializer_list<std::pair<std::string_view, std::string_view>>;

constexpr std::string_view kMatchesCountPrefix = "matchcount";
constexpr std::string_view kUnknownParamName = "unknown";
constexpr std::string_view kOutOfBuddyWindow = "out_of_popup_buddy";
constexpr std::string_view kBuyWindow = "buy_item_window";
// Milestones lie close together at first and then every ten; past 200 no match event is sent.
constexpr int kMatchesCountEventNumbers[] = {1,   3,   7,   10,  20,  30,  40,  50,  60,  70,  80, 90,
                                             100, 110, 120, 130, 140, 150, 160, 170, 180, 190, 200};

// The views may point at temporaries that last only until the calling statement ends, so each name
// and value is copied into an owned string before the event is sent.
void Send(const std::string& eventName, Parameters parameters) {
    EventParameters texts;
    for (const auto& [name, value] : parameters) texts.Add(std::string(name), std::string(value));
    AnalyticsManager::Instance().SendEvent(TypeIdOf<FirebaseAnalyticsServiceImplementor>(), eventName, texts);
}

/// Milliseconds since the year 1.
std::string TimeId(DateTime time) {
    constexpr std::int64_t kTicksPerHundredth = TimeSpan::kTicksPerMillisecond / 100;
    // Adding half a unit before dividing rounds to the nearest hundredth of a millisecond. With
    // 10,000 ticks to the millisecond, 12,345 ticks become 123 hundredths and the text "1.23"; the
    // two-digit padding keeps 105 hundredths as "1.05" instead of "1.5".
    const std::int64_t hundredths = (time.Ticks() + kTicksPerHundredth / 2) / kTicksPerHundredth;
    return fmt::format("{}.{:02}", hundredths / 100, hundredths % 100);
}

/// 0 for something that never began.
std::string WholeSecondsSince(const std::optional<DateTime>& start) {
    // The cast drops the fraction, so 59.9 seconds is sent as 59.
    return std::to_string(start ? static_cast<std::int64_t>((Clock::Now() - *start).TotalSeconds()) : 0);
}

// Takes plain counts as well as enums. An enum goes out as its underlying number, so renumbering
// one changes what is reported.
template <class E>
std::string Number(E value) {
    return std::to_string(static_cast<int>(value));
}

// Works for enums that have a None, which counts here as a missing value: it logs an error, which
// the constructor's listener hands to ForwardToCrashReports, and the event still goes out with
// "unknown".
template <class E>
std::string ToAnalyticsString(E value) {
    if (value != E::None) return TextUtils::ToSnakeCase(EnumName(value));
    Log::Error("Unknown {} value", TypeOf<E>().name);
    return std::string(kUnknownParamName);
}

// None is dealt with first because ToAnalyticsString would log it as an error; here it stands for
// the main scene.
std::string WindowId(UiWindowType window) {
    return window == UiWindowType::None ? "main_scene" : ToAnalyticsString(window);
}

/// Prices, reasons, resources and rewards each correspond to the buy type of the same name.
template <class E>
BuyType ToBuyType(E value, std::string_view what) {
    // Matching is by name because the numbers differ: BuddiesRestoredReason::Ad is 2 but is sent
    // as BuyType::Ad, which is 1. A new kind of price, reason, resource or reward needs an entry
    // here.
    static const std::map<std::string, BuyType> kByName{
        {"Ad", BuyType::Ad},           {"Coins", BuyType::Coins}, {"Gems", BuyType::Gems},
        {"Tickets", BuyType::Tickets}, {"Time", BuyType::Time},   {"Daily", BuyType::Daily},
        {"LootBox", BuyType::LootBox},
    };
    // None has no entry in the map, so it too ends in the error and is sent as 0.
    if (const auto found = kByName.find(EnumName(value)); found != kByName.end()) return found->second;
    Log::Error("Unknown {} type", what);
    return BuyType::None;
}

} // namespace

// Listening starts with construction, so the errors logged by the helpers above are forwarded as
// well.
KelpAnalyticsManager::KelpAnalyticsManager() : _forwardingErrors(Log::Listen(ForwardToCrashReports)) {}

void KelpAnalyticsManager::SendGameSessionStarted(std::string_view mapName) {
    _mapName = mapName;
    _sessionStartTime = Clock::Now();
    // The start time serves as both id and send time, so the two parameters agree. A second start
    // replaces the stored time and id.
    _sessionId = TimeId(*_sessionStartTime);
    Send("game_session_started", {{"map_name", _mapName}, {"send_time", _sessionId}, {"session_id", _sessionId}});
}

void KelpAnalyticsManager::SendGameSessionEnded() {
    // Nothing is cleared here, so events sent afterwards still carry this session's id. Without an
    // earlier start it reports 0 seconds and an empty id.
    Send("game_session_ended",
         {{"map_name", _mapName}, {"play_time", WholeSecondsSince(_sessionStartTime)}, {"session_id", _sessionId}});
}

void KelpAnalyticsManager::SendGameMicrosessionStarted() {
    _microsessionStartTime = Clock::Now();
    // Only the microsession's id is renewed; the session id sent beside it ties it to the session
    // started last.
    _microsessionId = TimeId(*_microsessionStartTime);
    Send("game_microsession_started", {{"map_name", _mapName},
                                       {"send_time", _microsessionId},
                                       {"session_id", _sessionId},
                                       {"microsession_id", _microsessionId}});
}

void KelpAnalyticsManager::SendGameMicrosessionEnded() {
    Send("game_microsession_ended", {{"map_name", _mapName},
                                     {"play_time", WholeSecondsSince(_microsessionStartTime)},
                                     {"session_id", _sessionId},
                                     {"microsession_id", _microsessionId}});
}

void KelpAnalyticsManager::SendSceneObjectInstantiated(std::string_view objectName, ItemType type) {
    Send("game_object_instantiated", {{"object_name", objectName},
                                      {"session_id", _sessionId},
                                      {"microsession_id", _microsessionId},
                                      {"category_id", Number(type)}});
}

void KelpAnalyticsManager::SendGameToolInstantiated(std::string_view toolName) {
    Send("game_tool_instantiated",
         {{"tool_name", toolName}, {"session_id", _sessionId}, {"microsession_id", _microsessionId}});
}

void KelpAnalyticsManager::SendGripCreated(std::string_view objectName) {
    Send("grip_created",
         {{"object_name", objectName}, {"session_id", _sessionId}, {"microsession_id", _microsessionId}});
}

void KelpAnalyticsManager::SendContextCommandCalled(std::string_view commandName) {
    Send("context_command_called",
         {{"command_name", commandName}, {"session_id", _sessionId}, {"microsession_id", _microsessionId}});
}

void KelpAnalyticsManager::SendCustomObjectSaved(int objectsCount, int toolsCount) {
    Send("custom_object_saved",
         {{"session_id", _sessionId}, {"objects_count", Number(objectsCount)}, {"tools_count", Number(toolsCount)}});
}

void KelpAnalyticsManager::CountMatch() {
    // The increment sits inside the log call, so removing this line would stop the counting.
    CustomDebug::Log(fmt::format("[MatchesCount] incremented: {0}", ++_matchesCount));
    // Only exact hits are sent: the 7th match gives "matchcount7" and the 8th gives nothing. The
    // count rises by one at a time, so no milestone is jumped over.
    if (std::ranges::count(kMatchesCountEventNumbers, _matchesCount) == 0) return;
    const std::string eventName = fmt::format("{}{}", kMatchesCountPrefix, _matchesCount);
    CustomDebug::Log(fmt::format("[MatchesCount] send count: {0} - {1}", _matchesCount, eventName));
    AnalyticsManager::Instance().SendEvent(eventName);
}

void KelpAnalyticsManager::SendBuddyDestroyed() {
    const DateTime now = Clock::Now();
    // The first destruction has none before it and falls back to now, which gives a difference of
    // 0. The stored time may be overwritten only after this line, or the difference would be 0
    // every time.
    const TimeSpan sinceLast = now - _lastBuddyDestructionTime.value_or(now);
    // Counting comes before the event below, so at a milestone the match event is sent first.
    CountMatch();
    Send("buddy_destroyed", {{"create_time", TimeId(now)},
                             {"delta_time", strings::FormatDouble(sinceLast.TotalSeconds())},
                             {"session_id", _sessionId}});
    _lastBuddyDestructionTime = now;
}

void KelpAnalyticsManager::SendAllBuddiesDestroyed(std::string_view itemId) {
    Send("all_buddies_destroyed", {{"object_name", itemId}, {"session_id", _sessionId}});
}

void KelpAnalyticsManager::SendAllBuddiesRestored(std::string_view itemId, BuddiesRestoredReason reason) {
    Send("all_buddies_restored",
         {{"object_name", itemId}, {"purchase_type", Number(ToBuyType(reason, "reason"))}, {"session_id", _sessionId}});
}

// Purchases and rewards share this event and are told apart by purchase_type: a daily reward sends
// 11, a price named Coins sends 2.
void KelpAnalyticsManager::SendUnlock(std::string_view objectName, int purchaseNumber, BuyType buyType) {
    Send("object_bought", {{"object_name", objectName},
                           {"purchase_number", Number(purchaseNumber)},
                           {"purchase_type", Number(buyType)},
                           {"session_id", _sessionId}});
}

void KelpAnalyticsManager::SendObjectBought(std::string_view objectName, int purchaseNumber, PriceType priceType) {
    SendUnlock(objectName, purchaseNumber, ToBuyType(priceType, "price"));
}

void KelpAnalyticsManager::SendObjectRewarded(std::string_view objectName, int purchaseNumber, RewardType rewardType) {
    SendUnlock(objectName, purchaseNumber, ToBuyType(rewardType, "reward"));
}

void KelpAnalyticsManager::SendGameValuesChanged(std::string_view placement, ResourceType type, int balance,
                                                 int amount) {
    // The resource goes out in buy-type numbers, not in ResourceType's own, so it uses the same
    // scale as purchase_type in the other events.
    Send("game_values_changed", {{"placement", placement},
                                 {"resource", Number(ToBuyType(type, "resource"))},
                                 {"values_balance", Number(balance)},
                                 {"amount", Number(amount)}});
}

void KelpAnalyticsManager::SendRewardedVideoShow(CustomAdPlacementType placement, std::string_view objectName) {
    // The placement is sent as its plain enum name, the same text the advertising manager is
    // given, and not in snake case.
    Send("rewarded_video_show",
         {{"placement", EnumName(placement)}, {"object_name", objectName}, {"session_id", _sessionId}});
}

void KelpAnalyticsManager::SendWindowOpened(UiWindowType window, UiWindowType placement) {
    Send("window_opened", {{"window_id", WindowId(window)}, {"placement", WindowId(placement)}});
}

void KelpAnalyticsManager::SendWindowClosed(UiWindowType window) {
    // Callers give no item or reason for an ordinary window, so fixed texts fill the parameters
    // that the two special windows below supply.
    Send("window_closed", {{"window_id", WindowId(window)}, {"placement", "default"}, {"reason", "default"}});
}

void KelpAnalyticsManager::SendOutOfBuddyWindowOpened(std::string_view item) {
    // The event name is shared with ordinary windows, and window_id tells them apart; the item
    // takes the place of the window it was opened from.
    Send("window_opened", {{"window_id", kOutOfBuddyWindow}, {"placement", item}});
}

void KelpAnalyticsManager::SendOutOfBuddyWindowClosed(std::string_view item, OutOfWindowCloseReason reason) {
    Send("window_closed",
         {{"window_id", kOutOfBuddyWindow}, {"placement", item}, {"reason", ToAnalyticsString(reason)}});
}

void KelpAnalyticsManager::SendBuyWindowOpened(std::string_view itemName) {
    Send("window_opened", {{"window_id", kBuyWindow}, {"placement", itemName}});
}

void KelpAnalyticsManager::SendBuyWindowClosed(std::string_view itemName, BuyWindowCloseReason reason) {
    Send("window_closed", {{"window_id", kBuyWindow}, {"placement", itemName}, {"reason", ToAnalyticsString(reason)}});
}

void KelpAnalyticsManager::SendTermsOfUseClicked(UiWindowType placement) {
    Send("settings_popup_terms_of_use_click", {{"placement", WindowId(placement)}});
}

void KelpAnalyticsManager::SendTutorialWindowOpen(TutorialPlacement placement, VideoTutorialType tutorial,
                                                  int watchedCount) {
    // Both enums go through ToAnalyticsString, so None in either one logs an error, yet the event
    // is still sent.
    Send("tutorial_window_open", {{"placement", ToAnalyticsString(placement)},
                                  {"tutorial_id", ToAnalyticsString(tutorial)},
                                  {"tutorial_count", Number(watchedCount)}});
}

void KelpAnalyticsManager::SendTutorialStepCompleted(TutorialType tutorial, std::string_view stepId) {
    // Here tutorial_id keeps the enum name unchanged, unlike the tutorial_id of the window event
    // above.
    Send("custom_tutorial", {{"tutorial_id", EnumName(tutorial)}, {"tutorial_step_completed", stepId}});
}

} // namespace yard

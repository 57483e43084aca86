/*
 * Estimates the true time by keeping the difference between the device's clock and the server's,
 * and subtracting it whenever the time is asked for. InitializeService starts one check and hooks
 * two events that start more. A good reply goes to TakeReply, which updates the difference and
 * saves the corrected time; CheckedDate weighs the current estimate against that saved time.
 */
#include "platform/device/CheckServerTimeService.h"

#include "engine/core/Clock.h"
#include "engine/core/Json.h"
#include "engine/core/Version.h"
#include "framework/helpers/Errors.h"
#include "framework/init_queue/InitQueueServiceAttribute.h"
#include "framework/logging/CustomDebug.h"
#include "framework/state/CustomPlayerPrefs.h"
#include "host/system/HostSystem.h"
#include "platform/http/HttpContracts.h"
#include "platform/http/TaskExtensions.h"
#include "platform/native/Reachability.h"
#include "platform/native/WuxApplicationStateRegister.h"

namespace yard {
namespace {

constexpr int kPollMilliseconds = 250;

DateTime ParseServerTime(const Json& reply) {
    const std::string text = reply.is_string() ? reply.get<std::string>() : "";
    const std::optional<DateTime> time = DateTime::ParseIso(text);
    // Writing the time out again and comparing refuses texts that parse but have another form,
    // such as one without its three digits of milliseconds. A reply that is not a string ends here
    // too, as an empty text.
    if (!time || time->Format(CheckServerTimeService::TimeFormat) != text) {
        throw FormatError("The time service's reply is not a time");
    }
    return *time;
}

} // namespace

void CheckServerTimeService::Describe(TypeBuilder<CheckServerTimeService>& type) {
    type.Attribute(InitQueueServiceAttribute(-10000, TypeIdOf<IServerTimeChecker>()));
}

std::string CheckServerTimeService::ServerUrl() {
    return HostSettings::Current().timeServiceUrl + "/v1/info/time?build=";
}

std::string CheckServerTimeService::BuildName(std::string_view applicationIdentifier, std::string_view version) {
    constexpr int kSkippedParts = 2;
    std::string_view rest = applicationIdentifier;
    for (int part = 0; part < kSkippedParts; ++part) {
        // "org.example.game" becomes "example.game" and then "game". With fewer than two dots
        // nothing is left, and the version stands alone. The search starts at 1, so a leading dot
        // does not count as a separator.
        const size_t dot = rest.find('.', 1);
        rest = dot == std::string_view::npos ? std::string_view() : rest.substr(dot + 1);
    }
    return std::string(rest).append(version);
}

DateTime CheckServerTimeService::CheckedDate() const {
    // If the device says 10:00 and an earlier run saved 12:00, this gives 12:00 until the estimate
    // passes it.
    return std::max(RealUtcTime(), LastRealUtcTime());
}

DateTime CheckServerTimeService::RealUtcTime() const {
    // If the device said 12:05 when the server said 12:00, the difference is five minutes, and at
    // 12:10 on the device this gives 12:05.
    return Clock::UtcNow() - _cheatedTime;
}

void CheckServerTimeService::InitializeService(IServiceContainer&, CompleteCallback onComplete, ErrorCallback) {
    TryCheckServerTime();
    const auto onBackground = [this](bool enteredBackground) {
        if (!enteredBackground) TryCheckServerTime();
    };
    const auto onNetworkStatus = [this](NetworkStatus status) {
        if (status != NetworkStatus::NotReachable) TryCheckServerTime();
    };
    WuxApplicationStateRegister::OnApplicationEnteredBackground() += {this, onBackground};
    ReachabilityHandler::Instance().NetworkReachabilityStatusChanged += {this, onNetworkStatus};
    if (onComplete) onComplete();
}

DateTime CheckServerTimeService::LastRealUtcTime() {
    // With nothing saved, the smallest date lets the estimate win in CheckedDate.
    return CustomPlayerPrefs::GetDateTime(LastRealUtcTimeKey, DateTime::Min());
}

const std::string& CheckServerTimeService::WebRequestUrl() {
    if (_webRequestUrl.empty()) {
        _webRequestUrl = ServerUrl() + BuildName(HostSystem::kApplicationIdentifier, ProgramVersion());
    }
    return _webRequestUrl;
}

Task<> CheckServerTimeService::CheckServerTime() {
    const WebRequest request{.url = WebRequestUrl()};
    const auto transfer = co_await TaskExtensions::RunTransfer(request, kPollMilliseconds);
    // A reply with another status changes nothing: the earlier difference stays in force.
    if (transfer->ResponseCode() == HttpResponseCode::Ok) {
        TakeReply(transfer->Body());
    } else if (transfer->IsNetworkError()) {
        CustomDebug::LogError("Check time: network problem!");
    }
}

void CheckServerTimeService::TakeReply(const std::string& body) {
    if (body.empty()) {
        CustomDebug::LogError("Check time: Data cannot be handled");
        return;
    }
    Json reply;
    ParseJson(reply, body, "The time service's reply");
    if (reply.is_null()) return;
    // Must come before the save, since RealUtcTime subtracts this difference. A reply that fails
    // to parse throws before either value changes.
    _cheatedTime = Clock::UtcNow() - ParseServerTime(reply);
    CustomPlayerPrefs::SetDateTime(LastRealUtcTimeKey, RealUtcTime());
}

} // namespace yard

#pragma once

#include "engine/async/Task.h"
#include "engine/reflect/TypeInfo.h"
#include "framework/abstraction/IServerTimeChecker.h"
#include "framework/init_queue/IInitializableService.h"

namespace yard {

/// Measures how far the device's clock is from the time service: at start-up, which it does not hold up, after each
/// return from the background, and whenever the network comes back.
class CheckServerTimeService final : public IServerTimeChecker, public IInitializableService, public Object {
public:
    static constexpr const char* TimeFormat = "yyyy-MM-ddTHH:mm:ss.fffZ";
    static constexpr const char* LastRealUtcTimeKey = "last_real_utc_time";

    static void Describe(TypeBuilder<CheckServerTimeService>& type);

    /// The address up to the name of the build.
    static std::string ServerUrl();
    /// What follows the identifier's second dot, and the version: "game1.2.0" for "org.example.game".
    static std::string BuildName(std::string_view applicationIdentifier, std::string_view version);

    /// Never earlier than the last time the server confirmed, in this run or an earlier one.
    DateTime CheckedDate() const override;
    /// The device's time until a check has succeeded.
    DateTime RealUtcTime() const override;
    void InitializeService(IServiceContainer& container, CompleteCallback onComplete, ErrorCallback onError) override;

private:
    static DateTime LastRealUtcTime();

    const std::string& WebRequestUrl();
    void TryCheckServerTime() { CheckServerTime(); }
    Task<> CheckServerTime();
    void TakeReply(const std::string& body);

    /// The device's clock minus the server's.
    TimeSpan _cheatedTime;
    std::string _webRequestUrl;
};

} // namespace yard

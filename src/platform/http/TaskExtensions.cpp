/*
 * Builds the HTTP layer's pauses and polling loops on real-time engine waits given in
 * milliseconds. Connectivity and transfer completion are both polled, with the condition tested
 * before the first wait, so work that is already done costs no delay. Deferred calls go to the
 * main thread's queue, and a context for posting them is handed out only on that thread.
 */
#include "platform/http/TaskExtensions.h"

#include "engine/async/Wait.h"
#include "engine/async/Workers.h"
#include "engine/net/Connectivity.h"

namespace yard {
namespace {

constexpr int kReachabilityPollMilliseconds = 1000;

Wait Milliseconds(int milliseconds, CancellationToken token) {
    // The float division keeps fractions of a second, so 250 milliseconds become 0.25 seconds and
    // not 0.
    return Wait::RealSeconds(static_cast<float>(milliseconds) / 1000, std::move(token));
}

} // namespace

void SynchronizationContext::Post(std::function<void()> call) const {
    MainThread::Post(std::move(call));
}

Task<> TaskExtensions::Delay(int milliseconds, CancellationToken token) {
    co_await Milliseconds(milliseconds, token);
}

Task<> TaskExtensions::DelayWithoutException(int millisecondsTimeout, CancellationToken token) {
    // Only cancellation is swallowed here. Any other exception still reaches whoever awaits the
    // task.
    try {
        co_await Milliseconds(millisecondsTimeout, token);
    } catch (const CancelledError&) {
        co_return;
    }
}

Task<> TaskExtensions::WaitForInternetReachableAsync(CancellationToken token) {
    while (!Connectivity::IsOnline()) co_await Milliseconds(kReachabilityPollMilliseconds, token);
}

Task<std::shared_ptr<WebTransfer>> TaskExtensions::RunTransfer(WebRequest request, int pollMilliseconds,
                                                               CancellationToken token) {
    const auto transfer = std::make_shared<WebTransfer>(std::move(request));
    while (!transfer->IsDone()) co_await Milliseconds(pollMilliseconds, token);
    co_return transfer;
}

SynchronizationContext TaskExtensions::GetSynchronizationContext() {
    if (MainThread::IsCurrent()) return {};
    static constexpr const char* kText = "Current SynchronizationContext is null.";
    Log::Error(kText);
    throw NullReferenceError(kText);
}

} // namespace yard

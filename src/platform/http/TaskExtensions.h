#pragma once

#include <functional>

#include "engine/async/Task.h"
#include "engine/net/WebTransfer.h"

namespace yard {

/// Defers calls to a later turn of a thread's loop. Only the main thread has one.
class SynchronizationContext {
public:
    void Post(std::function<void()> call) const;
};

/// Waits in real time, whatever the game's time scale.
namespace TaskExtensions {

Task<> Delay(int milliseconds, CancellationToken token = {});
/// Cancelling only ends the wait early.
Task<> DelayWithoutException(int millisecondsTimeout, CancellationToken token);
/// Looks once a second.
Task<> WaitForInternetReachableAsync(CancellationToken token);
/// Starts a transfer and gives it back when it is done, looking at once and then every `pollMilliseconds`. Any other
/// end of the task aborts the transfer.
Task<std::shared_ptr<WebTransfer>> RunTransfer(WebRequest request, int pollMilliseconds, CancellationToken token = {});

/// Logs an error and throws `NullReferenceError` on any thread but the main one.
SynchronizationContext GetSynchronizationContext();

/// Calls `action` with the arguments in the next frame. An empty action is ignored.
template <typename... Arguments>
void PostToOnEngineThread(std::function<void(Arguments...)> action, std::type_identity_t<Arguments>... arguments) {
    if (action) GetSynchronizationContext().Post([action = std::move(action), arguments...] { action(arguments...); });
}

} // namespace TaskExtensions
} // namespace yard

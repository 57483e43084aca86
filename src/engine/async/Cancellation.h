#pragma once

#include <memory>
#include <stdexcept>

#include "engine/core/Delegate.h"
#include "engine/core/Subscription.h"

namespace yard {

/// Thrown by a wait that was cancelled. A task that it escapes from ends as cancelled, which is not logged.
class CancelledError : public std::runtime_error {
public:
    CancelledError() : std::runtime_error("The operation was cancelled") {}
};

/// Tells whether its source has been cancelled. A default token never is.
class CancellationToken {
public:
    bool IsCancelled() const;
    void ThrowIfCancelled() const;
    /// Runs `callback` on cancellation, or at once if that has happened. Main thread only.
    [[nodiscard]] Subscription OnCancel(Action callback) const;

private:
    friend class CancellationSource;
    struct State;
    std::shared_ptr<State> _state;
};

/// Copies share one state; assign a new source to start afresh.
class CancellationSource {
public:
    CancellationSource();

    CancellationToken Token() const { return _token; }
    bool IsCancelled() const { return _token.IsCancelled(); }
    void Cancel() const;

private:
    CancellationToken _token;
};

} // namespace yard

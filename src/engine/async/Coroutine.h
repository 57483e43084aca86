#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <vector>

#include "engine/core/Delegate.h"
#include "engine/core/Ref.h"

namespace yard {

enum class TaskStatus { Running, Succeeded, Failed, Cancelled };

/// The machinery under Task and Routine.
namespace detail {

/// How a task ended, and who waits for that. A failure that nobody looked at is logged when this goes.
class Outcome {
public:
    Outcome() = default;
    Outcome(const Outcome&) = delete;
    ~Outcome();

    TaskStatus Status() const { return _status; }
    const std::exception_ptr& Error() const;
    /// The first call wins, and runs the continuations.
    bool Finish(TaskStatus status, std::exception_ptr error = nullptr);
    /// Succeeded without an error, cancelled with a CancelledError, and otherwise failed.
    bool FinishWith(std::exception_ptr error);
    void OnFinished(Action continuation);
    void ThrowIfUnsuccessful() const;

private:
    TaskStatus _status = TaskStatus::Running;
    std::exception_ptr _error;
    mutable bool _errorSeen = false;
    std::vector<Action> _continuations;
};

/// Shared by a routine and the routines nested in it.
struct RoutineState {
    ObjectId host;
    std::shared_ptr<const bool> hostStopped; ///< Raised when the host stops all its routines.
    bool stopped = false;

    bool IsOver() const { return stopped || host.IsDead() || (hostStopped && *hostStopped); }
};

/// Base of the promise types: one running coroutine. The engine owns its frame; waits hold only a Ref.
class Fiber : public Object {
public:
    Fiber();
    /// A member coroutine of an Object, or a free one whose first parameter is a reference to one, belongs to it.
    template <class First, class... Rest>
    explicit Fiber(const First& first, const Rest&...) : Fiber() {
        if constexpr (std::is_polymorphic_v<First>) _owner = IdentityOf(&first);
    }
    ~Fiber() override;

    /// Goes on from the current wait, unless the owner is gone or the routine was stopped: then the frame is freed.
    void Resume();
    /// Frees the frame without running it further.
    void Abandon() { handle.destroy(); }
    void unhandled_exception() { error = std::current_exception(); }

    /// Frees the frames that will never be resumed.
    static void Sweep();
    static void AbandonAll();

    struct FinalAwaiter : std::suspend_always {
        template <class Promise>
        void await_suspend(std::coroutine_handle<Promise> finished) const noexcept {
            finished.promise().Complete();
        }
    };
    FinalAwaiter final_suspend() const noexcept { return {}; }
    void Complete() noexcept;

    std::coroutine_handle<> handle;
    std::shared_ptr<Outcome> outcome;
    std::shared_ptr<RoutineState> routine;
    std::exception_ptr error;
    bool isWaiting = false;

private:
    bool IsOrphaned() const { return _owner.IsDead() || (routine && routine->IsOver()); }

    ObjectId _owner;
    std::size_t _slot = 0;
};

/// Suspends `fiber` until `outcome` is decided.
void ResumeAfter(Outcome& outcome, Fiber& fiber);

} // namespace detail
} // namespace yard

#pragma once

#include "engine/async/Cancellation.h"
#include "engine/async/Coroutine.h"

namespace yard {

/// What routines and tasks wait for: `co_await Wait::Seconds(0.5f)`. Every wait but Until suspends at least once.
/// A cancelled wait throws CancelledError, at the latest when its phase of the frame next comes round.
class [[nodiscard]] Wait {
public:
    /// These resume after the components' OnFrame, in a later frame.
    static Wait NextFrame(CancellationToken token = {});
    static Wait Seconds(float scaledSeconds, CancellationToken token = {});
    static Wait RealSeconds(float seconds, CancellationToken token = {});
    /// Tests now, and then once a frame. Name the lambda before the co_await expression.
    static Wait Until(Delegate<bool()> condition, CancellationToken token = {});
    /// After the next physics step.
    static Wait NextStep(CancellationToken token = {});
    /// After drawing.
    static Wait EndOfFrame(CancellationToken token = {});

    bool await_ready() const { return _token.IsCancelled() || (_condition && _condition()); }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> waiter) const {
        Enqueue(waiter.promise());
    }
    void await_resume() const { _token.ThrowIfCancelled(); }

private:
    friend class Engine;
    enum class Queue { Frame, Step, EndOfFrame };
    struct Sleepers;

    Wait(Queue queue, CancellationToken token);
    void Enqueue(detail::Fiber& fiber) const;
    bool IsDue() const;
    static void ResumeDue(Queue queue);

    Queue _queue;
    CancellationToken _token;
    int _frame;
    double _scaledDeadline = 0;
    double _realDeadline = 0;
    Delegate<bool()> _condition;
};

} // namespace yard

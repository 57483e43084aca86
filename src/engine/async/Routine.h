#pragma once

#include "engine/async/Coroutine.h"
#include "engine/async/RoutineHandle.h"
#include "engine/async/Wait.h"

namespace yard {

/// A coroutine that a component runs: it does nothing until it is handed to Component::StartRoutine or awaited by
/// another coroutine. Unlike a Task it can be stopped, and it stops when its host's object is deactivated.
class [[nodiscard]] Routine {
public:
    struct promise_type : detail::Fiber {
        using Fiber::Fiber;
        Routine get_return_object();
        std::suspend_always initial_suspend() const { return {}; }
        void return_void() {}
    };

    Routine() = default;
    Routine(Routine&& other) noexcept
        : _fiber(std::exchange(other._fiber, nullptr)), _outcome(std::move(other._outcome)) {}
    Routine& operator=(Routine&& other) noexcept;
    ~Routine();

    /// Runs it up to its first wait. It ends early when `host` is destroyed or `*hostStopped` becomes true.
    RoutineHandle Start(ObjectId host, std::shared_ptr<const bool> hostStopped) &&;

    bool await_ready() const { return !_fiber; }
    template <class Promise>
    bool await_suspend(std::coroutine_handle<Promise> parent) {
        return RunInside(parent.promise());
    }
    void await_resume() const;

private:
    /// False if it finished without waiting.
    bool RunInside(detail::Fiber& parent);

    Ref<detail::Fiber> _fiber; ///< Until it starts.
    std::shared_ptr<detail::Outcome> _outcome;
};

} // namespace yard

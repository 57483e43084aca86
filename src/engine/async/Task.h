#pragma once

#include <optional>
#include <variant>

#include "engine/async/Cancellation.h"
#include "engine/async/Coroutine.h"

namespace yard {

template <class T = void>
class Task;

namespace detail {

template <class T>
struct Result : Outcome {
    std::optional<std::conditional_t<std::is_void_v<T>, std::monostate, T>> value;
};

template <class T>
struct TaskPromise : Fiber {
    using Fiber::Fiber;
    void return_value(T value) { static_cast<Result<T>&>(*outcome).value.emplace(std::move(value)); }
};
template <>
struct TaskPromise<void> : Fiber {
    using Fiber::Fiber;
    void return_void() {}
};

} // namespace detail

/// Work that finishes later, on the main thread. As a coroutine it runs at once up to its first wait and goes on
/// whether or not the Task is kept; a member coroutine of an Object ends, as cancelled, with that object.
/// Awaiting gives the result or rethrows the failure. A failure that nobody awaits is logged.
/// Coroutines must take their parameters by value, and a lambda that is one must not capture.
template <class T>
class Task {
public:
    struct promise_type : detail::TaskPromise<T> {
        using detail::TaskPromise<T>::TaskPromise;
        Task get_return_object() {
            auto result = std::make_shared<detail::Result<T>>();
            this->handle = std::coroutine_handle<promise_type>::from_promise(*this);
            this->outcome = result;
            return Task(std::move(result));
        }
        std::suspend_never initial_suspend() const { return {}; }
    };

    /// No work at all: counts as succeeded.
    Task() = default;
    explicit Task(std::shared_ptr<detail::Result<T>> result) : _result(std::move(result)) {}

    TaskStatus Status() const { return _result ? _result->Status() : TaskStatus::Succeeded; }
    bool IsDone() const { return Status() != TaskStatus::Running; }
    std::exception_ptr Error() const { return _result ? _result->Error() : nullptr; }
    /// The result of a finished task; throws as awaiting would.
    T Get() const {
        if (_result) _result->ThrowIfUnsuccessful();
        if constexpr (!std::is_void_v<T>) return *Required(_result).value;
    }
    /// Calls `continuation` when the task ends in any way; at once if it has.
    void Then(Action continuation) const { _result ? _result->OnFinished(std::move(continuation)) : continuation(); }

    bool await_ready() const { return IsDone(); }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> waiter) const {
        detail::ResumeAfter(*_result, waiter.promise());
    }
    T await_resume() const { return Get(); }

private:
    std::shared_ptr<detail::Result<T>> _result;
};

/// Makes a Task out of a callback. The first answer wins and resumes the waiters inside that call; later ones
/// return false. Copies share one task. Main thread only.
template <class T = void>
class TaskSource {
public:
    Task<T> GetTask() const { return Task<T>(_result); }
    bool IsDone() const { return _result->Status() != TaskStatus::Running; }

    template <class... Value>
    bool SetResult(Value&&... value) const {
        if (IsDone()) return false;
        const auto result = _result;
        result->value.emplace(std::forward<Value>(value)...);
        return result->Finish(TaskStatus::Succeeded);
    }
    bool SetError(std::exception_ptr error) const { return std::shared_ptr(_result)->FinishWith(std::move(error)); }
    bool SetCancelled() const { return std::shared_ptr(_result)->Finish(TaskStatus::Cancelled); }

private:
    std::shared_ptr<detail::Result<T>> _result = std::make_shared<detail::Result<T>>();
};

template <class T>
Task<T> TaskFromResult(T value) {
    TaskSource<T> source;
    source.SetResult(std::move(value));
    return source.GetTask();
}

/// Ends when all have ended; then throws the first failure among them, if any.
template <class T>
Task<> WhenAll(std::vector<Task<T>> tasks) {
    std::exception_ptr first;
    for (const Task<T>& task : tasks) {
        try {
            co_await task;
        } catch (...) {
            if (!first) first = std::current_exception();
        }
    }
    if (first) std::rethrow_exception(first);
}

/// Gives the index of the first task to end, however it ends.
template <class T>
Task<std::size_t> WhenAny(const std::vector<Task<T>>& tasks) {
    TaskSource<std::size_t> first;
    for (std::size_t i = 0; i < tasks.size(); ++i) tasks[i].Then([first, i] { first.SetResult(i); });
    return first.GetTask();
}

} // namespace yard

#pragma once

#include <functional>

#include "engine/async/Task.h"

namespace yard {

class MainThread {
public:
    static bool IsCurrent();
    /// From any thread: runs `call` at the start of the next frame.
    static void Post(std::function<void()> call);

private:
    friend class Engine;
    static void Claim();
    static void RunPosted();
    static void DropPosted();
};

/// A few background threads. The engine waits for all their work before it tears the scenes down.
class Workers {
public:
    /// Runs `work` on a worker; the task ends on the main thread, with its result or its exception.
    template <class Work>
    static auto Run(Work work) {
        using Result = decltype(work());
        const TaskSource<Result> source;
        if constexpr (std::is_void_v<Result>) {
            Start(std::move(work),
                  [source](std::exception_ptr error) { error ? source.SetError(error) : source.SetResult(); });
        } else {
            auto result = std::make_shared<std::optional<Result>>();
            Start([result, work = std::move(work)]() mutable { result->emplace(work()); },
                  [source, result](std::exception_ptr error) {
                      error ? source.SetError(error) : source.SetResult(std::move(**result));
                  });
        }
        return source.GetTask();
    }

    /// Runs `work` on a worker and then `done`, if given, on the main thread. Without `done` a failure is logged.
    static void Start(std::function<void()> work, std::function<void(std::exception_ptr)> done = nullptr);
    /// Blocks until nothing is queued or running.
    static void Drain();
};

} // namespace yard

#pragma once

#include <deque>
#include <functional>

#include "engine/async/Task.h"

namespace yard {

/// Steps that fill in a configuration, each run once, in the order they were added.
template <typename T>
class ConfigurationQueue final : public Object {
public:
    /// `step` takes a `T&`, and returns a task or nothing.
    template <typename Step>
    void Add(Step step) {
        if constexpr (std::is_void_v<std::invoke_result_t<Step, T&>>) {
            _steps.push_back([step = std::move(step)](T& config) mutable {
                step(config);
                return Task<>();
            });
        } else {
            _steps.push_back(std::move(step));
        }
    }

    /// Also runs steps added meanwhile. An error fails the task and leaves the later steps queued. `config` must
    /// outlive the task.
    Task<> Process(T& config) {
        while (!_steps.empty()) {
            const auto step = std::move(_steps.front());
            _steps.pop_front();
            co_await step(config);
        }
    }

private:
    std::deque<std::function<Task<>(T&)>> _steps;
};

} // namespace yard

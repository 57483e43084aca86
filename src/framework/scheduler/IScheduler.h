#pragma once

#include <memory>

#include "framework/scheduler/SchedulerTask.h"

namespace yard {

/// Timed calls on the main thread. Any thread may schedule and unschedule; both take effect at the start of the next
/// pass, so a task that is unscheduled during a pass still fires in it. A task fires at most once a frame.
class IScheduler {
public:
    using Target = const SchedulerTarget&;
    using TaskPtr = std::shared_ptr<SchedulerTask>;

    virtual ~IScheduler() = default;

    /// Repeats the call; with interval 0, every frame. Scheduling the same call again only restarts its interval.
    virtual void ScheduleMethod(Target target, Action selector, float interval = 0,
                                bool isNeedUnscaledDeltaTime = false) = 0;
    /// Calls once. A delay of 0 passes even while time stands still.
    virtual TaskPtr CallMethodWithDelay(Target target, Action selector, float delay,
                                        bool isNeedUnscaledDeltaTime = false) = 0;
    /// Hands a call to the main thread's next pass.
    TaskPtr CallMethodFromEngineThread(Target target, Action selector) {
        return CallMethodWithDelay(target, std::move(selector), 0);
    }

    virtual void UnscheduleAllMethodForTarget(Target target) = 0;
    virtual void UnscheduleMethod(Target target, const Action& selector) = 0;
    virtual void UnscheduleTask(TaskPtr task) = 0;

    /// A paused task keeps the time it has gathered. These four belong to the main thread.
    virtual void PauseMethod(Target target, const Action& selector) = 0;
    virtual void UnpauseMethod(Target target, const Action& selector) = 0;
    virtual void PauseAllMethodForTarget(Target target) = 0;
    virtual void UnpauseAllMethodForTarget(Target target) = 0;
};

} // namespace yard

#pragma once

#include <list>
#include <mutex>
#include <vector>

#include "engine/scene/Component.h"
#include "framework/scheduler/IScheduler.h"

namespace yard {

/// Runs its tasks from the frame hook. A call that throws is logged and the pass goes on.
class Scheduler final : public Component, public IScheduler {
public:
    static void Describe(TypeBuilder<Scheduler>& type);

    /// Fixed by the first use, which must be on the main thread (StartFramework sees to that): the registered
    /// scheduler, or else a new one.
    static IScheduler& Instance();
    static IScheduler* InstanceIfExist();

    void ScheduleMethod(Target target, Action selector, float interval = 0,
                        bool isNeedUnscaledDeltaTime = false) override;
    TaskPtr CallMethodWithDelay(Target target, Action selector, float delay,
                                bool isNeedUnscaledDeltaTime = false) override;
    void UnscheduleAllMethodForTarget(Target target) override { Unschedule(target, nullptr); }
    void UnscheduleMethod(Target target, const Action& selector) override { Unschedule(target, &selector); }
    void UnscheduleTask(TaskPtr task) override;
    void PauseMethod(Target target, const Action& selector) override { SetPaused(target, &selector, true); }
    void UnpauseMethod(Target target, const Action& selector) override { SetPaused(target, &selector, false); }
    void PauseAllMethodForTarget(Target target) override { SetPaused(target, nullptr, true); }
    void UnpauseAllMethodForTarget(Target target) override { SetPaused(target, nullptr, false); }

private:
    void OnFrame() override;
    void ApplyPendingChanges();
    bool Advance(const TaskPtr& task);

    /// A null selector stands for all calls of the target.
    std::vector<TaskPtr> FindTasks(Target target, const Action* selector) const;
    void Unschedule(Target target, const Action* selector);
    void SetPaused(Target target, const Action* selector, bool paused);

    /// Guards the lists and the tasks' timing. Never held while a call runs.
    std::recursive_mutex _mutex;
    /// Only the start of a pass changes this list.
    std::list<TaskPtr> _schedulers;
    std::vector<TaskPtr> _addList;
    std::vector<TaskPtr> _removeList;
};

} // namespace yard

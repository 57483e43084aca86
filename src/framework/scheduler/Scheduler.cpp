/*
 * Runs delayed and repeating calls once a frame on behalf of their targets. New tasks and removals
 * wait in two lists under the mutex, and the frame hook merges both into the running list before
 * it advances a task. Timing is updated under the lock, but the call itself runs after the lock is
 * released, so it may schedule or unschedule in turn. The shared instance is resolved on first use
 * and remembered for the run.
 */
#include "framework/scheduler/Scheduler.h"

#include "engine/async/Workers.h"
#include "engine/core/PerRun.h"
#include "engine/scene/Scenes.h"
#include "framework/helpers/Errors.h"
#include "framework/helpers/LinkedListExtensions.h"
#include "framework/init_queue/InitQueueServiceAttribute.h"
#include "framework/ioc/Services.h"
#include "framework/logging/CustomDebug.h"

namespace yard {
namespace {

// The identity is kept beside the pointer because the pointer alone cannot tell that the scheduler
// has been destroyed.
struct CurrentScheduler {
    IScheduler* instance = nullptr;
    ObjectId life;
};

IScheduler& CreateScheduler() {
    SceneObject& object = SceneObject::Create("Scheduler");
    // Without this, pending calls would be lost with the scene in which the scheduler was first
    // used.
    Scenes::KeepAcrossLoads(object);
    return object.AddComponent<Scheduler>();
}

} // namespace

void Scheduler::Describe(TypeBuilder<Scheduler>& type) {
    type.Attribute(InitQueueServiceAttribute(-250, TypeIdOf<IScheduler>()));
}

IScheduler& Scheduler::Instance() {
    if (IScheduler* existing = InstanceIfExist()) return *existing;
    if (!MainThread::IsCurrent()) throw InvalidOperationError("The scheduler must first be used on the main thread.");

    IScheduler* scheduler = Services::GetService<IScheduler>().get();
    if (!scheduler) scheduler = &CreateScheduler();
    PerRun<CurrentScheduler>() = {scheduler, IdentityOf(scheduler)};
    return *scheduler;
}

IScheduler* Scheduler::InstanceIfExist() {
    const auto* current = FindPerRun<CurrentScheduler>();
    return current && !current->life.IsDead() ? current->instance : nullptr;
}

void Scheduler::ScheduleMethod(Target target, Action selector, float interval, bool isNeedUnscaledDeltaTime) {
    const std::lock_guard lock(_mutex);
    // The search covers tasks still waiting in the add list, so scheduling a call twice before the
    // next pass makes one task, not two.
    const std::vector<TaskPtr> existing = FindTasks(target, &selector);
    for (const TaskPtr& task : existing) {
        CustomDebug::LogFormat("Scheduler: update interval for method {:#x} from: {} to: {}",
                               selector.Key().operation[0], task->interval, interval);
        task->interval = interval;
        task->elapsed = 0;
    }
    if (existing.empty()) {
        _addList.push_back(
            std::make_shared<SchedulerTask>(target, std::move(selector), interval, isNeedUnscaledDeltaTime));
    }
}

// Unlike ScheduleMethod, this looks for no equal call: asking twice makes two tasks.
IScheduler::TaskPtr Scheduler::CallMethodWithDelay(Target target, Action selector, float delay,
                                                   bool isNeedUnscaledDeltaTime) {
    const auto task = std::make_shared<SchedulerTask>(target, std::move(selector), delay, isNeedUnscaledDeltaTime);
    task->autoRemove = true;
    const std::lock_guard lock(_mutex);
    return _addList.emplace_back(task);
}

void Scheduler::UnscheduleTask(TaskPtr task) {
    const std::lock_guard lock(_mutex);
    _removeList.push_back(std::move(task));
}

void Scheduler::OnFrame() {
    ApplyPendingChanges();
    for (const TaskPtr& task : _schedulers) {
        if (Advance(task)) Guarded(task->method, "Scheduler");
    }
}

void Scheduler::ApplyPendingChanges() {
    const std::lock_guard lock(_mutex);
    // Additions first, so that a task added and removed between two passes never runs.
    LinkedListExtensions::AddRangeAsLast(_schedulers, std::exchange(_addList, {}));
    // Tasks are matched by pointer, and one that has already left the list is simply not found.
    for (const TaskPtr& task : std::exchange(_removeList, {})) _schedulers.remove(task);
    _schedulers.remove_if([](const TaskPtr& task) { return task->target.IsGone(); });
}

bool Scheduler::Advance(const TaskPtr& task) {
    const std::lock_guard lock(_mutex);
    if (!task->CustomUpdate(task->isNeedUnscaledDeltaTime ? Time::UnscaledDelta() : Time::Delta())) return false;
    // The next pass applies the removal before it advances anything, so the task cannot fire
    // twice. The mutex must be recursive because UnscheduleTask locks it again here.
    if (task->autoRemove) UnscheduleTask(task);
    return true;
}

// The caller holds the mutex. The add list is searched too, so a call can be paused or unscheduled
// before its first pass.
std::vector<IScheduler::TaskPtr> Scheduler::FindTasks(Target target, const Action* selector) const {
    std::vector<TaskPtr> found;
    const auto matches = [&](const TaskPtr& task) {
        return task->target == target && (!selector || task->method == *selector);
    };
    std::ranges::copy_if(_schedulers, std::back_inserter(found), matches);
    std::ranges::copy_if(_addList, std::back_inserter(found), matches);
    return found;
}

void Scheduler::Unschedule(Target target, const Action* selector) {
    const std::lock_guard lock(_mutex);
    for (const TaskPtr& task : FindTasks(target, selector)) UnscheduleTask(task);
}

void Scheduler::SetPaused(Target target, const Action* selector, bool paused) {
    const std::lock_guard lock(_mutex);
    for (const TaskPtr& task : FindTasks(target, selector)) task->paused = paused;
}

} // namespace yard

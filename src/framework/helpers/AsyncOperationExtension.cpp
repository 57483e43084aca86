/*
 * Drives a step function as a routine on the shared host and records its handle in a list kept per
 * run. StopRoutine consults the same list, which is how it recognises routines started here.
 */
#include "framework/helpers/AsyncOperationExtension.h"

#include "engine/async/Routine.h"
#include "engine/core/PerRun.h"
#include "framework/singletons/SharedBehaviour.h"

namespace yard::AsyncOperationExtension {
namespace {

struct StartedRoutines {
    std::vector<RoutineHandle> allRoutines;
};

Routine StepEveryFrame(Delegate<bool()> moveNext, Action finishCallback) {
    while (moveNext()) co_await Wait::NextFrame();
    finishCallback();
}

} // namespace

RoutineHandle StartRoutine(Delegate<bool()> moveNext, Action finishCallback) {
    SharedBehaviour* host = SharedBehaviour::Instance();
    // Without a host neither `moveNext` nor the callback is run.
    if (!host) return {};
    const RoutineHandle routine = host->StartRoutine(StepEveryFrame(std::move(moveNext), std::move(finishCallback)));

    std::vector<RoutineHandle>& allRoutines = PerRun<StartedRoutines>().allRoutines;
    // Handles of ended routines are dropped at each start, which keeps the list from growing with
    // every routine of the run.
    std::erase_if(allRoutines, [](const RoutineHandle& earlier) { return !earlier.IsRunning(); });
    allRoutines.push_back(routine);
    return routine;
}

void StopRoutine(const RoutineHandle& routine) {
    auto* started = FindPerRun<StartedRoutines>();
    // The list may not exist yet, and an erase count of zero means the routine is not in it.
    if (started && std::erase(started->allRoutines, routine) > 0) routine.Stop();
}

} // namespace yard::AsyncOperationExtension

#pragma once

#include <memory>

#include "engine/async/Cancellation.h"
#include "engine/async/RoutineHandle.h"
#include "engine/async/Task.h"

namespace yard {

using EngineCancellationTokenSource = CancellationSource;

/// Frame-by-frame work for code that is not a component, run on the SharedBehaviour. The first step is taken inside the
/// start call, so work that is already done calls back at once. Main thread only.
namespace AsyncOperationExtension {

/// `moveNext` takes one step and says whether there are more. The handle is empty when there is no host any more.
RoutineHandle StartRoutine(Delegate<bool()> moveNext, Action finishCallback = {});

/// Calls back when the operation has ended, however it ended.
template <class T>
RoutineHandle StartRoutine(Task<T> operation, Action finishCallback = {}) {
    return StartRoutine([operation] { return !operation.IsDone(); }, std::move(finishCallback));
}

/// For a download, or anything else that has an IsDone.
template <class Download>
RoutineHandle StartRoutine(std::shared_ptr<Download> download, Action finishCallback = {}) {
    return StartRoutine([download] { return !download->IsDone(); }, std::move(finishCallback));
}

/// Ignores a routine that was not started here.
void StopRoutine(const RoutineHandle& routine);

} // namespace AsyncOperationExtension
} // namespace yard

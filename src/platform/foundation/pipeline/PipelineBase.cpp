#include "platform/foundation/pipeline/PipelineBase.h"

#include "framework/helpers/Errors.h"

namespace yard {
namespace {

bool Includes(PipelineTaskRunCase runCase, PipelineTaskRunCase flag) {
    return (runCase | flag) == runCase;
}

} // namespace

void PipelineBase::MarkWaitingToRun() {
    if (_status != PipelineStatus::None) {
        throw InvalidOperationError("The pipeline is already added to another pipeline executor");
    }
    _status = PipelineStatus::WaitingToRun;
}

void PipelineBase::BeginRun() {
    if (_status > PipelineStatus::WaitingToRun)
        throw InvalidOperationError("The pipeline is already awaiting execution.");
    _status = PipelineStatus::Running;
}

PipelineStatus PipelineBase::EndRun() {
    if (_isCancellationRequested) return _status = PipelineStatus::Canceled;
    return _status = _hasFailedTasks ? PipelineStatus::Failed : PipelineStatus::Succeeded;
}

Task<PipelineTaskStatus> PipelineUtilities::ExecuteTaskAsync(std::shared_ptr<IPipeline> pipeline,
                                                             PipelineTaskRunCase runCase,
                                                             std::function<Task<PipelineTaskStatus>()> execute) {
    const bool isRuledOut = (pipeline->HasFailedTasks() && !Includes(runCase, PipelineTaskRunCase::OnFailure)) ||
                            (pipeline->IsCancellationRequested() && !Includes(runCase, PipelineTaskRunCase::OnCancel));
    if (isRuledOut) co_return PipelineTaskStatus::None;
    try {
        co_return co_await execute();
    } catch (...) {
        Log::Exception(std::current_exception());
        pipeline->RegisterException(std::current_exception());
    }
    co_return PipelineTaskStatus::Failed;
}

} // namespace yard

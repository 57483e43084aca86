#include "platform/foundation/pipeline/PipelineExecutor.h"

#include "engine/async/Workers.h"
#include "engine/core/PerRun.h"

namespace yard {

PipelineExecutor& PipelineExecutor::Instance() {
    return PerRun<PipelineExecutor>();
}

void PipelineExecutor::Add(std::shared_ptr<PipelineBase> pipeline) {
    pipeline->MarkWaitingToRun();
    _waiting.push_back(std::move(pipeline));
    if (std::exchange(_isRunning, true)) return;
    Log::Info("Executor: Started.");
    RunNext();
}

void PipelineExecutor::RunNext() {
    if (_waiting.empty()) {
        Log::Info("Executor: Finished.");
        _isRunning = false;
        return;
    }
    const std::shared_ptr<PipelineBase> pipeline = std::move(_waiting.front());
    _waiting.pop_front();
    const Action runNext(this, &PipelineExecutor::RunNext);
    pipeline->ExecuteAsync().Then([runNext] { MainThread::Post(runNext); });
}

} // namespace yard

#pragma once

#include "engine/async/Task.h"
#include "platform/foundation/AggregateError.h"

namespace yard {

enum class PipelineStatus { None = 0, WaitingToRun = 1, Running = 2, Succeeded = 3, Failed = 4, Canceled = 5 };
enum class PipelineTaskStatus { None = 0, Succeeded = 1, Failed = 2, Canceled = 3 };

/// After which outcomes of the earlier tasks a task still runs. While all is well every task runs, even one without
/// `OnSuccess`.
enum class PipelineTaskRunCase { None = 0, OnSuccess = 1, OnFailure = 2, OnCancel = 4, Always = 7 };

constexpr PipelineTaskRunCase operator|(PipelineTaskRunCase a, PipelineTaskRunCase b) {
    return static_cast<PipelineTaskRunCase>(static_cast<int>(a) | static_cast<int>(b));
}

/// What the tasks of one pipeline share.
class IPipelineContext {
public:
    virtual ~IPipelineContext() = default;
};

class NullPipelineContext final : public IPipelineContext {};

class IPipeline {
public:
    virtual ~IPipeline() = default;

    virtual PipelineStatus Status() const = 0;
    virtual bool IsCompleted() const = 0;
    virtual bool IsCancellationRequested() const = 0;
    virtual bool HasFailedTasks() const = 0;
    virtual void RegisterException(std::exception_ptr error) = 0;
    /// Does not interrupt the running task.
    virtual void Cancel() = 0;
};

class IExecutablePipeline {
public:
    virtual ~IExecutablePipeline() = default;

    /// Runs the tasks, once. Their errors are logged and registered, and never fail the returned task.
    virtual Task<PipelineStatus> ExecuteAsync() = 0;
};

/// The state of a pipeline, whatever its context. Must be owned by a `std::shared_ptr`.
class PipelineBase : public IPipeline, public IExecutablePipeline, public std::enable_shared_from_this<PipelineBase> {
public:
    PipelineStatus Status() const override { return _status; }
    bool IsCompleted() const override { return _status > PipelineStatus::Running; }
    bool IsCancellationRequested() const override { return _isCancellationRequested; }
    bool HasFailedTasks() const override { return _hasFailedTasks; }
    void RegisterException(std::exception_ptr error) override { _errors.push_back(std::move(error)); }
    void Cancel() override { _isCancellationRequested = true; }

    AggregateError Exceptions() const { return AggregateError(_errors); }
    /// For executors. Throws `InvalidOperationError` unless the pipeline is untouched.
    void MarkWaitingToRun();

protected:
    void BeginRun();
    void NoteResult(PipelineTaskStatus result) { _hasFailedTasks |= result == PipelineTaskStatus::Failed; }
    PipelineStatus EndRun();

private:
    PipelineStatus _status = PipelineStatus::None;
    bool _isCancellationRequested = false;
    bool _hasFailedTasks = false;
    std::vector<std::exception_ptr> _errors;
};

namespace PipelineUtilities {

/// Gives `None` for a task that its run case rules out, and `Failed` for one that throws.
Task<PipelineTaskStatus> ExecuteTaskAsync(std::shared_ptr<IPipeline> pipeline, PipelineTaskRunCase runCase,
                                          std::function<Task<PipelineTaskStatus>()> execute);

} // namespace PipelineUtilities
} // namespace yard

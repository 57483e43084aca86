#pragma once

#include <deque>

#include "platform/foundation/pipeline/PipelineExecutor.h"

namespace yard {

template <typename Context>
class Pipeline;

template <typename Context, typename Owner = Pipeline<Context>>
class IPipelineTask {
public:
    virtual ~IPipelineTask() = default;

    virtual PipelineTaskRunCase RunCase() const = 0;
    virtual PipelineTaskStatus Status() const = 0;
    /// Called on all tasks before the first one runs.
    virtual void Prepare(Owner& pipeline) = 0;
    virtual Task<PipelineTaskStatus> ExecuteAsync(Owner& pipeline, Context& context) = 0;
};

/// Asynchronous tasks that share one context and run strictly one after another.
template <typename T>
class Pipeline final : public PipelineBase {
public:
    using TaskPtr = std::shared_ptr<IPipelineTask<T>>;
    using TaskQueue = std::deque<TaskPtr>;

    Pipeline(std::shared_ptr<T> context, const std::vector<TaskPtr>& tasks)
        : Pipeline(std::move(context), std::make_shared<TaskQueue>(tasks.begin(), tasks.end())) {}
    /// Shares the queue, and empties it by running.
    Pipeline(std::shared_ptr<T> context, std::shared_ptr<TaskQueue> queue)
        : _context(std::move(context)), _tasks(std::move(queue)) {}

    T& Context() const { return *_context; }

    Task<PipelineStatus> ExecuteAsync() override {
        const std::shared_ptr<IPipeline> self = shared_from_this();
        BeginRun();
        for (const TaskPtr& task : TaskQueue(*_tasks)) task->Prepare(*this);
        while (!_tasks->empty()) {
            const TaskPtr task = std::move(_tasks->front());
            _tasks->pop_front();
            const std::function<Task<PipelineTaskStatus>()> execute = [&] {
                return task->ExecuteAsync(*this, *_context);
            };
            NoteResult(co_await PipelineUtilities::ExecuteTaskAsync(self, task->RunCase(), execute));
        }
        co_return EndRun();
    }

private:
    std::shared_ptr<T> _context;
    std::shared_ptr<TaskQueue> _tasks;
};

/// `PipelineBuilder<>::Create().AddTask(a).AddTask(b).BuildAndSubmit()`
template <typename T = NullPipelineContext>
class PipelineBuilder {
public:
    using ExecutorPtr = std::shared_ptr<IPipelineExecutor<PipelineBase>>;

    static PipelineBuilder Create() { return Create(std::make_shared<T>()); }
    static PipelineBuilder Create(std::shared_ptr<T> context) { return PipelineBuilder(std::move(context)); }

    T& Context() const { return *_context; }
    const ExecutorPtr& Executor() const { return _executor; }

    PipelineBuilder& SetExecutor(ExecutorPtr executor) {
        _executor = std::move(executor);
        return *this;
    }

    PipelineBuilder& AddTask(typename Pipeline<T>::TaskPtr task) {
        _tasks->push_back(std::move(task));
        return *this;
    }

    /// The pipeline shares this builder's queue, so tasks added later still reach it.
    std::shared_ptr<Pipeline<T>> Build() const { return std::make_shared<Pipeline<T>>(_context, _tasks); }

    /// Hands the pipeline to this builder's executor, or else to the common one.
    std::shared_ptr<Pipeline<T>> BuildAndSubmit() const {
        const auto pipeline = Build();
        (_executor ? *_executor : PipelineExecutor::Instance()).Add(pipeline);
        return pipeline;
    }

private:
    explicit PipelineBuilder(std::shared_ptr<T> context) : _context(std::move(context)) {}

    std::shared_ptr<T> _context;
    ExecutorPtr _executor;
    std::shared_ptr<typename Pipeline<T>::TaskQueue> _tasks = std::make_shared<typename Pipeline<T>::TaskQueue>();
};

} // namespace yard

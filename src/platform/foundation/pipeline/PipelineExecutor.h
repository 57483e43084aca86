#pragma once

#include <deque>

#include "platform/foundation/pipeline/PipelineBase.h"

namespace yard {

template <typename PipelineType>
class IPipelineExecutor {
public:
    virtual ~IPipelineExecutor() = default;

    virtual bool IsRunning() const = 0;
    virtual void Add(std::shared_ptr<PipelineType> pipeline) = 0;
};

/// Runs the pipelines it is given one at a time, in order. The first starts inside `Add`, each other in the frame
/// after the one before it has ended.
class PipelineExecutor final : public IPipelineExecutor<PipelineBase>, public Object {
public:
    static PipelineExecutor& Instance();

    bool IsRunning() const override { return _isRunning; }
    /// Throws `InvalidOperationError` for a pipeline that has been added or run before.
    void Add(std::shared_ptr<PipelineBase> pipeline) override;

private:
    void RunNext();

    std::deque<std::shared_ptr<PipelineBase>> _waiting;
    bool _isRunning = false;
};

} // namespace yard

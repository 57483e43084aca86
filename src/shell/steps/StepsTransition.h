#pragma once

#include "shell/steps/Step.h"

namespace yard {

/// Runs a list of steps. Steps may finish inside one another's callbacks, so a runner is often entered again.
class BaseStepsTransition : public Object {
public:
    /// Raised once, with whether no mandatory step, however deeply nested, has failed.
    Event<bool> allStepsFinished;

    void Run(Steps steps);
    /// Starts no more steps and reports nothing.
    void Stop() { _isStopped = true; }

protected:
    const Steps& GetSteps() const { return _steps; }
    bool IsStopped() const { return _isStopped; }
    void RunStep(Step& step);
    void FinishTransition();

private:
    virtual void RunStepsInternal() = 0;
    /// A step has ended, in success or failure.
    virtual void OnStepEndedInternal() = 0;
    void OnStepEnded(Step& step);

    Steps _steps;
    bool _isStopped = false;
};

/// One after another. A failed step does not stop the sequence.
class SequentialStepsTransition final : public BaseStepsTransition {
    void RunStepsInternal() override;
    void OnStepEndedInternal() override { RunStepsInternal(); }
};

/// All together, until all have ended; so an empty list never ends.
class ConcurrentStepsTransition : public BaseStepsTransition {
    void RunStepsInternal() final;
    void OnStepEndedInternal() override;
};

/// All together, until the first has ended; the others are then interrupted.
class ConcurrentAnyStepsTransition final : public ConcurrentStepsTransition {
    void OnStepEndedInternal() override;

    bool _isInterrupting = false;
};

} // namespace yard

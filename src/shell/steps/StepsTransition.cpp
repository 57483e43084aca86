/*
 * Drives a list of steps by listening for the end of each one it starts. Ends come back through
 * OnStepEnded, possibly while RunStep is still on the stack, and the subclass then picks what
 * follows. Once _isStopped is set, nothing more starts and further ends are ignored.
 */
#include "shell/steps/StepsTransition.h"

#include "shell/steps/ComplexStep.h"

namespace yard {

void BaseStepsTransition::Run(Steps steps) {
    _steps = std::move(steps);
    _isStopped = false;
    RunStepsInternal();
}

void BaseStepsTransition::RunStep(Step& step) {
    if (_isStopped) return;
    step.stepSucceeded += {this, &BaseStepsTransition::OnStepEnded};
    step.stepFailed += {this, &BaseStepsTransition::OnStepEnded};
    step.Run();
}

void BaseStepsTransition::OnStepEnded(Step& step) {
    step.stepSucceeded.RemoveOwner(this);
    step.stepFailed.RemoveOwner(this);
    if (!_isStopped) OnStepEndedInternal();
}

void BaseStepsTransition::FinishTransition() {
    // The flag is set before the event is raised, so a nested or repeated call returns here.
    if (std::exchange(_isStopped, true)) return;
    const auto isFatal = [](const Step* step) { return step->isMandatory && step->IsFailed(); };
    allStepsFinished(std::ranges::none_of(StepUtils::GetAllStepsRecursively(_steps), isFatal));
}

void SequentialStepsTransition::RunStepsInternal() {
    // Searches from the front each time: with the first of three finished, the second runs; with
    // none left, or an empty list, the run ends.
    const auto next = std::ranges::find_if_not(GetSteps(), &Step::IsFinished);
    next == GetSteps().end() ? FinishTransition() : RunStep(**next);
}

void ConcurrentStepsTransition::RunStepsInternal() {
    for (const auto& step : GetSteps()) RunStep(*step);
}

void ConcurrentStepsTransition::OnStepEndedInternal() {
    if (std::ranges::all_of(GetSteps(), &Step::IsFinished)) FinishTransition();
}

void ConcurrentAnyStepsTransition::OnStepEndedInternal() {
    // Interrupting a running sibling raises its end event and leads back here; the flag makes
    // those inner calls return.
    if (std::exchange(_isInterrupting, true)) return;
    // Parents come first, so a nested runner is stopped before the end of its running child could move it on.
    for (Step* step : StepUtils::GetAllStepsRecursively(GetSteps())) step->Interrupt();
    FinishTransition();
}

} // namespace yard

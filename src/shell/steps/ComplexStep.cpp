/*
 * Runs a group of child steps through the transition its subclass supplies, and reports when that
 * transition says the group is finished.
 */
#include "shell/steps/ComplexStep.h"

#include "engine/reflect/TypeBuilder.h"

namespace yard {

void ComplexStep::Describe(TypeBuilder<ComplexStep>& type) {
    type.Base<Step>();
    type.Field("Steps", &ComplexStep::steps);
}

void SequentialStep::Describe(TypeBuilder<SequentialStep>& type) {
    type.Base<ComplexStep>();
}

void ConcurrentStep::Describe(TypeBuilder<ConcurrentStep>& type) {
    type.Base<ComplexStep>();
}

void ConcurrentAnyStep::Describe(TypeBuilder<ConcurrentAnyStep>& type) {
    type.Base<ComplexStep>();
}

void ComplexStep::OnEnter() {
    // Subscribed before Run, since a child can finish during its own entry.
    Transition().allStepsFinished += {this, &ComplexStep::Report};
    Transition().Run(steps);
}

std::vector<Step*> StepUtils::GetAllStepsRecursively(const Steps& steps) {
    std::vector<Step*> all;
    for (const auto& step : steps) {
        // The pointers are borrowed and stay valid only while the given steps live. A sequence A
        // holding B and C, followed by D, gives A, B, C, D.
        all.push_back(step.get());
        if (const auto* complex = dynamic_cast<const ComplexStep*>(step.get())) {
            for (Step* nested : GetAllStepsRecursively(complex->steps)) all.push_back(nested);
        }
    }
    return all;
}

} // namespace yard

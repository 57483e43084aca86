/*
 * Hands a list of steps to a transition and watches how they end. Initialize has to come before
 * Run, because it hooks the transition's end, which can be raised inside Run itself. Finished
 * steps come in separately, through the bus subscription made in the constructor.
 */
#include "shell/steps/StepByStepManager.h"

#include "engine/inject/MessageBus.h"
#include "shell/scene/ClassFactory.h"
#include "shell/steps/ComplexStep.h"

namespace yard {

void EmptyReward::Describe(TypeBuilder<EmptyReward>& type) {
    type.Base<IRewardable>();
}

void StepByStepData::Describe(TypeBuilder<StepByStepData>& type) {
    type.Field("Steps", &StepByStepData::steps);
    type.Field("Reward", &StepByStepData::reward);
}

StepByStepManager::StepByStepManager(std::unique_ptr<BaseStepsTransition> transition, const ClassFactory& classFactory,
                                     MessageBus& bus)
    : _transition(std::move(transition)),
      _classFactory(classFactory),
      _watchingSteps(bus.Subscribe<Step>({this, &StepByStepManager::OnStepFinish})) {}

void StepByStepManager::Initialize() {
    _transition->allStepsFinished += {this, &StepByStepManager::OnAllStepsFinishInternal};
    InitializeInternal();
}

void StepByStepManager::Run(const Steps& steps) {
    _mandatorySteps.clear();
    // Nested steps are included, and all are injected before the transition starts, since the
    // first may finish inside that call.
    for (Step* step : StepUtils::GetAllStepsRecursively(steps)) {
        if (step->isMandatory) _mandatorySteps.emplace_back(step);
        _classFactory.Inject(*step);
    }
    _transition->Run(steps);
}

void StepByStepManager::InjectAndGrant(IRewardable& reward) const {
    _classFactory.Inject(reward);
    reward.GrantReward();
}

bool StepByStepManager::AreMandatoryStepsDone() const {
    // A mandatory step that finished by failing counts as not done.
    return std::ranges::all_of(_mandatorySteps,
                               [](const Step* step) { return step->IsFinished() && !step->IsFailed(); });
}

void StepByStepManager::OnStepFinish(const Step& step) {
    // A cross-cast: Step and IRewardable are unrelated, so only a step deriving from both, such as
    // RewardStep, passes.
    if (dynamic_cast<const IRewardable*>(&step) && !step.IsFailed()) _isRewardGranted = true;
    OnStepFinishInternal(step);
}

} // namespace yard

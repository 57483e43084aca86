#pragma once

#include "engine/core/Subscription.h"
#include "shell/steps/StepsTransition.h"

namespace yard {

class ClassFactory;

class IRewardable {
public:
    virtual ~IRewardable() = default;
    virtual void GrantReward() = 0;
};

class EmptyReward final : public IRewardable {
public:
    static void Describe(TypeBuilder<EmptyReward>& type);
    void GrantReward() override {}
};

/// A sequence, and what finishing it earns.
struct StepByStepData {
    Steps steps;
    std::shared_ptr<IRewardable> reward;

    static void Describe(TypeBuilder<StepByStepData>& type);
};

/// Runs one sequence at a time, with the runner it is given, and watches its steps finish.
class StepByStepManager : public Object, public IDisposable {
public:
    void Initialize();
    void Dispose() override { _watchingSteps.Dispose(); }

protected:
    StepByStepManager(std::unique_ptr<BaseStepsTransition> transition, const ClassFactory& classFactory,
                      MessageBus& bus);

    /// Injects all the steps, then starts.
    void Run(const Steps& steps);
    void InjectAndGrant(IRewardable& reward) const;
    /// True also when there is none.
    bool AreMandatoryStepsDone() const;
    /// Some step that rewards has succeeded.
    bool IsRewardGranted() const { return _isRewardGranted; }

private:
    virtual void InitializeInternal() {}
    virtual void OnStepFinishInternal(const Step&) {}
    virtual void OnAllStepsFinishInternal(bool /*success*/) {}
    void OnStepFinish(const Step& step);

    std::unique_ptr<BaseStepsTransition> _transition;
    const ClassFactory& _classFactory;
    std::vector<Ref<Step>> _mandatorySteps;
    bool _isRewardGranted = false;
    Subscription _watchingSteps;
};

} // namespace yard

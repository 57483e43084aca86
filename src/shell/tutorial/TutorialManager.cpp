/*
 * Drives one tutorial at a time and records its progress. RunTutorial sets _running and starts the
 * steps; the step callback saves completion once the mandatory steps are done, and the final
 * callback clears _running and grants the closing reward. Initialization pays step rewards that
 * were left open.
 */
#include "shell/tutorial/TutorialManager.h"

#include "engine/inject/MessageBus.h"
#include "shell/analytics/KelpAnalyticsManager.h"
#include "shell/configs/ConfigsStorage.h"
#include "shell/economy/ProgressControllers.h"
#include "shell/scene/ClassFactory.h"
#include "shell/tutorial/TutorialConfig.h"

namespace yard {

TutorialManager::TutorialManager(const ConfigsStorage& configs, TutorialProgressController& progress,
                                 KelpAnalyticsManager& analytics, const ClassFactory& classFactory, MessageBus& bus)
    : StepByStepManager(std::make_unique<SequentialStepsTransition>(), classFactory, bus),
      _configs(configs),
      _progress(progress),
      _analytics(analytics) {}

void TutorialManager::Describe(TypeBuilder<TutorialManager>& type) {
    type.Constructor<const ConfigsStorage&, TutorialProgressController&, KelpAnalyticsManager&, const ClassFactory&,
                     MessageBus&>();
}

void TutorialManager::InitializeInternal() {
    for (const TutorialType type : _progress.CompletedWithoutReward()) {
        const TutorialData* tutorial = _configs.GetTutorialConfig().Find(type);
        // A saved type that the config lacks is skipped and stays marked as unpaid.
        if (!tutorial) continue;
        for (const auto& step : tutorial->steps) {
            // Steps that carry no reward fail the cast and are passed over.
            if (auto* reward = dynamic_cast<IRewardable*>(step.get())) InjectAndGrant(*reward);
        }
        _progress.SetCompleted(type, true, true);
    }
}

void TutorialManager::RunTutorial(TutorialType type) {
    if (_progress.IsCompleted(type)) return;
    // Set before Run, because the step callbacks read it.
    _running = &Required(_configs.GetTutorialConfig().Find(type));
    Run(_running->steps);
}

void TutorialManager::OnStepFinishInternal(const Step& step) {
    if (!_running) return;
    // Saved again at later steps, so the reward flag can still turn true after completion.
    if (AreMandatoryStepsDone()) _progress.SetCompleted(_running->type, true, IsRewardGranted());
    if (step.isSendAnalyticEvent) _analytics.SendTutorialStepCompleted(_running->type, step.analyticsId);
}

void TutorialManager::OnAllStepsFinishInternal(bool success) {
    // Cleared first, so the tutorial already reads as inactive while its reward is granted, and
    // after a failure too.
    const TutorialData& tutorial = *std::exchange(_running, nullptr);
    if (!success) return;
    _progress.SetCompleted(tutorial.type, true, IsRewardGranted());
    if (tutorial.reward) InjectAndGrant(*tutorial.reward);
}

} // namespace yard

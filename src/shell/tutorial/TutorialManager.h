#pragma once

#include "shell/configs/TutorialTypes.h"
#include "shell/steps/StepByStepManager.h"
#include "world/ports/ITutorialState.h"

namespace yard {

class ConfigsStorage;
class KelpAnalyticsManager;
class TutorialProgressController;
struct TutorialData;

/// Runs a guided tutorial once. It counts as completed when its mandatory steps are done; if the player leaves before
/// the reward that follows them, the next start pays it.
class TutorialManager final : public StepByStepManager, public ITutorialState {
public:
    TutorialManager(const ConfigsStorage& configs, TutorialProgressController& progress,
                    KelpAnalyticsManager& analytics, const ClassFactory& classFactory, MessageBus& bus);
    static void Describe(TypeBuilder<TutorialManager>& type);

    /// Does nothing for a completed one.
    void RunTutorial(TutorialType type);
    bool IsTutorialActive() const override { return _running != nullptr; }

private:
    void InitializeInternal() override;
    void OnStepFinishInternal(const Step& step) override;
    void OnAllStepsFinishInternal(bool success) override;

    const ConfigsStorage& _configs;
    TutorialProgressController& _progress;
    KelpAnalyticsManager& _analytics;
    const TutorialData* _running = nullptr;
};

} // namespace yard

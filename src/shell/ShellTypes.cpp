/*
 * Adds the shell's types to the registry it is given, in groups, and then lets the UI add its own
 * to the same registry. The types are passed as template arguments, so their headers are included
 * here.
 */
#include "shell/ShellTypes.h"

#include "engine/reflect/TypeRegistry.h"
#include "shell/ads/KelpAbTestData.h"
#include "shell/configs/PopupsData.h"
#include "shell/legacy/GameStateControllers.h"
#include "shell/services/HoverObjectsManager.h"
#include "shell/startup/EntryPoint.h"
#include "shell/startup/LifetimeScopes.h"
#include "shell/steps/ComplexStep.h"
#include "shell/tutorial/InterfaceSteps.h"
#include "shell/tutorial/SandboxSteps.h"
#include "ui/UiRegistration.h"

namespace yard {

void RegisterShellTypes(TypeRegistry& registry) {
    registry.Add<RootLifetimeScope, InGameLifetimeScope, EntryPoint, HoverTargetFollower, PopupsData>();
    registry.Add<SequentialStep, ConcurrentStep, ConcurrentAnyStep, EmptyReward>();
    // The split into several `Add` calls only groups related types. A new step belongs in one of
    // these lists, because describing a type does not by itself add it here.
    registry.Add<AddConsumableObjectStep, AddCustomObjectStep, ClearSceneStep, CheckCharacterIsDeadStep,
                 CheckObjectCreatedStep, CheckItemActivatedStep, HoverObjectStep>();
    registry.Add<BlockingPanelCategoriesStep, DailyIconShowStep, HideShowClearFoldOutStep, HideShowContextButtonStep,
                 MirrorItemPanelStep, SelectTabCategoryStep, HoverItemSlotStep, ShowHidePanelsStep, ShowTooltipStep,
                 HideTooltipStep, ShowRewardWindowStep, RewardStep, VideoTutorialStep, WaitingStep>();
    registry.Add<GameStateConfig, ManagersConfig, PerfmonConfig, GameStateController, GameStateLoaderController,
                 CustomInit>();
    registry.Add<KelpSamplingAbTestData, InGameAdvertisingAbTestData, KelpInterstitialForPlacementsTestData,
                 KelpInterstitialForGameStateTestData>();
    // UI types are listed in their own function, so callers of this one need no second call for
    // them.
    RegisterUiTypes(registry);
}

} // namespace yard

#include "app/DeveloperBuild.h"

#include "devmenu/cheats/CustomCheatPanel.h"
#include "devmenu/menu/DevContent.h"
#include "engine/core/Log.h"
#include "engine/inject/Container.h"
#include "engine/input/Input.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scenes.h"
#include "shell/ads/KelpAdvertisingManager.h"
#include "shell/economy/DailyProgressController.h"
#include "shell/model/ModelStorage.h"
#include "shell/startup/BaseInitializer.h"
#include "shell/startup/LifetimeScopes.h"

namespace yard {

bool DeveloperBuild::IsEnabled() {
#ifdef TUMBLEYARD_DEV_MENU
    return true;
#else
    return false;
#endif
}

DeveloperBuild::DeveloperBuild() {
    if (!IsEnabled()) return;
    Scenes::Loaded() += {this, &DeveloperBuild::OnSceneLoaded};
    Engine::On(Phase::Frame) += {this, &DeveloperBuild::OnFrame};
}

DeveloperBuild::~DeveloperBuild() {
    if (!IsEnabled()) return;
    Scenes::Loaded().RemoveOwner(this);
    Engine::On(Phase::Frame).RemoveOwner(this);
}

void DeveloperBuild::OnSceneLoaded(Scene& scene) {
    // The start-up narrows the log to errors while the first scene loads; a developer wants to read all of it.
    Log::SetFilter(LogLevel::Info);
    if (_cheatPanel || scene.Name() != BaseInitializer::kInGameScene) return;

    const auto* scope = Scenes::FindComponent<InGameLifetimeScope>();
    if (!scope) return;
    Container& services = scope->GetContainer();
    _cheatPanel = std::make_unique<CustomCheatPanel>(services.Resolve<DailyProgressController>(),
                                                     services.Resolve<ModelStorage>(),
                                                     services.Resolve<KelpAdvertisingManager>());
}

void DeveloperBuild::OnFrame() {
    // Where F4 plays no four-finger tap, a device without touch, it opens the menu itself.
    if (_cheatPanel && !Input::TouchSupported() && Input::Pressed(kOpeningKey)) DevContent::Instance().SetActive(true);
}

} // namespace yard

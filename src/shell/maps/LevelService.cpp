/*
 * Clears a level by destroying spawned objects and dropping what was built up around them, namely
 * the selection, the undo history and the decals.
 */
#include "shell/maps/LevelService.h"

#include "engine/scene/Scenes.h"
#include "interaction/tools/SelectionTool.h"
#include "interaction/undo/UndoControllerBehaviour.h"
#include "shell/analytics/KelpAnalyticsManager.h"
#include "world/GameLayers.h"
#include "world/decals/DecalController.h"

namespace yard {

void LevelService::Describe(TypeBuilder<LevelService>& type) {
    type.Constructor<KelpAnalyticsManager&>();
}

void LevelService::ClearLevel() {
    const LayerMask spawned = LayerMask::Of(GameLayers::kObjects) | LayerMask::Of(GameLayers::kDebris) |
                              LayerMask::Of(GameLayers::kCollidingDebris);
    Scenes::Walk(false, [spawned](SceneObject& object) {
        if (spawned.Has(object.Layer())) Destroy(object);
        return true;
    });
    SelectionTool::main->ClearSelection();
    UndoControllerBehaviour::ClearHistory();
    ClearDecals();
    // The end is sent before the start, so clearing closes one microsession and opens the next; no
    // event for the play session itself is sent here.
    _analytics.SendGameMicrosessionEnded();
    _analytics.SendGameMicrosessionStarted();
}

void LevelService::ClearDecals() {
    for (DecalController* decals : Scenes::FindComponents<DecalController>()) decals->Clear();
}

} // namespace yard

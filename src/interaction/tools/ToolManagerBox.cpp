/*
 * Draws a rectangle from the start of a drag to the pointer, and on release selects the objects in
 * it. _selectionDragStart is the whole state: StartBoxSelection fills it, UpdateBoxView reads it
 * each frame and EndBoxSelection empties it. Thresholds work in screen pixels, the view in canvas
 * units and the physics query in world units.
 */
#include <algorithm>
#include <cmath>

#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "interaction/input/InputSystem.h"
#include "interaction/resize/ResizeHandles.h"
#include "interaction/tools/SelectionToolHandler.h"
#include "interaction/tools/ToolManager.h"
#include "world/GameLayers.h"
#include "world/World.h"
#include "world/physical/PhysicalBeh.h"
#include "world/utils/UiCanvasManager.h"

// The box selection. It reads the mouse position, which on a touch device is the first finger.

namespace yard {

void ToolManager::StartBoxSelection() {
    // OnMouseHeld may call this frame after frame; the first corner must stay where it was.
    if (_selectionDragStart) return;
    if (World::main && World::main->resizeHandles) World::main->resizeHandles->ResetTargets();
    _selectionDragStart = Input::MousePosition();
    if (SelectionToolHandler* box = SelectionToolHandler::main) {
        box->SetCorner(*_selectionDragStart / UiUtils::GetCanvasScaleFactor());
        box->SetSize(Vec2(0));
    }
}

void ToolManager::UpdateBoxView() const {
    if (!_selectionDragStart) return;
    SelectionToolHandler* box = SelectionToolHandler::main;
    if (!box) return;
    const Vec2 start = *_selectionDragStart;
    const Vec2 now = Input::MousePosition();
    const Vec2 drag = now - start;
    // The limit is squared: a drag of (10, 10) gives 200 and stays hidden, (10, 11) gives 221 and
    // shows.
    if (LengthSquared(drag) <= kAccDistanceThreshold) {
        box->Hide();
        return;
    }
    const Vec2 scale = UiUtils::GetCanvasScaleFactor();
    box->Show();
    // A drag may run in any direction: from (300, 200) to (100, 260) the corner is (100, 200) and
    // the size (200, 60), before scaling.
    box->SetCorner(Vec2(std::min(start.x, now.x), std::min(start.y, now.y)) / scale);
    box->SetSize(Vec2(std::abs(drag.x), std::abs(drag.y)) / scale);
}

void ToolManager::EndBoxSelection() {
    if (!_selectionDragStart) return;
    const Vec2 start = *_selectionDragStart;
    // Emptied before the early returns, so that no exit leaves a box open.
    _selectionDragStart.reset();
    if (SelectionToolHandler* box = SelectionToolHandler::main) box->Hide();
    if (LengthSquared(Input::MousePosition() - start) < kAccDistanceThreshold) return;

    const bool adding = InputSystem::Held("fast");
    // Needed even though Select replaces the objects: with nothing covered, Select would leave a
    // selected wire or pin in place.
    if (!adding) _selectionTool.ClearSelection();
    const Camera* camera = World::main && World::main->camera ? World::main->camera.Get() : Camera::Main();
    if (!World::main || !camera) return;

    const Vec2 from = camera->ScreenToWorldPoint(start);
    const Vec2 to = World::main->mousePosition;
    const Box area = Box::FromCenterSize((from + to) / 2.0f, Vec2(std::abs(to.x - from.x), std::abs(to.y - from.y)));
    std::vector<Ref<PhysicalBeh>> covered;
    for (Collider* collider : Physics::FindInBox(
             area, 0, {.layers = LayerMask::Of(GameLayers::kObjects) | LayerMask::Of(GameLayers::kDebris)})) {
        if (!collider) continue;
        PhysicalBeh* physical = World::FindPhysical(&collider->GetTransform());
        // Several colliders can lead to the same object, which is listed once.
        if (physical && std::ranges::find(covered, Ref<PhysicalBeh>(physical)) == covered.end())
            covered.emplace_back(physical);
    }
    _selectionTool.Select(covered, adding);
}

} // namespace yard

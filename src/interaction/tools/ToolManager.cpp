/*
 * Routes input to the current tool and the selection. Tick finds the object under the pointer and
 * then runs the mouse path on devices without touch, while touch gestures arrive through the
 * OnTouch methods. Both paths set the tool's activeSingleSelected before OnSelect, feed OnHold
 * while _isCurrentlyHolding is set, and finish through EscapeAndDeselect. FixedTick serves the
 * physics step separately and does not look at that flag.
 */
#include "interaction/tools/ToolManager.h"

#include <climits>

#include "bodies/character/Character.h"
#include "bodies/limbs/BodyPartBehaviour.h"
#include "devices/activation/UseSignal.h"
#include "devices/melee/GripBehaviour.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "interaction/input/InputSystem.h"
#include "interaction/resize/ResizeHandles.h"
#include "interaction/tools/ToolBase.h"
#include "sound/SoundManagerWrapper.h"
#include "world/GameLayers.h"
#include "world/Messages.h"
#include "world/World.h"
#include "world/physical/PhysicalBeh.h"
#include "world/ports/IPlayState.h"
#include "world/ports/ISceneElements.h"

namespace yard {

namespace {

/// Of the camera's half height: how far from the pointer a finger still reaches an object.
constexpr float kReachPerOrthographicSize = 0.05f;
constexpr float kMinDepth = -0.9f;
constexpr float kMaxDepth = 0.9f;

LayerMask SelectionLayer() {
    return LayerMask::Of(GameLayers::kObjects) | LayerMask::Of(GameLayers::kDebris);
}

// A radius in world units that grows with the zoom: a half height of 10 gives 0.5. Without a
// camera it is 0.
float PointerReach() {
    const Camera* camera = World::main ? World::main->camera.Get() : Camera::Main();
    return kReachPerOrthographicSize * (camera ? camera->orthographicSize : 0);
}

Vec2 Pointer() {
    return World::main ? World::main->mousePosition : Vec2(0);
}

// A collider without a sprite counts as topmost, so it wins over anything that is drawn.
int SortingOrderOf(const Collider& collider) {
    const auto* renderer = collider.Owner().GetComponent<SpriteRenderer>();
    return renderer ? renderer->sortingOrder : INT_MAX;
}

ResizeHandles* Gizmo() {
    return World::main ? World::main->resizeHandles.Get() : nullptr;
}

bool GizmoHasTargets() {
    const ResizeHandles* gizmo = Gizmo();
    return gizmo && gizmo->ActiveTargetsCount() > 0;
}

} // namespace

ToolManager::ToolManager(IPlayState& playState, ISceneElements& sceneElements, SoundManagerWrapper& sounds)
    : ITouchable(TouchPriorityType::Object), _playState(playState), _sceneElements(sceneElements), _sounds(sounds) {}

void ToolManager::Describe(TypeBuilder<ToolManager>& type) {
    type.Constructor<IPlayState&, ISceneElements&, SoundManagerWrapper&>();
}

// SetTool's index is a position in this list, not an enum value. SetToolByType searches the same
// list, so the two agree.
std::vector<ToolType> ToolManager::GetRelevantCollection() {
    std::vector<ToolType> types;
    for (const Enumerator& value : TypeOf<ToolType>().enumerators) types.push_back(static_cast<ToolType>(value.value));
    return types;
}

void ToolManager::Start() {
    SetToolByType(Input::TouchSupported() ? ToolType::MoveTouchTool : ToolType::MoveTool);
}

void ToolManager::SetToolByType(ToolType type) {
    const std::vector<ToolType> types = GetRelevantCollection();
    const auto found = std::ranges::find(types, type);
    if (found != types.end()) SetTool(static_cast<int>(found - types.begin()));
}

void ToolManager::SetTool(int index) {
    // The old tool is wound up while it still has its activeSingleSelected, so OnToolUnchosen and
    // OnDeselect can finish work on that object. Choosing the current tool again goes through this
    // too.
    if (ToolBase* old = _currentTool) {
        old->OnToolUnchosen();
        _isCurrentlyHolding = false;
        old->OnDeselect();
        old->activeSingleSelected = nullptr;
    }

    const std::vector<ToolType> types = GetRelevantCollection();
    if (index < 0 || index >= static_cast<int>(types.size())) {
        Log::Error("Attempt to set out of bounds tool: {}", index);
        return;
    }
    const std::string name = EnumName(types[static_cast<std::size_t>(index)]);

    // A tool is a class of that name that derives from ToolBase.
    const TypeInfo* toolClass = TypeRegistry::Global().Find(name);
    // An enumerator without a class of its name ends here, and so does an abstract base, which
    // can't be instantiated.
    if (!toolClass || toolClass->isAbstract || !toolClass->Is(TypeOf<ToolBase>())) {
        Log::Error("Attempt to set invalid tool: {}", name);
        return;
    }

    // Tools stay on "GameTool" once added, and keep their state between choices.
    SceneObject& gameTool = _sceneElements.GetElement("GameTool");
    Component* component = nullptr;
    for (const auto& existing : gameTool.Components()) {
        // The class itself: a tool derived from it is another tool.
        if (&existing->GetType() != toolClass || existing->IsPendingDestroy()) continue;
        component = existing.get();
        break;
    }
    if (!component) component = &gameTool.AddComponent(*toolClass);
    _currentTool = dynamic_cast<ToolBase*>(component);
    if (!_currentTool) {
        Log::Error("Attempt to set invalid tool: {}", name);
        return;
    }
    _currentTool->OnToolChosen();
    // Raised after OnToolChosen, so handlers find the new tool current and set up.
    toolChanged(ToolChangeEventArgs{index});
}

Collider* ToolManager::CheckOverlaping() {
    if (!World::main) return nullptr;
    const QueryFilter filter{.layers = SelectionLayer(), .minDepth = kMinDepth, .maxDepth = kMaxDepth};
    const auto found = Physics::FindInCircle(Pointer(), PointerReach(), filter);
    Collider* best = nullptr;
    int bestOrder = INT_MIN;
    for (Collider* collider : found) {
        if (!collider) continue;
        const int order = SortingOrderOf(*collider);
        // Only a strictly higher order replaces the best, so the first found wins a tie: of orders
        // 3, 7 and 7 it is the first 7. The null test lets a first collider in even at INT_MIN.
        if (!best || order > bestOrder) {
            best = collider;
            bestOrder = order;
        }
    }
    return best;
}

void ToolManager::Tick() {
    // PickHovered leaves this field alone when it finds nothing, so without the reset the last
    // object would stay hovered.
    _currentlyHovering = nullptr;
    PickHovered();
    // Comes after picking, because the mouse handlers read _currentlyHovering, and before the box
    // view, so that a box begun in this frame is drawn at once.
    if (!Input::TouchSupported()) HandleMouse();
    UpdateBoxView();
}

void ToolManager::FixedTick() {
    ToolBase* tool = _currentTool;
    if (!tool) return;
    const int fingers = Input::TouchCount();
    const bool fingersDown = Input::TouchSupported() && (fingers == 1 || fingers == 2);
    if (fingersDown || InputSystem::Held("drag")) tool->OnFixedHold();
}

void ToolManager::PickHovered() {
    Collider* collider = CheckOverlaping();
    // Only the topmost collider is asked. If its owner has no PhysicalBeh, nothing is hovered,
    // even with a physical object beneath it.
    PhysicalBeh* physical = collider ? collider->Owner().GetComponent<PhysicalBeh>() : nullptr;
    if (!physical) {
        _selectionTool.SetHovering(nullptr);
        return;
    }
    _currentlyHovering = physical;
    if (physical->selectable) _selectionTool.SetHovering(physical);
}

void ToolManager::SetToolObject(Ref<PhysicalBeh> object) {
    ToolBase* tool = _currentTool;
    if (!tool) return;
    // OnDeselect must run before the new object is stored, or the tool would end its work on the
    // wrong one.
    if (tool->activeSingleSelected) tool->OnDeselect();
    tool->activeSingleSelected = object;
}

// Needs a hovered object, which it dereferences unchecked. The tool receives the object even if it
// is not selectable and Select has ignored it.
void ToolManager::SelectHovered(bool adding) {
    PhysicalBeh& hovered = *_currentlyHovering;
    // An object that is already selected is added rather than selected alone, so grabbing one
    // member of a group keeps the group.
    _selectionTool.Select(hovered, adding || _selectionTool.IsSelected(&hovered));
    SetToolObject(&hovered);
}

void ToolManager::OnTouchDown(const Touch&) {
    PickHovered();
    if (PhysicalBeh* hovered = _currentlyHovering) {
        // Outside play, a press on a selected object keeps the whole selection. In play each press
        // starts afresh.
        if (_playState.IsPlaying() || !_selectionTool.IsSelected(hovered)) _selectionTool.ClearSelection();
        SelectHovered(false);
    } else {
        EscapeAndDeselect();
    }
    // Must follow the branches above, since EscapeAndDeselect resets the flag and the holds of
    // this press would be dropped.
    _isCurrentlyHolding = true;
    if (ToolBase* tool = _currentTool) tool->OnSelect();
}

void ToolManager::OnTouchHold(const Touch&) {
    if (!_isCurrentlyHolding) return;
    if (ToolBase* tool = _currentTool) tool->OnHold();
}

void ToolManager::OnLongTouchHold(const Touch&) {
    if (!_isCurrentlyHolding) return;
    ToolBase* tool = _currentTool;
    if (!_currentlyHovering) {
        // This also ends the hold: later OnTouchHold calls of the same press do nothing, and a box
        // is followed from Tick alone.
        EscapeAndDeselect();
        if (tool && !tool->UsesEmptyDrag()) StartBoxSelection();
    }
    if (!tool) return;
    tool->OnHold();
    tool->OnLongHold();
}

void ToolManager::OnTouchUp(const Touch&) {
    // Goes first, because EscapeAndDeselect clears the activeSingleSelected that is offered here.
    OfferToHands();
    // Skipped while a wire or pin is selected, since clearing the selection would drop it as well.
    // The box ends afterwards, so that its fresh picks are not cleared here.
    if (_selectionTool.SelectedTools().empty()) EscapeAndDeselect();
    EndBoxSelection();
}

void ToolManager::EscapeAndDeselect() {
    if (ToolBase* tool = _currentTool) {
        tool->OnDeselect();
        tool->activeSingleSelected = nullptr;
    }
    _isCurrentlyHolding = false;
    // The selection stays if the pointer is over a selected object, if "fast" is held, or if the
    // resize gizmo has targets. The tool's own work ends in each case.
    const bool keep = _selectionTool.IsSelected(_selectionTool.CurrentlyUnderMouse()) || InputSystem::Held("fast") ||
                      GizmoHasTargets();
    if (!keep) _selectionTool.ClearSelection();
}

void ToolManager::OfferToHands() const {
    const ToolBase* tool = _currentTool;
    if (!tool || !tool->activeSingleSelected) return;

    // While paused, an item let go over any limb goes to the buddy's hands. In play only one let go over a hand
    // does, so that what is swung or thrown at a buddy still hits it.
    const bool paused = _playState.IsPaused();
    const BodyPartBehaviour* limb = nullptr;
    // No layer or depth filter here, unlike in CheckOverlaping. The search stops at the first limb
    // that qualifies.
    for (Collider* collider : Physics::FindInCircle(Pointer(), PointerReach())) {
        if (!collider) continue;
        const auto* candidate = collider->Owner().GetComponent<BodyPartBehaviour>();
        if (candidate && (paused || candidate->GetComponent<GripBehaviour>())) {
            limb = candidate;
            break;
        }
    }
    if (!limb) return;
    const Character* character = limb->GetComponentInParent<Character>();
    if (!character) return;

    SceneObject& held = tool->activeSingleSelected->Owner();
    // The signal goes to every grip of the character, not just to the hand under the pointer.
    for (GripBehaviour* grip : character->GetComponentsInChildren<GripBehaviour>()) {
        grip->Owner().Broadcast(Messages::kUse, UseSignal(held, UseSignal::kGreen));
    }
}

} // namespace yard

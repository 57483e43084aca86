/*
 * Turns the mouse buttons into the press, hold and release that touch devices get as gestures.
 * HandleMouse runs once a frame and takes one branch, then stores the pointer position for the
 * next frame's movement. _mousePress gathers movement and time from the press on, and OnMouseHeld
 * uses them to tell a long hold from a drag.
 */
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/widgets/UiEventSystem.h"
#include "interaction/input/InputSystem.h"
#include "interaction/resize/ResizeHandles.h"
#include "interaction/tools/ToolBase.h"
#include "interaction/tools/ToolManager.h"
#include "sound/SoundManagerWrapper.h"
#include "world/World.h"
#include "world/physical/PhysicalBeh.h"
#include "world/ports/IPlayState.h"

// The mouse's path, on devices without touch.

namespace yard {

namespace {

const ResizeHandles* Gizmo() {
    return World::main ? World::main->resizeHandles.Get() : nullptr;
}

} // namespace

void ToolManager::HandleMouse() {
    // The interface lock stops only new presses; one that has begun still gets its holds and its
    // release.
    if (InputSystem::Down("drag") && !(World::main && World::main->UILock())) {
        OnMouseDown();
    } else if (InputSystem::Down("context") && _currentlyHovering) {
        _selectionTool.Select(*_currentlyHovering,
                              InputSystem::Held("fast") || _selectionTool.IsSelected(_currentlyHovering));
    } else if (InputSystem::Held("drag") && _isCurrentlyHolding) {
        OnMouseHeld();
    } else if (InputSystem::Up("drag")) {
        // Must come before OnMouseUp, which may clear the tool's activeSingleSelected.
        OfferToHands();
        _mousePress = {};
    }
    _oldMousePosition = Input::MousePosition();
    // Stands outside the chain, so a release is handled even when an earlier branch was taken in
    // this frame.
    if (InputSystem::Up("drag")) OnMouseUp();
}

void ToolManager::OnMouseDown() {
    PhysicalBeh* hovered = _currentlyHovering;
    const ResizeHandles* gizmo = Gizmo();
    if (hovered) {
        const bool fast = InputSystem::Held("fast");
        if (_playState.IsPlaying() || !_selectionTool.IsSelected(hovered)) _selectionTool.ClearSelection();
        if (fast && _selectionTool.IsSelected(hovered)) {
            _selectionTool.Deselect(*hovered);
            ToolBase* tool = _currentTool;
            if (tool && tool->activeSingleSelected == hovered) {
                tool->OnDeselect();
                const auto remaining = _selectionTool.SelectedObjects();
                // The tool passes on to the earliest selected object that remains, or to none.
                tool->activeSingleSelected = remaining.empty() ? nullptr : remaining.front();
            }
        } else {
            SelectHovered(fast);
        }
    } else if (!gizmo || gizmo->ActiveTargetsCount() == 0) {
        EscapeAndDeselect();
    }

    _mousePress = {};
    _isCurrentlyHolding = true;
    ToolBase* tool = _currentTool;
    if (!tool) return;
    tool->OnSelect();
    if (tool->Type() == ToolType::Nail) _sounds.Play(SoundName::UiPlacePin);
}

void ToolManager::OnMouseHeld() {
    ToolBase* tool = _currentTool;
    if (!tool) return;
    tool->OnHold();
    // Sums the signed steps, so this is the net shift since the press: 30 pixels right and 28 back
    // leave 2, which counts as still.
    _mousePress.accumulatedDistance += Input::MousePosition() - _oldMousePosition;
    _mousePress.accumulatedTime += Time::UnscaledDelta();
    if (_mousePress.accumulatedTime <= kAccTimeThreshold) return;

    const bool still = LengthSquared(_mousePress.accumulatedDistance) < kAccDistanceThreshold;
    if (!still || _mousePress.isAfterMove) {
        // Stays set until the next press or release, so a mouse that comes to rest again does not
        // start a long hold.
        _mousePress.isAfterMove = true;
        return;
    }
    // A handle held still would lose its targets to the box, in the middle of the resize.
    const ResizeHandles* gizmo = Gizmo();
    if (!tool->UsesEmptyDrag() && !(gizmo && gizmo->IsDragging())) StartBoxSelection();
    // Repeats each frame while the mouse stays still past the threshold.
    tool->OnLongHold();
}

void ToolManager::OnMouseUp() {
    if (!World::main) return;
    // While an interface element is selected, or a wire or pin is, the release leaves the tool's
    // object and the selection as they are.
    if (!UiEventSystem::Selected() && _selectionTool.SelectedTools().empty()) EscapeAndDeselect();
    EndBoxSelection();
}

} // namespace yard

/*
 * Turns each frame's touches into calls on a single receiver. PostTick branches on the number of
 * fingers; a new finger picks the receiver from what lies under it, and the phases that follow go
 * to that receiver until Release empties the slot. Movement is summed over the gesture: while the
 * sum stays small, Move and Rest report holds, and once it has grown too large the gesture is a
 * drag until it ends. The rest clock, the drag flag and the sum are shared by these steps and must
 * be cleared between gestures.
 */
#include "interaction/touch/TouchInputManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/widgets/UiEventSystem.h"
#include "interaction/resize/ResizeHandles.h"
#include "interaction/tools/ToolManager.h"
#include "interaction/touch/TouchableComponentBase.h"
#include "world/GameLayers.h"
#include "world/World.h"
#include "world/utils/Extensions.h"

namespace yard {

namespace {

// These are the layers that the switch in PickReceiver handles. A layer added only here would be
// hit without choosing a receiver.
LayerMask TouchableLayers() {
    return LayerMask::Of(GameLayers::kObjects) | LayerMask::Of(GameLayers::kDebris) |
           LayerMask::Of(GameLayers::kResize) | LayerMask::Of(GameLayers::kTools);
}

} // namespace

TouchInputManager::TouchInputManager(ToolManager& toolManager) : _toolManager(toolManager) {
    instance = this;
    // PickRegistered takes the first match, so the sink comes ahead of any receiver of its kind
    // that is added later.
    AddTouchable(_interfaceSink);
}

void TouchInputManager::Describe(TypeBuilder<TouchInputManager>& type) {
    type.Constructor<ToolManager&>();
}

// Duplicates are not filtered: a receiver added twice has to be removed twice.
void TouchInputManager::AddTouchable(ITouchable& touchable) {
    _touchables.emplace_back(&touchable);
}

// An unknown receiver is ignored. A gesture that is already running keeps its receiver even when
// that one is removed here.
void TouchInputManager::RemoveTouchable(ITouchable& touchable) {
    const auto found = std::ranges::find(_touchables, Ref<ITouchable>(&touchable));
    if (found != _touchables.end()) _touchables.erase(found);
}

// A receiver that already has the gesture gets no second touch down. The priority type, the rest
// clock and the summed travel carry over unchanged to a new one.
void TouchInputManager::ChangeTouchable(ITouchable& touchable, const Touch& touch) {
    if (_touchableComponent == &touchable) return;
    _touchableComponent = &touchable;
    touchable.OnTouchDown(touch);
}

// Shares its sum with Move, so this is no mere query: each call adds the delta again. The sum is
// net displacement, and the limit is exclusive: (20, 9) gives 481 and rests, (20, 10) gives 500
// and does not.
bool TouchInputManager::IsStationary(const Touch& touch) {
    _accumulatedStationaryDistance += touch.delta;
    return LengthSquared(_accumulatedStationaryDistance) < kStationaryDistanceThreshold;
}

void TouchInputManager::PostTick() {
    if (!Input::TouchSupported()) return;
    const std::span<const Touch> touches = Input::Touches();
    if (touches.size() == 1)
        RouteOneFinger(touches.front());
    else if (touches.size() == 2)
        RouteTwoFingers(touches);
    // With three or more fingers the gesture is left as it stands.
}

void TouchInputManager::RouteOneFinger(const Touch& touch) {
    if (touch.phase == TouchPhase::Began) {
        // The old receiver must go before the pick, because a pick that finds nothing leaves the
        // slot as it was and the new gesture would reach the old receiver.
        if (_touchableComponent) Release(touch);
        // A gesture whose end was never dispatched (both fingers of a pinch lifted together) must not leave its
        // rest or its movement to the next one.
        _holdStartTime.reset();
        _isAfterMove = false;
        _accumulatedStationaryDistance = Vec2(0);
        PickReceiver(touch);
    }
    // Picking sends nothing by itself; for a finger that has just begun, this delivers the touch
    // down.
    Dispatch(touch);
}

void TouchInputManager::RouteTwoFingers(std::span<const Touch> touches) {
    if (!_touchableComponent) {
        // A receiver picked here gets no touch down; it first hears of the gesture through
        // OnMultiTouch.
        PickReceiver(touches.front());
    } else if (_currentTouchPriorityType == TouchPriorityType::Object) {
        Dispatch(touches.front());
    }
    // The slot is read again because the Dispatch above may have released the receiver, in which
    // case nobody gets the multi-touch.
    if (ITouchable* receiver = _touchableComponent) receiver->OnMultiTouch(touches);
}

// The interface wins over anything in the world, and the camera takes what hits neither. Tool
// manager and resize handles both count as Object, which is what lets RouteTwoFingers keep sending
// them the first finger.
void TouchInputManager::PickReceiver(const Touch& touch) {
    if (UiEventSystem::IsPointerOverInterface(touch.fingerId)) return PickRegistered(TouchPriorityType::UI);

    Collider* hit = ColliderUtils::CheckClosestOverlaping(TouchableLayers());
    if (!hit) return PickRegistered(TouchPriorityType::Camera);

    _touchedObject = &hit->Owner();
    switch (hit->Owner().Layer()) {
        case GameLayers::kResize:
            _touchableComponent = World::main ? World::main->resizeHandles.Get() : nullptr;
            _currentTouchPriorityType = TouchPriorityType::Object;
            break;
        case GameLayers::kTools:
            _touchableComponent = hit->Owner().GetComponent<TouchableComponentBase>();
            _currentTouchPriorityType = TouchPriorityType::Tools;
            break;
        case GameLayers::kObjects:
        case GameLayers::kDebris:
            _touchableComponent = &_toolManager;
            _currentTouchPriorityType = TouchPriorityType::Object;
            break;
        default: break;
    }
}

// Null entries are skipped, not erased. When no receiver matches, both the slot and the priority
// type stay as they were.
void TouchInputManager::PickRegistered(TouchPriorityType kind) {
    const auto found = std::ranges::find_if(_touchables, [kind](const Ref<ITouchable>& touchable) {
        return touchable && touchable->PriorityType() == kind;
    });
    if (found == _touchables.end()) {
        Log::Error("No touch receiver of kind {} is registered", static_cast<int>(kind));
        return;
    }
    _touchableComponent = *found;
    _currentTouchPriorityType = kind;
}

void TouchInputManager::Dispatch(const Touch& touch) {
    ITouchable* receiver = _touchableComponent;
    if (!receiver) return;
    switch (touch.phase) {
        case TouchPhase::Began: receiver->OnTouchDown(touch); break;
        case TouchPhase::Stationary:
            // A finger that pauses in the middle of a drag is still dragging, so the receiver sees
            // a move and no hold begins.
            if (_isAfterMove) {
                receiver->OnTouchMoved(touch);
                _holdStartTime.reset();
            } else {
                Rest(touch);
            }
            break;
        case TouchPhase::Moved: Move(touch); break;
        case TouchPhase::Ended:
        case TouchPhase::Canceled:
            Release(touch);
            _holdStartTime.reset();
            _isAfterMove = false;
            _accumulatedStationaryDistance = Vec2(0);
            break;
    }
}

void TouchInputManager::Move(const Touch& touch) {
    _accumulatedStationaryDistance += touch.delta;
    const bool resting = LengthSquared(_accumulatedStationaryDistance) < kStationaryDistanceThreshold;
    _isStationary = resting;
    // Leaving the start circle is final for the gesture. After a move of (30, 0), 900 makes it a
    // drag; coming back by (-25, 0) leaves 25, yet the receiver still gets OnTouchMoved.
    if (resting && !_isAfterMove) return Rest(touch);
    _isAfterMove = true;
    _holdStartTime.reset();
    if (ITouchable* receiver = _touchableComponent) receiver->OnTouchMoved(touch);
}

// The first resting frame starts the clock, and the frame that reaches the limit gets the long
// hold in place of the ordinary one. The clock then starts afresh, so a long hold repeats: with
// rests from 10.0 the first comes at 10.5, and the next at least half a second after the following
// frame.
void TouchInputManager::Rest(const Touch& touch) {
    const double now = Time::PreciseUnscaled();
    if (!_holdStartTime) _holdStartTime = now;
    ITouchable* receiver = _touchableComponent;
    if (!receiver) return;
    if (now - *_holdStartTime >= kHoldThresholdSeconds) {
        _holdStartTime.reset();
        receiver->OnLongTouchHold(touch);
    } else {
        receiver->OnTouchHold(touch);
    }
}

void TouchInputManager::Release(const Touch& touch) {
    ITouchable* receiver = _touchableComponent;
    // The slot is emptied before the call, so a receiver that OnTouchUp installs through
    // ChangeTouchable is not wiped out afterwards.
    _touchableComponent = nullptr;
    if (receiver) receiver->OnTouchUp(touch);
}

} // namespace yard

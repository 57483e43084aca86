#pragma once

#include <optional>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/inject/ILoopEntry.h"
#include "engine/reflect/TypeInfo.h"
#include "interaction/touch/ITouchable.h"

namespace yard {

class SceneObject;
class ToolManager;

/// Gives each gesture to one receiver: the interface, a resize handle, a wire, the tool manager or the camera.
/// It runs after the components' OnFrame, so receivers see this frame's pointer.
class TouchInputManager final : public Object, public ILoopEntry {
public:
    static constexpr float kHoldThresholdSeconds = 0.5f;
    /// Squared pixels: a finger that has strayed less is resting.
    static constexpr float kStationaryDistanceThreshold = 500;

    static inline Ref<TouchInputManager> instance;

    explicit TouchInputManager(ToolManager& toolManager);
    static void Describe(TypeBuilder<TouchInputManager>& type);

    /// For receivers that are found by their kind, and not through a collider.
    void AddTouchable(ITouchable& touchable);
    void RemoveTouchable(ITouchable& touchable);
    /// Hands the running gesture on. The new receiver gets a touch down; the old one gets nothing.
    void ChangeTouchable(ITouchable& touchable, const Touch& touch);
    /// Adds the touch's movement to that of the gesture.
    bool IsStationary(const Touch& touch);

    void PostTick() override;

private:
    void RouteOneFinger(const Touch& touch);
    void RouteTwoFingers(std::span<const Touch> touches);
    void PickReceiver(const Touch& touch);
    void PickRegistered(TouchPriorityType kind);
    void Dispatch(const Touch& touch);
    void Rest(const Touch& touch);
    void Move(const Touch& touch);
    void Release(const Touch& touch);

    ToolManager& _toolManager;
    UiSpawnerBehaviour _interfaceSink;
    std::vector<Ref<ITouchable>> _touchables;
    Ref<ITouchable> _touchableComponent;
    TouchPriorityType _currentTouchPriorityType = TouchPriorityType::None;
    /// Unscaled seconds; empty while no rest is being timed.
    std::optional<double> _holdStartTime;
    bool _isAfterMove = false;
    Vec2 _accumulatedStationaryDistance;
    /// Whether the finger was still inside its start circle when it last moved.
    bool _isStationary = true;
    /// The object whose collider the last pick hit.
    Ref<SceneObject> _touchedObject;
};

} // namespace yard

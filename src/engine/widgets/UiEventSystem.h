#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace yard {

/// Answers what the fingers are doing on the interface. A scene holds one to tune how they are read; the interface
/// and the static functions also work without.
class UiEventSystem final : public Component {
public:
    static constexpr float kDefaultDragThresholdPixels = 10;

    /// How far a finger moves before its press becomes a drag.
    float dragThresholdPixels = kDefaultDragThresholdPixels;

    static void Describe(TypeBuilder<UiEventSystem>& type);
    /// The oldest enabled one, or null.
    static UiEventSystem* Current();

    /// Whether the mouse, or on a touch device finger 0, is over an element that catches it.
    static bool IsPointerOverInterface();
    /// Holds up to and including the frame in which the finger lifts.
    static bool IsPointerOverInterface(int fingerId);
    /// The topmost element that catches a pointer there.
    static SceneObject* ElementAt(Vec2 screenPosition);

    /// The control that was pressed last; null after a press anywhere else, and once it is deactivated.
    static SceneObject* Selected();
    static void Select(SceneObject* object);

private:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace yard

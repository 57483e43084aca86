#pragma once

#include <span>

#include "engine/core/Object.h"
#include "engine/input/Touch.h"

namespace yard {

enum class TouchPriorityType { None = 0, UI = 10, Tools = 20, Object = 30, Camera = 40 };

/// Receives the gestures that the touch router gives it. An implementer must be an Object.
class ITouchable {
public:
    virtual ~ITouchable() = default;

    TouchPriorityType PriorityType() const { return _priorityType; }
    void SetPriorityType(TouchPriorityType type) { _priorityType = type; }

    /// Left out when two fingers land in the same frame.
    virtual void OnTouchDown(const Touch&) {}
    /// The finger lifted, or a new gesture takes over.
    virtual void OnTouchUp(const Touch&) {}
    /// Each frame while the finger rests.
    virtual void OnTouchHold(const Touch&) {}
    /// After every half second of rest.
    virtual void OnLongTouchHold(const Touch&) {}
    /// Each frame from the one in which the finger left its start circle, moving or not.
    virtual void OnTouchMoved(const Touch&) {}
    /// Each frame while exactly two fingers are down.
    virtual void OnMultiTouch(std::span<const Touch>) {}

protected:
    explicit ITouchable(TouchPriorityType type) : _priorityType(type) {}

private:
    TouchPriorityType _priorityType;
};

/// Swallows the gestures that begin on the interface.
class UiSpawnerBehaviour final : public Object, public ITouchable {
public:
    UiSpawnerBehaviour() : ITouchable(TouchPriorityType::UI) {}
};

} // namespace yard

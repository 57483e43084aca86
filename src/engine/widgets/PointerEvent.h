#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace yard {

class SceneObject;

/// One finger, or the mouse, as the interface sees it. Everything is in screen pixels from the bottom left.
struct PointerEvent {
    static constexpr int kMouse = -1;

    /// The finger's id, or kMouse.
    int pointerId = 0;
    Vec2 position{0};
    /// Movement since the last event. The first drag event carries all the way from the press.
    Vec2 delta{0};
    Vec2 pressPosition{0};
    /// Notches of the wheel, positive away from the user.
    float wheel = 0;
    /// The element under the pointer now; null outside the interface.
    Ref<SceneObject> target;
};

// An event goes to the first object, from the one that was hit upwards, with an enabled component that takes its kind,
// and there to all such components. What takes a press or a drag keeps that finger until it lifts.

class IPressHandler {
public:
    virtual bool TakesPresses() const { return true; }
    /// True for a control that works for as long as it is held, rather than on a click.
    virtual bool ActsWhileHeld() const { return false; }
    virtual void OnPointerDown(const PointerEvent&) {}
    /// The finger lifted, or another object took it over for a drag.
    virtual void OnPointerUp(const PointerEvent&) {}
    /// The finger lifted over the object without having dragged.
    virtual void OnClick(const PointerEvent&) {}

protected:
    ~IPressHandler() = default;
};

class IDragHandler {
public:
    virtual bool TakesDrags() const { return true; }
    /// True to follow the finger from its first pixel.
    virtual bool DragsAtOnce() const { return false; }
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    /// Also reaches a handler that was disabled during the drag.
    virtual void OnEndDrag(const PointerEvent&) {}

protected:
    ~IDragHandler() = default;
};

/// Unlike the others, these go to every object from the one that was hit upwards. A finger that lifts leaves.
class IHoverHandler {
public:
    virtual void OnPointerEnter(const PointerEvent&) {}
    virtual void OnPointerExit(const PointerEvent&) {}

protected:
    ~IHoverHandler() = default;
};

class IScrollHandler {
public:
    virtual void OnWheel(const PointerEvent&) {}
    /// A finger landed anywhere inside, whoever takes the press.
    virtual void OnTouchedInside() {}

protected:
    ~IScrollHandler() = default;
};

/// A press makes the object the selected element, until a press lands anywhere else.
class ISelectHandler {
public:
    virtual bool TakesSelection() const { return true; }
    /// True while it wants the keyboard to itself.
    virtual bool IsTyping() const { return false; }
    virtual void OnSelect() {}
    virtual void OnDeselect() {}

protected:
    ~ISelectHandler() = default;
};

} // namespace yard

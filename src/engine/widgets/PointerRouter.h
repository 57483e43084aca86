#pragma once

#include <map>
#include <vector>

#include "engine/input/Input.h"
#include "engine/widgets/CanvasStack.h"
#include "engine/widgets/PointerEvent.h"

namespace yard {

class UiEventSystem;

/// Turns fingers and the mouse into the events of PointerEvent.h, once a frame, and keeps the selected element.
class PointerRouter final : public Object {
public:
    /// The enabled ones, oldest first.
    std::vector<Ref<UiEventSystem>> eventSystems;

    PointerRouter();
    static PointerRouter& Get();

    bool IsOverInterface(int pointerId) const;
    SceneObject* Selected() const;
    void Select(SceneObject* object);

private:
    /// The components of one object that took an event.
    struct Takers {
        Ref<SceneObject> object;
        std::vector<Ref<Component>> components;
    };

    struct Pointer {
        PointerEvent event;
        Takers press;
        Takers drag;
        /// The object under it and its ancestors.
        std::vector<Ref<SceneObject>> hovered;
        bool isOverInterface = false;
        bool isDragging = false;
        bool canClick = false;
        bool hasLifted = false;
    };

    template <class Handler>
    static Takers FindTakers(SceneObject* from, bool (Handler::*takes)() const = nullptr);

    void RouteFrame();
    void RouteTouches();
    void RouteMouse();
    void RouteWheel();
    Pointer& Track(int pointerId, Vec2 position, const std::vector<CanvasItem>& items);
    void Hover(Pointer& pointer, SceneObject* object);
    void Press(Pointer& pointer);
    void Drag(Pointer& pointer);
    void Release(Pointer& pointer, bool cancelled);
    void Forget(int pointerId);
    PointerSurface SurfaceAt(Vec2 screenPosition) const;
    bool AnySelected(bool (ISelectHandler::*test)() const) const;

    std::map<int, Pointer> _pointers;
    Takers _selection;
};

} // namespace yard

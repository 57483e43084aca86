/*
 * Turns touches, the mouse and the wheel into calls on the handlers of interface elements, once a
 * frame. Track finds what lies under a pointer and has Hover report what it entered or left; Press
 * then stores which components take the press and the drag, Drag carries the gesture on, and
 * Release ends it. Those stored takers link the steps, so a drag keeps going to the object that
 * took it, wherever the pointer moves. The selection is shared by all pointers.
 */
#include "engine/widgets/PointerRouter.h"

#include "engine/render/Screen.h"
#include "engine/scene/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/UiEventSystem.h"

namespace yard {
namespace {

/// A press on something that also takes drags still clicks if the finger wobbled by less than this part of the
/// screen's height.
constexpr float kClickWobble = 0.02f;

// DisabledToo is for calls that close something: OnDeselect, OnPointerUp and OnEndDrag also reach
// a component disabled since the start. OnPointerExit goes out with EnabledOnly, so a component
// disabled under the pointer misses it.
enum class Reach { EnabledOnly, DisabledToo };

/// The list is a copy, since a handler may start or end other gestures.
template <class Handler, class... Params, class... Args>
void Tell(std::vector<Ref<Component>> components, Reach reach, void (Handler::*method)(Params...),
          const Args&... args) {
    for (const Ref<Component>& component : components) {
        auto* handler = ComponentCast<Handler>(component.Get());
        if (!handler || (reach == Reach::EnabledOnly && !component->IsActiveAndEnabled())) continue;
        Guarded([&] { (handler->*method)(args...); }, component->ObjectName());
    }
}

// Only for lists that FindTakers made for the same Handler, because the result of the cast is used
// without a check.
template <class Handler>
bool Any(const std::vector<Ref<Component>>& components, bool (Handler::*test)() const) {
    return std::ranges::any_of(components, [&](const Ref<Component>& component) {
        return component && component->IsActiveAndEnabled() && (ComponentCast<Handler>(component.Get())->*test)();
    });
}

std::vector<Ref<Component>> ComponentsOf(const SceneObject* object) {
    if (!object) return {};
    const std::vector<Component*> components = object->GetComponents<Component>();
    return {components.begin(), components.end()};
}

SceneObject* ParentOf(const SceneObject& object) {
    const Transform* parent = object.GetTransform().Parent();
    return parent ? &parent->Owner() : nullptr;
}

float DragThresholdPixels() {
    const UiEventSystem* system = UiEventSystem::Current();
    return system ? system->dragThresholdPixels : UiEventSystem::kDefaultDragThresholdPixels;
}

} // namespace

PointerRouter::PointerRouter() {
    Engine::On(Phase::Pointer) += {this, &PointerRouter::RouteFrame};
    Input::Hooks().surfaceAt = Delegate<PointerSurface(Vec2)>(this, &PointerRouter::SurfaceAt);
    Input::Hooks().isTyping = Delegate<bool()>(this, [this] { return AnySelected(&ISelectHandler::IsTyping); });
}

PointerRouter& PointerRouter::Get() {
    return PerRun<PointerRouter>();
}

bool PointerRouter::IsOverInterface(int pointerId) const {
    const auto found = _pointers.find(pointerId);
    return found != _pointers.end() && found->second.isOverInterface;
}

SceneObject* PointerRouter::Selected() const {
    return _selection.object && _selection.object->ActiveInHierarchy() ? _selection.object.Get() : nullptr;
}

void PointerRouter::Select(SceneObject* object) {
    if (_selection.object == object) return;
    // Emptied before anyone is told, so that a listener finds nothing selected and can select
    // something itself.
    const Takers before = std::exchange(_selection, Takers{});
    Tell(before.components, Reach::DisabledToo, &ISelectHandler::OnDeselect);
    // A listener that passed the selection on has the last word.
    if (!object || _selection.object) return;

    _selection = FindTakers(object, &ISelectHandler::TakesSelection);
    // The takers may belong to a parent, or there may be none. The object asked for is then
    // selected without components, and nobody hears OnSelect.
    if (_selection.object != object) _selection = {object, {}};
    Tell(_selection.components, Reach::EnabledOnly, &ISelectHandler::OnSelect);
}

// Climbs from `from` and stops at the first object with a taker, so a press on a plain label
// inside a button finds the button. With no test in `takes`, being enabled is enough. A null
// `from` gives empty Takers.
template <class Handler>
PointerRouter::Takers PointerRouter::FindTakers(SceneObject* from, bool (Handler::*takes)() const) {
    for (SceneObject* object = from; object; object = ParentOf(*object)) {
        Takers takers{object, {}};
        for (const auto& component : object->Components()) {
            const auto* handler = ComponentCast<Handler>(component.get());
            if (!handler || !component->IsActiveAndEnabled() || (takes && !(handler->*takes)())) continue;
            takers.components.emplace_back(component.get());
        }
        if (!takers.components.empty()) return takers;
    }
    return {};
}

void PointerRouter::RouteFrame() {
    // Drops the selection once none of its components is both enabled and willing. A selection
    // without components stays.
    if (!_selection.components.empty() && !AnySelected(&ISelectHandler::TakesSelection)) Select(nullptr);
    RouteTouches();
    Input::TouchSupported() ? Forget(PointerEvent::kMouse) : RouteMouse();
    RouteWheel();
}

void PointerRouter::RouteTouches() {
    const std::vector<Touch> touches(Input::Touches().begin(), Input::Touches().end());
    // Collected first, because Forget removes entries from the map that this loop walks.
    std::vector<int> gone;
    for (const auto& [id, pointer] : _pointers) {
        const bool isDown = std::ranges::find(touches, id, &Touch::fingerId) != touches.end();
        if (id != PointerEvent::kMouse && (pointer.hasLifted || !isDown)) gone.push_back(id);
    }
    for (const int id : gone) Forget(id);
    if (touches.empty()) return;

    const std::vector<CanvasItem> items = CanvasStack::Get().Items();
    for (const Touch& touch : touches) {
        Pointer& pointer = Track(touch.fingerId, touch.position, items);
        touch.phase == TouchPhase::Began ? Press(pointer) : Drag(pointer);
        if (!touch.IsLifted()) continue;
        Release(pointer, touch.phase == TouchPhase::Canceled);
        Hover(pointer, nullptr);
        // The entry stays until the next pass, so IsOverInterface can still answer for a finger
        // that has just lifted. Its takers and hovered objects are already cleared, so Forget
        // tells nobody twice.
        pointer.hasLifted = true;
    }
}

void PointerRouter::RouteMouse() {
    Pointer& pointer = Track(PointerEvent::kMouse, Input::MousePosition(), CanvasStack::Get().Items());
    Input::Pressed(KeyCode::MouseLeft) ? Press(pointer) : Drag(pointer);
    // Also runs while the button is idle, when there are no takers left to tell. A button that is
    // up without a reported release counts as cancelled and does not click.
    if (!Input::Held(KeyCode::MouseLeft)) Release(pointer, !Input::Released(KeyCode::MouseLeft));
}

void PointerRouter::RouteWheel() {
    if (Input::Wheel() == 0) return;
    PointerEvent event;
    event.pointerId = PointerEvent::kMouse;
    event.position = Input::CursorPosition();
    event.wheel = Input::Wheel();
    event.target = UiEventSystem::ElementAt(event.position);
    Tell(FindTakers<IScrollHandler>(event.target).components, Reach::EnabledOnly, &IScrollHandler::OnWheel, event);
}

PointerRouter::Pointer& PointerRouter::Track(int pointerId, Vec2 position, const std::vector<CanvasItem>& items) {
    const auto [entry, isNew] = _pointers.try_emplace(pointerId);
    Pointer& pointer = entry->second;
    pointer.event.pointerId = pointerId;
    pointer.event.delta = isNew ? Vec2(0) : position - pointer.event.position;
    pointer.event.position = position;
    pointer.event.target = CanvasStack::HitTest(items, position);
    pointer.isOverInterface = pointer.event.target != nullptr;
    Hover(pointer, pointer.event.target);
    return pointer;
}

// Compares the old chain of objects, from the hit one up to the root, with the new one. Moving
// from button A to button B in the same panel tells A of the exit, then B of the entry, and the
// panel nothing.
void PointerRouter::Hover(Pointer& pointer, SceneObject* object) {
    std::vector<Ref<SceneObject>> chain;
    for (; object; object = ParentOf(*object)) chain.emplace_back(object);
    const std::vector<Ref<SceneObject>> before = std::exchange(pointer.hovered, chain);

    const auto tellMissing = [&](const auto& these, const auto& others, auto method) {
        for (const Ref<SceneObject>& each : these) {
            if (std::find(others.begin(), others.end(), each) != others.end()) continue;
            Tell(ComponentsOf(each), Reach::EnabledOnly, method, pointer.event);
        }
    };
    tellMissing(before, chain, &IHoverHandler::OnPointerExit);
    tellMissing(chain, before, &IHoverHandler::OnPointerEnter);
}

void PointerRouter::Press(Pointer& pointer) {
    SceneObject* target = pointer.event.target;
    pointer.event.pressPosition = pointer.event.position;
    pointer.event.delta = Vec2(0);
    pointer.canClick = true;

    // Comes first, since selecting runs handlers that may enable or disable components, and the
    // takers below are looked up afterwards. Where nothing takes the selection this passes null,
    // which deselects.
    Select(FindTakers(target, &ISelectHandler::TakesSelection).object);
    Tell(FindTakers<IScrollHandler>(target).components, Reach::EnabledOnly, &IScrollHandler::OnTouchedInside);
    pointer.drag = FindTakers(target, &IDragHandler::TakesDrags);
    pointer.press = FindTakers(target, &IPressHandler::TakesPresses);
    Tell(pointer.press.components, Reach::EnabledOnly, &IPressHandler::OnPointerDown, pointer.event);
}

void PointerRouter::Drag(Pointer& pointer) {
    PointerEvent& event = pointer.event;
    // Without a drag taker, canClick stays true however far the pointer travels, and only the
    // place where it lifts decides.
    if (!pointer.drag.object || event.delta == Vec2(0)) return;
    const float travel = Distance(event.position, event.pressPosition);

    if (!pointer.isDragging) {
        if (travel < DragThresholdPixels() && !Any(pointer.drag.components, &IDragHandler::DragsAtOnce)) return;
        pointer.isDragging = true;
        // With a threshold of 10 pixels, steps of 4 and then 8 to the right begin the drag at 12,
        // and this delta is 12 rather than 8.
        event.delta = event.position - event.pressPosition;
        if (pointer.press.object != pointer.drag.object) {
            // The press is emptied as well, so that Release finds nothing to click.
            Tell(std::exchange(pointer.press, {}).components, Reach::DisabledToo, &IPressHandler::OnPointerUp, event);
        }
        Tell(pointer.drag.components, Reach::EnabledOnly, &IDragHandler::OnBeginDrag, event);
    }
    // On a screen 1000 pixels high the limit is 20. Coming back does not restore the click; only
    // the next press does.
    if (travel > kClickWobble * Screen::Size().y) pointer.canClick = false;
    Tell(pointer.drag.components, Reach::EnabledOnly, &IDragHandler::OnDrag, event);
}

void PointerRouter::Release(Pointer& pointer, bool cancelled) {
    const Takers press = std::exchange(pointer.press, {});
    const Takers drag = std::exchange(pointer.drag, {});
    // Settled before OnPointerUp can change anything. The climb from the element now under the
    // pointer must end at the pressed object, so lifting over a button's plain label still clicks,
    // and lifting beside the button does not.
    const bool clicks = !cancelled && pointer.canClick && press.object &&
                        FindTakers(pointer.event.target.Get(), &IPressHandler::TakesPresses).object == press.object;

    Tell(press.components, Reach::DisabledToo, &IPressHandler::OnPointerUp, pointer.event);
    if (clicks) Tell(press.components, Reach::EnabledOnly, &IPressHandler::OnClick, pointer.event);
    if (std::exchange(pointer.isDragging, false)) {
        Tell(drag.components, Reach::DisabledToo, &IDragHandler::OnEndDrag, pointer.event);
    }
}

void PointerRouter::Forget(int pointerId) {
    // Out of the map but kept alive by the node handle, so the handlers told below already find
    // the pointer gone.
    auto entry = _pointers.extract(pointerId);
    if (!entry) return;
    Release(entry.mapped(), true);
    Hover(entry.mapped(), nullptr);
}

PointerSurface PointerRouter::SurfaceAt(Vec2 screenPosition) const {
    SceneObject* element = UiEventSystem::ElementAt(screenPosition);
    if (!element) return PointerSurface::World;
    // Asked before the list, so a held control inside a scrolling list counts as HoldControl.
    if (Any(FindTakers(element, &IPressHandler::TakesPresses).components, &IPressHandler::ActsWhileHeld)) {
        return PointerSurface::HoldControl;
    }
    return FindTakers<IScrollHandler>(element).object ? PointerSurface::List : PointerSurface::Interface;
}

bool PointerRouter::AnySelected(bool (ISelectHandler::*test)() const) const {
    return Any(_selection.components, test);
}

} // namespace yard

#pragma once

#include "engine/core/Delegate.h"
#include "engine/scene/Component.h"
#include "engine/widgets/Binding.h"
#include "engine/widgets/PointerEvent.h"

namespace yard {

/// Hands the pointer events of its object to listeners and to methods bound in the template.
/// It takes presses, or drags, only while someone listens for them; otherwise they go on to its parents.
class PointerTrigger final : public Component, public IPressHandler, public IDragHandler, public IHoverHandler {
public:
    Event<const PointerEvent&> entered, exited, pressed, released, clicked, dragBegan, dragged, dragEnded;
    Bindings onEnter, onExit, onPress, onRelease, onClick, onBeginDrag, onDrag, onEndDrag;

    static void Describe(TypeBuilder<PointerTrigger>& type);

    bool TakesPresses() const override;
    bool ActsWhileHeld() const override { return !pressed.Empty() || !onPress.empty(); }
    bool TakesDrags() const override;
    void OnPointerEnter(const PointerEvent& event) override { Raise(onEnter, entered, event); }
    void OnPointerExit(const PointerEvent& event) override { Raise(onExit, exited, event); }
    void OnPointerDown(const PointerEvent& event) override { Raise(onPress, pressed, event); }
    void OnPointerUp(const PointerEvent& event) override { Raise(onRelease, released, event); }
    void OnClick(const PointerEvent& event) override { Raise(onClick, clicked, event); }
    void OnBeginDrag(const PointerEvent& event) override { Raise(onBeginDrag, dragBegan, event); }
    void OnDrag(const PointerEvent& event) override { Raise(onDrag, dragged, event); }
    void OnEndDrag(const PointerEvent& event) override { Raise(onEndDrag, dragEnded, event); }

private:
    void Raise(const Bindings& bindings, const Event<const PointerEvent&>& listeners, const PointerEvent& event) const;
};

} // namespace yard

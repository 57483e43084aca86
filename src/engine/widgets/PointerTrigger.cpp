/*
 * Registers a pointer trigger's template fields, tells which presses and drags it takes, and
 * passes events on. Both answers are worked out from the present listeners and bindings, so they
 * change as soon as someone subscribes or leaves.
 */
#include "engine/widgets/PointerTrigger.h"

#include "engine/scene/SceneObject.h"

namespace yard {

void PointerTrigger::Describe(TypeBuilder<PointerTrigger>& type) {
    type.Field("onEnter", &PointerTrigger::onEnter);
    type.Field("onExit", &PointerTrigger::onExit);
    type.Field("onPress", &PointerTrigger::onPress);
    type.Field("onRelease", &PointerTrigger::onRelease);
    type.Field("onClick", &PointerTrigger::onClick);
    type.Field("onBeginDrag", &PointerTrigger::onBeginDrag);
    type.Field("onDrag", &PointerTrigger::onDrag);
    type.Field("onEndDrag", &PointerTrigger::onEndDrag);
}

// Interest in the release or click alone is enough, since both follow from a press.
bool PointerTrigger::TakesPresses() const {
    return ActsWhileHeld() || !released.Empty() || !onRelease.empty() || !clicked.Empty() || !onClick.empty();
}

bool PointerTrigger::TakesDrags() const {
    return !dragBegan.Empty() || !onBeginDrag.empty() || !dragged.Empty() || !onDrag.empty() || !dragEnded.Empty() ||
           !onEndDrag.empty();
}

void PointerTrigger::Raise(const Bindings& bindings, const Event<const PointerEvent&>& listeners,
                           const PointerEvent& event) const {
    // Bound methods run before the listeners.
    CallBindings(bindings, *this, event);
    listeners(event);
}

} // namespace yard

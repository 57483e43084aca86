/*
 * Turns a tap, or one saved point, into a pin on the objects found there. Both ways meet in PinAt,
 * which picks the objects and the anchor and hands them to CreatePin. That only fills in a
 * NailController, which makes the hinge itself when it starts.
 */
#include "devices/wires/Nail.h"

#include "devices/wires/NailController.h"
#include "devices/wires/ObjectsAtPoint.h"
#include "interaction/input/InputSystem.h"
#include "interaction/undo/UndoControllerBehaviour.h"
#include "world/World.h"
#include "world/physical/PhysicalBeh.h"

namespace yard {

void Nail::OnSelect() {
    PinAt(World::main->mousePosition, InputSystem::Held("snapToCenter"));
    ToolUsed();
}

void Nail::OnToolLoadFromSave(const std::vector<Vec2>& generatePoints) {
    if (generatePoints.size() != 1) return Log::Warning("Can't generate pin: generate points");
    PinAt(generatePoints.front(), false);
}

// The first object found carries the pin, the second becomes its partner and further ones are
// ignored. The point still chooses the objects when the pin goes through the centre of mass.
void Nail::PinAt(Vec2 point, bool throughCenter) {
    const auto found = FindObjectsAtPoint(point);
    if (found.empty()) return;
    PhysicalBeh& first = *found.front();
    const Vec2 anchor =
        first.GetTransform().InverseTransformPoint(throughCenter ? first.GetWorldCenterOfMass() : point);
    CreatePin(anchor, first, found.size() > 1 ? found[1] : nullptr, GetBreakingThreshold());
}

NailController& Nail::CreatePin(Vec2 anchor, PhysicalBeh& a, PhysicalBeh* b, float breakThreshold) {
    auto& pin = a.Owner().AddComponent<NailController>();
    UndoControllerBehaviour::RegisterAction(std::make_shared<ObjectCreationAction>(pin, "pin"));
    pin.localAnchor = anchor;
    pin.other = b;
    pin.breakingThreshold = breakThreshold;
    // Kept apart from the reference, so that a partner that vanishes later can be told from one
    // that never was.
    pin.usedToHaveConnectedBody = b != nullptr;
    return pin;
}

} // namespace yard

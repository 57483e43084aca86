#include "devices/wires/ObjectsAtPoint.h"

#include <array>

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "world/physical/PhysicalBeh.h"

namespace yard {

std::vector<PhysicalBeh*> FindObjectsAtPoint(Vec2 point) {
    std::array<Ref<Collider>, 8> buffer;
    const int count = Physics::FindAtPoint(point, {.triggers = false}, buffer);

    std::vector<PhysicalBeh*> objects;
    for (const Collider* collider : std::span(buffer).first(static_cast<std::size_t>(count))) {
        auto* object = collider->GetComponentInParent<PhysicalBeh>();
        if (object && std::ranges::find(objects, object) == objects.end()) objects.push_back(object);
    }
    return objects;
}

} // namespace yard

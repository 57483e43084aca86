/*
 * Finds physical objects by world point through their non-trigger colliders. One function lists
 * what covers the point; the other takes the first of that list or, when it is empty, searches a
 * circle for the closest edge.
 */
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
        // An object with several colliders is hit more than once, so repeats are dropped. The
        // order of the first hits is kept, and callers rely on it when they take the front object.
        if (object && std::ranges::find(objects, object) == objects.end()) objects.push_back(object);
    }
    return objects;
}

PhysicalBeh* FindObjectNearPoint(Vec2 point, float radius) {
    if (const auto objects = FindObjectsAtPoint(point); !objects.empty()) return objects.front();
    PhysicalBeh* nearest = nullptr;
    // Starting at the radius lets an edge exactly that far away still count. The limit then
    // shrinks with each hit, and of two equally near the later wins.
    float nearestDistance = radius;
    for (const Ref<Collider>& collider : Physics::FindInCircle(point, radius, {.triggers = false})) {
        if (!collider) continue;
        auto* object = collider->GetComponentInParent<PhysicalBeh>();
        const float distance = glm::distance(collider->ClosestPoint(point), point);
        if (object && distance <= nearestDistance) {
            nearest = object;
            nearestDistance = distance;
        }
    }
    return nearest;
}

} // namespace yard

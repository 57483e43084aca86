#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace yard {

class PhysicalBeh;

/// The physical objects that are solid at a world point, each once, out of the first 8 colliders there.
/// It also finds objects that have not started yet.
std::vector<PhysicalBeh*> FindObjectsAtPoint(Vec2 point);

/// The first solid object at the point, else the one whose solid edge is nearest within the radius. A wire is laid
/// within a finger's reach of an object, so its saved end may lie just outside every collider.
PhysicalBeh* FindObjectNearPoint(Vec2 point, float radius);

} // namespace yard

#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace yard {

class PhysicalBeh;

/// The physical objects that are solid at a world point, each once, out of the first 8 colliders there.
/// It also finds objects that have not started yet.
std::vector<PhysicalBeh*> FindObjectsAtPoint(Vec2 point);

} // namespace yard

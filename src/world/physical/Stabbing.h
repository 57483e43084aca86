#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace yard {

class PhysicalBeh;

/// The payload of the messages about stabs and slashes.
struct Stabbing {
    Ref<PhysicalBeh> stabber;
    Ref<PhysicalBeh> victim;
    Vec2 normal;
    Vec2 point; ///< In the world.
};

} // namespace yard

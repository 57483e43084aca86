#pragma once

#include "engine/core/Math.h"

namespace yard {

/// The payload of "Shocked".
struct Zap {
    Vec3 position;
};

} // namespace yard

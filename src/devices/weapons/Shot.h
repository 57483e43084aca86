#pragma once

#include <memory>

#include "devices/weapons/Cartridge.h"
#include "engine/core/Math.h"

namespace yard {

/// The payload of "Shot" and "ExitShot".
struct Shot {
    /// Points out of the struck object: against the bullet where it enters, along it where it leaves.
    Vec2 normal;
    Vec2 point;
    /// After the distance factor.
    float damage = 0;
    /// Whether an explosive that is hit may go off.
    bool triggersExplosiveOverride = true;
    /// Null for a chainsaw.
    std::shared_ptr<Cartridge> cartridge;
};

} // namespace yard

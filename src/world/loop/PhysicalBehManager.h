#pragma once

#include "world/loop/ManagerUpdater.h"
#include "world/physical/PhysicalBeh.h"

namespace yard {

/// Drives the world's physical objects.
class PhysicalBehManager final : public ManagerUpdater<PhysicalBeh> {
private:
    const List& GetList() const override;
};

} // namespace yard

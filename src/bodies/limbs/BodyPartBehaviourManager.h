#pragma once

#include "bodies/limbs/BodyPartBehaviour.h"
#include "world/loop/ManagerUpdater.h"

namespace yard {

/// Drives every limb that has started.
class BodyPartBehaviourManager final : public ManagerUpdater<BodyPartBehaviour> {
public:
    BodyPartBehaviourManager() { Limbs().clear(); }

    static List& Limbs();

private:
    const List& GetList() const override { return Limbs(); }
};

} // namespace yard

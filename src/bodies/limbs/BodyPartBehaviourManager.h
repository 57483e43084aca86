#pragma once

#include "bodies/limbs/BodyPartBehaviour.h"
#include "world/loop/ManagerUpdater.h"

namespace yard {

/// Drives every limb that has started.
class BodyPartBehaviourManager final : public ManagerUpdater<BodyPartBehaviour> {
public:
    BodyPartBehaviourManager() { Limbs().clear(); }

    static List& Limbs();

    /// A limb has nothing to do late in the frame, and asking each one would only touch it.
    void LateTick() override {}

private:
    const List& GetList() const override { return Limbs(); }
};

} // namespace yard

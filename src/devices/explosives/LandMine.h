#pragma once

#include "engine/scene/SceneObject.h"

namespace yard {

class Explosive;

/// Lights its explosive whenever an object, or the ground, enters its trigger.
class LandMine final : public Component {
public:
    Ref<Explosive> explosive;

    static void Describe(TypeBuilder<LandMine>& type);

private:
    void OnTriggerEnter(Collider& other) override;
};

} // namespace yard

#pragma once

#include "engine/core/Delegate.h"
#include "engine/scene/SceneObject.h"

namespace yard {

/// Hands the trigger contacts of its object to whoever set the callbacks.
class TriggerEventBehaviour final : public Component {
public:
    Delegate<void(Collider&)> triggerEntered;
    Delegate<void(Collider&)> triggerExited;

private:
    void OnTriggerEnter(Collider& other) override { triggerEntered(other); }
    void OnTriggerExit(Collider& other) override { triggerExited(other); }
};

} // namespace yard

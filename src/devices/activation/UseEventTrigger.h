#pragma once

#include "engine/core/Delegate.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/Binding.h"
#include "world/Messages.h"

namespace yard {

/// Makes the calls that its template lists whenever its object is used.
class UseEventTrigger final : public Component, public Messages::IUse {
public:
    Bindings event;
    bool onlyOnce = false;
    /// Called after the event.
    Action action;

    static void Describe(TypeBuilder<UseEventTrigger>& type);

    int UseCount() const { return _useCount; }
    void Use(const UseSignal& signal) override;

private:
    int _useCount = 0;
};

} // namespace yard

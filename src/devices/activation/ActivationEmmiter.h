#pragma once

#include <vector>

#include "devices/activation/IActivatable.h"
#include "devices/activation/IActivationEmmiter.h"
#include "engine/scene/SceneObject.h"
#include "world/physical/IContextable.h"

namespace yard {

class IConfigs;

/// Flips its object between on and off with each use, tells the object's IActivatable components, and passes the use
/// on to the activation wires that are tied to it.
class ActivationEmmiter final : public Component, public IActivationEmmiter, public IContextable {
public:
    static void Describe(TypeBuilder<ActivationEmmiter>& type);
    void Construct(IConfigs& configs) { _configs = &configs; }

    bool Activated() const { return _activated; }

    Event<const UseSignal&>& OnActivate() override { return _onActivate; }
    /// Ignored while the component is disabled.
    void Use(const UseSignal& signal) override;
    std::vector<ContextCommand> GetCommands(bool isMultiSelect) override;

private:
    void OnStart() override;
    void UseByPlayer();

    IConfigs* _configs = nullptr;
    std::vector<Ref<IActivatable>> _activatableComponents;
    Event<const UseSignal&> _onActivate;
    bool _activated = false;
};

} // namespace yard
